/*
 * Draws and sizes a gradient button that can swap its label and icon for a spinner. Both the
 * constructor and setParams end in apply, which carries the stored parameters over to the text,
 * font, tooltip and spinner and then asks for a new layout and repaint. The size hints and the
 * painting read the same parameters, so the margin added to the hint is the margin taken off again
 * before drawing. Clicks reach the owner's callback only while the button is not loading.
 */
#include "custom_button.h"

#include <QLinearGradient>
#include <QPainter>

#include "button_content.h"
#include "button_face.h"
#include "common/widgets/brand.h"
#include "spinner.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kIconGap = 5;
constexpr int kSpinnerPadding = 8;
constexpr qreal kElevation = 3;

// A 40 pixel button gets a 24 pixel spinner; below a height of 24 the spinner stays at 8.
int spinnerSide(int height) { return qMax(8, height - 2 * kSpinnerPadding); }

// Room at each side that keeps the label off the rounded ends.
int sideRoom(int height) { return qMin(height / 2, 14); }

}  // namespace

// The parameters are stored before the spinner is built, so its size comes from the member; the
// argument has been moved from by then.
CustomButton::CustomButton(Params params, QWidget* parent)
    : QAbstractButton(parent), params_(std::move(params)),
      spinner_(new Spinner(spinnerSide(params_.height), Qt::white, 1.5, this)) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A busy button ignores taps, as every button does while its action runs.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!params_.isLoading && params_.onPressed) params_.onPressed();
    });
    apply();
}

void CustomButton::setParams(Params params) {
    params_ = std::move(params);
    apply();
}

void CustomButton::apply() {
    setText(params_.label);
    setToolTip(widgets::plainToolTip(params_.label));
    QFont f = font();
    f.setPixelSize(params_.fontSize);
    f.setWeight(QFont::Medium);
    setFont(f);
    spinner_->setSide(spinnerSide(params_.height));
    spinner_->centreIn(buttonRect().toRect());
    spinner_->setVisible(params_.isLoading);
    // Must follow setFont, since the size hint measures the label with the widget's current font.
    updateGeometry();
    update();
}

int CustomButton::iconSize() const { return params_.iconSize.value_or(params_.fontSize + 4); }

QSize CustomButton::sizeHint() const {
    const QMargins& m = params_.margin;
    int width = 0;
    if (params_.width) {
        width = *params_.width;
    } else {
        const ButtonContent content{.label = params_.label, .icon = params_.icon, .font = font(),
                                    .iconSize = iconSize(), .gap = kIconGap};
        // At height 40 the label gets 14 pixels of room on each side, and the button is at least
        // as wide as it is high.
        width = qMax(content.naturalWidth() + 2 * sideRoom(params_.height), params_.height);
    }
    return {width + m.left() + m.right(), params_.height + m.top() + m.bottom()};
}

// Without a fixed width a layout may squeeze the button to twice its height plus margins, narrower
// than its label; the painting then has a smaller font size to fall back on.
QSize CustomButton::minimumSizeHint() const {
    if (params_.width) return sizeHint();
    const QMargins& m = params_.margin;
    return {2 * params_.height + m.left() + m.right(), sizeHint().height()};
}

QRectF CustomButton::buttonRect() const { return QRectF(rect()).marginsRemoved(QMarginsF(params_.margin)); }

QBrush CustomButton::fill(const QRectF& box) const {
    if (!params_.color) return brandGradient(box);
    QColor faded = *params_.color;
    faded.setAlpha(150);
    QLinearGradient gradient(box.bottomLeft(), box.topRight());
    gradient.setColorAt(0, *params_.color);
    gradient.setColorAt(1, faded);
    return gradient;
}

void CustomButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The spinner is placed by hand rather than by a layout, so each resize has to centre it
    // again.
    spinner_->centreIn(buttonRect().toRect());
}

void CustomButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF box = buttonRect();
    // Pressed wins over hovered, as the pointer is usually over the button while it is held down.
    const QColor tint = isDown() ? QColor(255, 255, 255, 46) : underMouse() ? QColor(255, 255, 255, 26) : Qt::transparent;
    ButtonFace{.fill = fill(box),
               .tint = tint,
               .radius = params_.borderRadius,
               .elevation = kElevation,
               .focusRing = hasFocus() ? std::optional<QColor>(Qt::white) : std::nullopt}
        .paint(painter, box);
    // The face is already painted, so a loading button keeps its look; the spinner is a child
    // widget and draws itself on top.
    if (params_.isLoading) return;
    const int side = sideRoom(params_.height);
    ButtonContent{.label = params_.label,
                  .icon = params_.icon,
                  .font = font(),
                  .textColor = Qt::white,
                  .iconColor = params_.iconColor.value_or(Qt::white),
                  .iconSize = iconSize(),
                  .gap = kIconGap,
                  .direction = layoutDirection(),
                  .smallestPixelSize = kSmallestFontSize}
        .paint(painter, box.adjusted(side, 0, -side, 0));
}

}  // namespace widgets
