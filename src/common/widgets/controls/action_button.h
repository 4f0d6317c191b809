#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <functional>
#include <optional>

#include "box_tween.h"
#include "common/widgets/brand.h"

namespace widgets {

class Spinner;
struct ButtonContent;

// The icon-and-label button of panels and bars, with a busy and a disabled
// look. The owner changes it through `setParams` (or the setters) as its
// state changes; the button keeps no state of its own. Its content runs
// right to left: the label, then the icon on the label's left. Size and
// margin changes glide over 200 ms.
class ActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        std::function<void()> onPressed{};
        QString icon{};                      // a Material icon name; none when empty
        QString label{};                     // one line, faded at its end when too long
        QColor backgroundColor = kBrandColor;
        std::optional<QColor> borderColor{};
        QColor iconColor = Qt::white;
        int height = 30;                     // also the spinner's size
        qreal borderRadius = 20;
        std::optional<int> width{};          // none: as wide as the content
        int iconSize = 17;
        QMargins margin{3, 3, 3, 3};
        std::optional<QMargins> padding{};   // none: 8 at the sides with a label, else 0
        bool isLoading = false;              // busy: the spinner shows and taps are ignored
        bool isDisabled = false;
        QColor textColor = Qt::white;
        int fontSize = 12;
        QWidget* countdown = nullptr;        // replaces label and icon; the button takes it
        qreal elevation = 2;
        qreal hoverElevation = 4;
        qreal disabledElevation = 0;
    };

    explicit ActionButton(Params params, QWidget* parent = nullptr);
    ~ActionButton() override;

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
    // Label and icon colours now: on the light grey under the pointer a
    // light label would vanish, so it takes the button's own colour there.
    QColor currentTextColor() const;
    QColor currentIconColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void apply();
    void placeChildren();
    ButtonContent content() const;
    QMargins padding() const;
    QSize targetSize() const;
    QRectF buttonRect() const;
    bool darkTheme() const;
    QColor readable(const QColor& wanted) const;

    Params params_;
    Spinner* spinner_ = nullptr;
    BoxTween tween_;
};

}  // namespace widgets
