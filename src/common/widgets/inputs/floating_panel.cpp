/*
 * Shows a card with a soft shadow below or above an anchor control, in a frameless window that
 * does not take the focus. open() sizes, places and shows it; while it is visible, an
 * outside-click watcher and an event filter on the application wait for a reason to close it.
 * close() only hides the panel, and hideEvent then switches both off and emits closed().
 */
#include "floating_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "common/widgets/soft_shadow.h"
#include "outside_click.h"

namespace widgets {

namespace {

constexpr int kGap = 2;            // between the control and the card
constexpr int kSmallestRoom = 96;  // below this the card opens above, when there is more room there

}  // namespace

FloatingPanel::FloatingPanel(QWidget* anchor, Look look)
    : QWidget(anchor->window(), Qt::ToolTip | Qt::FramelessWindowHint),
      anchor_(anchor),
      window_(anchor->window()),
      look_(look),
      outside_(new OutsideClickWatcher({this, anchor}, [this] { close(); }, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setLayoutDirection(anchor->layoutDirection());
    // The panel's parent is the window, not the anchor, so the anchor's end has to be passed on by
    // hand.
    connect(anchor, &QObject::destroyed, this, &QObject::deleteLater);
}

FloatingPanel::~FloatingPanel() {
    if (qApp) qApp->removeEventFilter(this);
}

// Extra space on each side of the card for its shadow: an elevation of 8 gives 12 pixels.
int FloatingPanel::shadowRoom() const { return int(std::ceil(look_.elevation * 1.5)); }

// Takes ownership and deletes the content before it, so the argument must not be the current
// content. The new widget gets its size at the next open().
void FloatingPanel::setContent(QWidget* content) {
    delete content_;
    content_ = content;
    content_->setParent(this);
    content_->show();
}

QRect FloatingPanel::cardGeometry() const {
    const int room = shadowRoom();
    return geometry().adjusted(room, room, -room, -room);
}

void FloatingPanel::open(int width, int height) {
    if (!anchor_) return;
    const QRect control(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
    const bool rtl = anchor_->layoutDirection() == Qt::RightToLeft;
    // QRect::right() is the last pixel inside, hence the + 1. In a right-to-left layout the right
    // edges line up and the card grows to the left.
    const int left = rtl ? control.right() + 1 - width : control.left();
    int top = control.bottom() + 1 + kGap;

    QScreen* screen = anchor_->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(-100000, -100000), QSize(200000, 200000));
    const int roomBelow = area.bottom() + 1 - top;
    const int roomAbove = control.top() - kGap - area.top();
    // For a height of 200 with 80 pixels below and 300 above, the card opens above. With 100 below
    // it stays there and is cut to 100.
    above_ = roomBelow < std::min(height, kSmallestRoom) && roomAbove > roomBelow;
    if (above_) {
        height = std::min(height, roomAbove);
        top = control.top() - kGap - height;
    } else {
        height = std::min(height, std::max(roomBelow, 0));
    }

    const int room = shadowRoom();
    setGeometry(left - room, top - room, width + 2 * room, height + 2 * room);
    if (content_)
        content_->setGeometry(room, room + look_.inset, width, std::max(0, height - 2 * look_.inset));
    // Calling open() on a visible panel only moves and resizes it, so the listeners are not set up
    // again.
    if (!isVisible()) {
        show();
        raise();
        outside_->setActive(true);
        // The filter sits on the application because the focus stays elsewhere, and Escape is sent
        // there rather than to the panel.
        qApp->installEventFilter(this);
    }
    update();
}

void FloatingPanel::close() { hide(); }

void FloatingPanel::hideEvent(QHideEvent* event) {
    outside_->setActive(false);
    if (qApp) qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
    emit closed();
}

// Sees the events of every object in the application, so window and anchor are compared by
// pointer. Only Escape is consumed, which keeps it from also acting on the focused widget.
bool FloatingPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == window_.data()) close();
        break;
    case QEvent::Hide:
        if (watched == window_.data() || watched == anchor_.data()) close();
        break;
    default:
        break;
    }
    return false;
}

void FloatingPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int room = shadowRoom();
    const QRectF card = QRectF(rect()).adjusted(room, room, -room, -room);
    SoftShadow{QColor(0, 0, 0, 60), QPointF(0, look_.elevation / 3), look_.elevation / 2}.paint(painter, card,
                                                                                            look_.radius);
    if (look_.gradient) {
        QLinearGradient fill(card.topLeft(), card.bottomRight());
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(0xEE, 0xEE, 0xEE));
        painter.setBrush(fill);
    } else {
        painter.setBrush(Qt::white);
    }
    painter.setPen(QPen(QColor(0, 0, 0, 20), 0.5));
    painter.drawRoundedRect(card, look_.radius, look_.radius);
}

}  // namespace widgets
