#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <functional>
#include <optional>

#include "common/widgets/brand.h"

namespace widgets {

class Spinner;

// The icon-and-label button of panels and bars, with a busy and a disabled
// look. The owner changes it through `setParams` (or the setters) as its
// state changes; the button keeps no state of its own.
class ActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        std::function<void()> onPressed{};
        QString icon{};                      // a Material icon name; none when empty
        QString label{};
        QColor backgroundColor = kBrandColor;
        std::optional<QColor> borderColor{};
        QColor iconColor = Qt::white;
        int height = 30;                     // also the spinner's size
        qreal borderRadius = 20;
        std::optional<int> width{};          // none: as wide as the content
        int iconSize = 17;
        QMargins margin{3, 3, 3, 3};
        std::optional<QMargins> padding{};   // none: 8 at the sides with a label, else 0
        bool isLoading = false;              // a busy button still runs its action
        bool isDisabled = false;
        QColor textColor = Qt::white;
        int fontSize = 12;
        QWidget* countdown = nullptr;        // replaces label and icon; the button takes it
        qreal elevation = 2;
        qreal hoverElevation = 4;
        qreal disabledElevation = 0;
    };

    explicit ActionButton(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    void setParams(Params params);
    void setLoading(bool loading);
    void setDisabled(bool disabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The fill the button shows now: grey when disabled, a light or dark
    // grey under the pointer, else its background colour.
    QColor currentFill() const;
    qreal currentElevation() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void apply();
    QMargins padding() const;
    QRect buttonRect() const;
    bool darkTheme() const;

    Params params_;
    Spinner* spinner_;
};

}  // namespace widgets
