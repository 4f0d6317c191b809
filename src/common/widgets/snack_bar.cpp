/*
 * Runs a message bar from its arrival to its deletion. present() slides it up to its resting
 * place, the end of that slide starts the stay_ timer, and the timeout, a click or a long swipe
 * ends in leaveTowards(), which slides it out, emits gone() and schedules its deletion. Movement
 * over time goes through slideTo(), which keeps one running animation in motion_. The resting
 * place is worked out anew from the host's size, the text's height and the floating action
 * buttons, so the bar needs a host for its whole life.
 */
#include "snack_bar.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "common/shape/bar_waves.h"
#include "floating_place.h"
#include "plain_label.h"

namespace widgets {

namespace {

constexpr int kCornerRadius = 20;
constexpr int kBottomGap = 24;
constexpr int kSideGap = 12;
constexpr int kTextPadding = 8;
const QColor kTint(0, 0, 0, 204);

}  // namespace

QColor snackColor(app::SnackType type) {
    switch (type) {
    case app::SnackType::success:
        return QColor(0x4C, 0xAF, 0x50);
    case app::SnackType::warning:
        return QColor(0xFF, 0x98, 0x00);
    case app::SnackType::error:
        return QColor(0xF4, 0x43, 0x36);
    case app::SnackType::normal:
        break;
    }
    return QColor(0x21, 0x96, 0xF3);
}

SnackBar::SnackBar(const QString& text, app::SnackType type, SnackBarTiming timing, QWidget* host)
    : QWidget(host), type_(type), timing_(timing), label_(new widgets::PlainLabel(text, this)) {
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // At the start of the page's direction: the right in Persian, the left in English.
    label_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label_->setWordWrap(true);
    // Presses and drags over the text must reach the bar itself, which handles them.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(palette);
    QFont font = label_->font();
    font.setWeight(QFont::Medium);
    label_->setFont(font);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kTextPadding, kTextPadding, kTextPadding + 6, kTextPadding);
    layout->addWidget(label_);

    stay_.setSingleShot(true);
    stay_.setInterval(timing_.shown);
    connect(&stay_, &QTimer::timeout, this, &SnackBar::dismiss);
    host->installEventFilter(this);
}

QString SnackBar::text() const { return label_->text(); }

void SnackBar::setBackdrop(const QImage& frosted) {
    backdrop_ = frosted;
    update();
}

QRect SnackBar::restingGeometry(const QSize& hostSize, int height) {
    // A host 800 wide gives the full 350 at x 225; one 300 wide gives 300 - 24 = 276 at x 12.
    const int width = std::min(kWidth, hostSize.width() - 2 * kSideGap);
    return QRect((hostSize.width() - width) / 2, hostSize.height() - kBottomGap - height, width, height);
}

QRect SnackBar::restingGeometry() const {
    const QWidget& host = *parentWidget();
    // The width comes first because the text's wrapping, and so the height, depends on it: 350
    // less margins of 8 and 14 leaves 328 for the label.
    const int width = restingGeometry(host.size()).width();
    const QMargins margins = layout()->contentsMargins();
    const int text = label_->heightForWidth(width - margins.left() - margins.right());
    // Never taller than half the window: a longer text is cut rather than covering the page.
    const int height = std::clamp(text + margins.top() + margins.bottom(), kHeight, std::max(kHeight, host.height() / 2));
    return restingGeometry(host, height);
}

QRect SnackBar::restingGeometry(const QWidget& host, int height) {
    QRect rest = restingGeometry(host.size(), height);
    // The host covers the window's content, whose buttons lie under it.
    const QWidget& content = host.parentWidget() ? *host.parentWidget() : host;
    // Button places are mapped through the common content widget into the host's coordinates,
    // those of `rest`.
    QList<QRect> buttons;
    for (const QWidget* child : content.findChildren<QWidget*>())
        if (child->property(kFloatingActionProperty).toBool() && child->isVisible())
            buttons << QRect(host.mapFrom(&content, child->mapTo(&content, QPoint(0, 0))), child->size());
    // Lifted over one button, it may meet another higher up.
    for (bool lifted = true; lifted;) {
        // Every lift puts the bar's bottom above the top of the button it met, so the bar only
        // ever rises, cannot meet that button again, and the loop ends. A button with its top at
        // 500 puts the bar's bottom at 488.
        lifted = false;
        for (const QRect& button : buttons)
            if (button.intersects(rest)) {
                rest.moveBottom(button.top() - kSideGap);
                lifted = true;
            }
    }
    return rest;
}

void SnackBar::present() {
    // Taken before the bar shows, for enterEvent() to tell a resting pointer from a moved one.
    pointerAtPresent_ = QCursor::pos();
    const QRect rest = restingGeometry();
    // In a host 600 high, a bar of 50 rests at 526 and starts at 526 + 74 = 600, just out of
    // sight. A bar lifted over a button starts higher by the same lift.
    setGeometry(rest.translated(0, rest.height() + kBottomGap));
    show();
    raise();
    slideTo(rest.topLeft(), [this] { stay(); });
}

void SnackBar::stay() { stay_.start(); }

void SnackBar::dismiss() {
    leaveTowards(QPoint(x(), parentWidget()->height()));
}

// leaving_ is never cleared, so later calls do nothing and gone() comes at most once. Deletion is
// deferred because this may run inside one of the bar's own event handlers.
void SnackBar::leaveTowards(const QPoint& target) {
    if (leaving_) return;
    leaving_ = true;
    stay_.stop();
    slideTo(target, [this] {
        hide();
        emit gone();
        deleteLater();
    });
}

void SnackBar::slideTo(const QPoint& target, std::function<void()> then) {
    // An animation stopped before its end does not emit finished, so the `then` of an interrupted
    // slide never runs; whoever interrupts it must see to the stay.
    if (motion_) motion_->stop();
    // Without a motion time the bar jumps, and `then` runs before this call returns.
    if (timing_.motion.count() <= 0) {
        move(target);
        if (then) then();
        return;
    }
    auto* motion = new QVariantAnimation(this);
    motion->setStartValue(pos());
    motion->setEndValue(target);
    motion->setDuration(int(timing_.motion.count()));
    motion->setEasingCurve(QEasingCurve::OutCubic);
    connect(motion, &QVariantAnimation::valueChanged, this, [this](const QVariant& at) { move(at.toPoint()); });
    if (then) connect(motion, &QVariantAnimation::finished, this, std::move(then));
    motion_ = motion;
    motion->start(QAbstractAnimation::DeleteWhenStopped);
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !leaving_ && !dragging_) {
        // This may cut off the arriving slide, whose end would have started the stay; hence the
        // start below. A stay already running keeps its remaining time.
        if (motion_) motion_->stop();
        setGeometry(restingGeometry());
        if (!stay_.isActive()) stay();
    }
    return false;
}

void SnackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(rect(), kCornerRadius, kCornerRadius);
    // The clip rounds all the layers alike: backdrop, dark tint, then waves. Without a backdrop
    // the tint stands alone.
    painter.setClipPath(panel);
    if (!backdrop_.isNull()) painter.drawImage(rect(), backdrop_);
    painter.fillRect(rect(), kTint);
    paintBarWaves(painter, rect(), snackColor(type_), parentWidget()->width());
}

void SnackBar::moveEvent(QMoveEvent*) { emit moved(); }

void SnackBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || leaving_) return;
    // Kept in global coordinates, since the bar moves under the pointer and local ones would shift
    // with it.
    pressedAt_ = event->globalPosition();
    dragging_ = false;
    stay_.stop();
    if (motion_) motion_->stop();
}

void SnackBar::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) return;
    const qreal dx = event->globalPosition().x() - pressedAt_->x();
    // The threshold counts only until the drag begins; after that the bar follows the pointer back
    // through it too.
    if (!dragging_ && std::abs(dx) < QApplication::startDragDistance()) return;
    dragging_ = true;
    move(restingGeometry().x() + int(dx), y());
}

void SnackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_ || event->button() != Qt::LeftButton) return;
    const qreal dx = event->globalPosition().x() - pressedAt_->x();
    const bool swiped = dragging_;
    pressedAt_.reset();
    dragging_ = false;
    // A press that never became a drag is a click. A bar 350 wide leaves when dragged 117 pixels
    // or more, towards the side it was dragged to; at 116 it slides back and stays for the full
    // time again.
    if (!swiped) {
        dismiss();
    } else if (std::abs(dx) > width() / 3.0) {
        leaveTowards(QPoint(dx > 0 ? parentWidget()->width() : -width(), y()));
    } else {
        slideTo(restingGeometry().topLeft(), [this] { stay(); });
    }
}

void SnackBar::enterEvent(QEnterEvent* event) {
    // The bar sliding in under a pointer that rests there (over the button
    // just pressed) does not hold it: only a pointer moved onto it does.
    if (event->globalPosition().toPoint() != pointerAtPresent_) stay_.stop();
}

void SnackBar::leaveEvent(QEvent*) {
    // The full time starts over. During a slide nothing is started here, as the slide's own end
    // does that.
    if (!leaving_ && !pressedAt_ && !motion_) stay_.start();
}

}  // namespace widgets
