/*
 * Runs an asynchronous action from a click and keeps the button's look in step with it. A click
 * enters run, which sets the loading state, starts the action and hands its future to the watcher;
 * the watcher's signal leads to finish, which clears the state and reports a failure. Parameters
 * and loading state both take effect through apply, which sets up the spinner and sends the new
 * target size to the tween. Size hints and the painted box are read from the tween, not from the
 * target.
 */
#include "dynamic_button.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QPainter>

#include "app/errors/error_handler.h"
#include "button_content.h"
#include "button_face.h"
#include "context_of.h"
#include "spinner.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kDynamicIconGap = 5;
constexpr int kDynamicSpinnerPadding = 8;

// Leaves 8 above and below but does not go under 8: a height of 40 gives 24, a height of 20 gives
// 8.
int spinnerSide(int height) { return qMax(8, height - 2 * kDynamicSpinnerPadding); }

}  // namespace

// The parameters are declared first and so are filled before the spinner reads its height and
// colour from them.
DynamicButton::DynamicButton(Params params, QWidget* parent)
    : QAbstractButton(parent), params_(std::move(params)),
      spinner_(new Spinner(spinnerSide(params_.height), params_.iconColor, 1.5, this)),
      watcher_(new QFutureWatcher<void>(this)), tween_(this) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    spinner_->hide();
    connect(this, &QAbstractButton::clicked, this, &DynamicButton::run);
    connect(watcher_, &QFutureWatcherBase::finished, this, &DynamicButton::finish);
    apply();
}

DynamicButton::~DynamicButton() = default;

void DynamicButton::setParams(Params params) {
    params_ = std::move(params);
    apply();
}

// Safe to repeat at any time: it rebuilds the look from the parameters and the loading state and
// does not touch a running action.
void DynamicButton::apply() {
    setText(params_.label);
    setToolTip(widgets::plainToolTip(params_.label));
    QFont f = font();
    f.setPixelSize(params_.fontSize);
    setFont(f);
    spinner_->setSide(spinnerSide(params_.height));
    // In the icon's colour: a white spinner on a white button would leave an empty pill.
    spinner_->setColor(params_.iconColor);
    spinner_->centreIn(buttonRect().toRect());
    spinner_->setVisible(loading_);
    tween_.moveTo({QSizeF(targetSize()), QMarginsF(params_.margin)});
    update();
}

void DynamicButton::run() {
    // A second tap would start the action again while the first one runs.
    if (loading_ || !params_.onPressed) return;
    // Set before the call, so that a click arriving while the action is still starting is already
    // ignored.
    setLoading(true);
    QFuture<void> future;
    try {
        future = params_.onPressed();
    } catch (...) {
        // No future reached the watcher in this case, so finish will not run and the loading state
        // has to be cleared here.
        report(std::current_exception());
        setLoading(false);
        return;
    }
    // An action that has already finished still leads to finish, as the watcher signals for such a
    // future too.
    watcher_->setFuture(future);
}

void DynamicButton::finish() {
    setLoading(false);
    try {
        watcher_->future().waitForFinished();  // rethrows what the action failed with
    } catch (...) {
        report(std::current_exception());
    }
}

void DynamicButton::report(const std::exception_ptr& error) {
    app::ErrorHandler::errorManger(contextOf(this), error,
                                   {.showSnackbar = true,
                                    .title = QStringLiteral("خطا در انجام «%1»").arg(params_.label)});
}

void DynamicButton::setLoading(bool loading) {
    // An unchanged state must not send the tween to its target again.
    if (loading == loading_) return;
    loading_ = loading;
    apply();
}

bool DynamicButton::showsLabel() const {
    // Without an icon the label is all there is to show.
    return params_.icon.isEmpty() || width() >= kLabelWidth;
}

ButtonContent DynamicButton::content(bool withLabel) const {
    return {.label = withLabel ? params_.label : QString(),
            .icon = params_.icon,
            .font = font(),
            .textColor = params_.textColor,
            .iconColor = params_.iconColor,
            .iconSize = params_.iconSize,
            .gap = kDynamicIconGap};
}

// A fixed width wins even while loading. Otherwise loading shrinks the button to its height plus
// padding, 50 by 40 with the defaults. With content 60 wide the defaults give 60 + 10 + 10 = 80,
// raised to 94 when there is both icon and label; the margins of 3 on each side bring that to the
// 100 that showsLabel asks for.
QSize DynamicButton::targetSize() const {
    if (params_.width) return {*params_.width, params_.height};
    if (loading_) return {params_.height + params_.padding.left() + params_.padding.right(), params_.height};
    // Rounded ends take room from the label's sides.
    const int ends = qRound(qMin<qreal>(params_.borderRadius, params_.height / 2.0));
    int inner = qMax(content(true).naturalWidth() + params_.padding.left() + params_.padding.right() + ends,
                     params_.height);
    // Given its natural room the button shows its label, so it asks for the
    // width at which the label is drawn; layouts may squeeze it to the icon.
    if (!params_.icon.isEmpty() && !params_.label.isEmpty())
        inner = qMax(inner, kLabelWidth - params_.margin.left() - params_.margin.right());
    return {inner, params_.height};
}

QSize DynamicButton::sizeHint() const { return tween_.outerSize(); }

// With an icon and a free width the button may be squeezed to the icon: the defaults give the
// larger of 27 and 40, plus 6 of margin, so 46. A text-only or fixed-width button keeps its full
// hint.
QSize DynamicButton::minimumSizeHint() const {
    if (params_.icon.isEmpty() || params_.width) return sizeHint();
    const QMargins& m = params_.margin;
    const int iconOnly = qMax(params_.iconSize + params_.padding.left() + params_.padding.right(), params_.height);
    return {iconOnly + m.left() + m.right(), sizeHint().height()};
}

QRectF DynamicButton::buttonRect() const { return QRectF(rect()).marginsRemoved(tween_.margin()); }

void DynamicButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The label's width depends on the font, so the target has to be measured again.
    if (event->type() == QEvent::FontChange) tween_.moveTo({QSizeF(targetSize()), QMarginsF(params_.margin)});
}

void DynamicButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    spinner_->centreIn(buttonRect().toRect());
}

void DynamicButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF box = buttonRect();
    const QColor tint = isDown() ? QColor(255, 255, 255, 46) : underMouse() ? QColor(255, 255, 255, 26) : Qt::transparent;
    ButtonFace{.fill = params_.backgroundColor,
               .tint = tint,
               .border = params_.borderColor,
               .radius = params_.borderRadius,
               .elevation = underMouse() && !loading_ ? 4.0 : 2.0,
               .focusRing = hasFocus() ? std::optional<QColor>(params_.textColor) : std::nullopt}
        .paint(painter, box);
    // The spinner is a child widget and paints itself over the face, so label and icon are left
    // out.
    if (loading_) return;
    const QMarginsF pad(params_.padding);
    content(showsLabel()).paint(painter, box.marginsRemoved(pad));
}

}  // namespace widgets
