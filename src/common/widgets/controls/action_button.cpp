/*
 * Sizes, animates and paints a push button from one parameter struct. Each setter ends in apply(),
 * which pushes the parameters into the widget, its spinner and its countdown, then hands the tween
 * a new target. The tween's moving box feeds sizeHint() and buttonRect(), so layout, children and
 * painting follow the same geometry. Colours are worked out from the parameters and the pointer
 * whenever they are asked for, so a hover needs no more than a repaint.
 */
#include "action_button.h"

#include <QEvent>
#include <QPainter>

#include "button_content.h"
#include "button_face.h"
#include "control_colors.h"
#include "spinner.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kActionIconGap = 5;
constexpr qreal kSpinnerStroke = 1.5;
// The spinner takes the button's height as its room and turns inside it
// with a margin, so it does not trace the button's own outline.
constexpr qreal kSpinnerShare = 0.6;
const QColor kDisabledText{0, 0, 0, 97};

// HSL lightness from 0 to 1: kGrey300 (224 / 255, about 0.88) counts as light, kGrey700 (about
// 0.38) does not.
bool isLight(const QColor& colour) { return colour.lightnessF() > 0.7; }

// Integer halves: a child 20 wide in a box 31 wide starts 5 in, with 6 left after it.
QRect centredIn(const QRect& box, const QSize& size) {
    return {box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2,
            size.width(), size.height()};
}

}  // namespace

ActionButton::ActionButton(Params params, QWidget* parent)
    : QAbstractButton(parent), params_(std::move(params)), tween_(this) {
    // Makes Qt send the HoverEnter and HoverLeave events that event() turns into repaints.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A busy button ignores taps: its action is still running, and a
        // second tap would start it twice (a bill saved twice).
        if (!params_.isDisabled && !params_.isLoading && params_.onPressed) params_.onPressed();
    });
    apply();
}

ActionButton::~ActionButton() = default;

void ActionButton::setParams(Params params) {
    // Compared before params_ is overwritten, so handing in the same countdown again keeps it
    // alive. A replaced one goes once control is back in the event loop, which lets it finish an
    // event it may be handling.
    if (params_.countdown && params_.countdown != params.countdown) params_.countdown->deleteLater();
    params_ = std::move(params);
    apply();
}

void ActionButton::setLoading(bool loading) {
    params_.isLoading = loading;
    apply();
}

void ActionButton::setDisabled(bool disabled) {
    params_.isDisabled = disabled;
    apply();
}

// Order matters: the font has to be set before targetSize() runs, because the label is measured
// with font().
void ActionButton::apply() {
    setText(params_.label);
    setToolTip(widgets::plainToolTip(params_.label));
    setEnabled(!params_.isDisabled);
    QFont f = font();
    f.setPixelSize(params_.fontSize);
    setFont(f);
    const int spinnerSide = qRound(params_.height * kSpinnerShare);
    // Made at the first loading state and then kept as a child, merely hidden and shown. With a
    // height of 30 its side is 18.
    if (params_.isLoading && !spinner_) spinner_ = new Spinner(spinnerSide, Qt::white, kSpinnerStroke, this);
    if (spinner_) {
        spinner_->setSide(spinnerSide);
        spinner_->setVisible(params_.isLoading);
    }
    if (params_.countdown) {
        // A widget is hidden when it changes parent, so setVisible() has to follow setParent().
        params_.countdown->setParent(this);
        params_.countdown->setLayoutDirection(Qt::LeftToRight);
        // Lets a press on the countdown reach the button beneath it.
        params_.countdown->setAttribute(Qt::WA_TransparentForMouseEvents);
        params_.countdown->setVisible(!params_.isLoading);
    }
    tween_.moveTo({QSizeF(targetSize()), QMarginsF(params_.margin)});
    placeChildren();
    update();
}

QMargins ActionButton::padding() const {
    if (params_.padding) return *params_.padding;
    return params_.label.isEmpty() ? QMargins() : QMargins(8, 0, 8, 0);
}

ButtonContent ActionButton::content() const {
    return {.label = params_.label,
            .icon = params_.icon,
            .font = font(),
            .textColor = currentTextColor(),
            .iconColor = currentIconColor(),
            .iconSize = params_.iconSize,
            .gap = kActionIconGap};
}

// The size without the margin. Loading wins over a countdown, which wins over label and icon. At
// height 30 a loading button with a label is 30 + 8 + 8 = 46 wide, and without one 30. The width
// never falls below the height unless params_.width sets it.
QSize ActionButton::targetSize() const {
    if (params_.width) return {*params_.width, params_.height};
    int inner = 0;
    if (params_.isLoading)
        inner = params_.height;
    else if (params_.countdown)
        inner = params_.countdown->sizeHint().width();
    else
        inner = content().naturalWidth();
    const QMargins pad = padding();
    return {qMax(inner + pad.left() + pad.right(), params_.height), params_.height};
}

// Changes with each step of the animation, when the tween asks the layout to read it again.
QSize ActionButton::sizeHint() const { return tween_.outerSize(); }

QSize ActionButton::minimumSizeHint() const { return sizeHint(); }

// Taken from the real widget size, so the button fills extra room that a layout gives it.
QRectF ActionButton::buttonRect() const { return QRectF(rect()).marginsRemoved(tween_.margin()); }

bool ActionButton::darkTheme() const { return palette().color(QPalette::Window).lightness() < 128; }

QColor ActionButton::currentFill() const {
    if (params_.isDisabled) return kGrey400;
    if (underMouse()) return darkTheme() ? kGrey700 : kGrey300;
    return params_.backgroundColor;
}

qreal ActionButton::currentElevation() const {
    if (params_.isDisabled) return params_.disabledElevation;
    return underMouse() ? params_.hoverElevation : params_.elevation;
}

// Changes the wanted colour when it and the fill are both light. White text on kGrey300 takes the
// background colour, or near-black if that is light as well.
QColor ActionButton::readable(const QColor& wanted) const {
    if (params_.isDisabled) return kDisabledText;
    const QColor fill = currentFill();
    if (!isLight(fill) || !isLight(wanted)) return wanted;
    return isLight(params_.backgroundColor) ? QColor(0, 0, 0, 222) : params_.backgroundColor;
}

QColor ActionButton::currentTextColor() const { return readable(params_.textColor); }

QColor ActionButton::currentIconColor() const { return readable(params_.iconColor); }

bool ActionButton::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
    return QAbstractButton::event(event);
}

void ActionButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // A font set from outside changes the label's width too. When apply() itself sets the font
    // this runs in the middle of it, and the tween drops the repeated target.
    if (event->type() == QEvent::FontChange) tween_.moveTo({QSizeF(targetSize()), QMarginsF(params_.margin)});
}

void ActionButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    placeChildren();
}

void ActionButton::placeChildren() {
    const QRect box = buttonRect().toRect();
    if (spinner_) spinner_->centreIn(box);
    // Bounded to the box, so a countdown wider than the button is cut down to it.
    if (params_.countdown) params_.countdown->setGeometry(centredIn(box, params_.countdown->sizeHint().boundedTo(box.size())));
}

void ActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = buttonRect();
    ButtonFace{.fill = currentFill(),
               .border = params_.borderColor,
               .radius = params_.borderRadius,
               .elevation = currentElevation(),
               .focusRing = hasFocus() ? std::optional<QColor>(currentTextColor()) : std::nullopt}
        .paint(painter, box);
    // Spinner and countdown are child widgets that draw themselves over the face.
    if (params_.isLoading || params_.countdown) return;
    content().paint(painter, box.marginsRemoved(QMarginsF(padding())));
}

}  // namespace widgets
