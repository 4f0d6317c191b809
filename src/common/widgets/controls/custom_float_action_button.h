#pragma once

#include <QAbstractButton>
#include <QColor>
#include <functional>

#include "common/widgets/brand.h"
#include "control_colors.h"

namespace widgets {

// The floating save or add button of editors: icon and label on the brand
// colour, a thin teal outline, raised above the page.
class CustomFloatActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString icon{};  // a Material icon name; none: a rounded plus
        int iconSize = 35;
        QString label{};
        QString tooltip{};  // none when empty
        QColor backgroundColor = kBrandColor;
        QColor foregroundColor = Qt::white;
        QColor iconColor = kTealAccent;
        std::function<void()> onPressed{};
    };

    static constexpr int kHeight = 50;

    explicit CustomFloatActionButton(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    void setParams(Params params);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();
    QString icon() const;

    Params params_;
};

}  // namespace widgets
