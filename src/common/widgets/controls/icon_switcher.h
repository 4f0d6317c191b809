#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "control_colors.h"

class QVariantAnimation;

namespace widgets {

// A black halo behind a control, as wide as its blur plus its spread.
struct HaloShadow {
    QColor color{0, 0, 0, 138};
    qreal blurRadius = 8;
    qreal spreadRadius = 10;
};

// An icon that steps through a set of choices: each tap shows the next
// entry's icon (the last wraps round to the first) and reports its key. The
// entries are taken once, when the switcher is made; the current entry
// survives every later change of the other parameters.
class IconSwitcher final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::vector<std::pair<QString, QString>> icons{};  // key and Material icon name, in order
        std::function<void(const QString&)> onChanged{};
        int size = 30;
        QColor color = kTealAccent;
        QMargins padding{5, 5, 5, 5};
        QMargins margin{};
        std::optional<HaloShadow> shadow = HaloShadow{};
    };

    // The entry after `current` among `count`, round to the first.
    static int nextIndex(int current, int count);

    explicit IconSwitcher(Params params, QWidget* parent = nullptr);

    // Changes the look and the action; the entries stay as they were taken.
    void setParams(Params params);
    int currentIndex() const { return currentIndex_; }
    // The key of the entry shown; empty when there is none.
    QString currentKey() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void advance();
    int haloRoom() const;
    QRectF iconRect() const;

    Params params_;
    std::vector<std::pair<QString, QString>> iconList_;
    int currentIndex_ = 0;
    int previousIndex_ = 0;
    qreal swap_ = 1;  // 0 when the icon just changed .. 1 when the new one is in full
    QVariantAnimation* scale_;
};

}  // namespace widgets
