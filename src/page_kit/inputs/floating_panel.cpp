#include "floating_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/widgets/controls/outside_click.h"
#include "common/widgets/soft_shadow.h"
#include "discard.h"

namespace widgets {

namespace {

constexpr int kPanelGap = 2;            // between the control and the card
constexpr int kSmallestRoom = 96;  // below this the card opens above, when there is more room there
constexpr int kEdge = 6;           // kept free between the card and the window's sides

}  // namespace

FloatingPanel::FloatingPanel(QWidget* anchor, Look look)
    // A child of the window, not a window of its own: its rounded corners and
    // shadow are drawn over the page by Qt itself, so they need no compositor
    // (a translucent window shows black corners on a plain X11 desktop), and
    // it can never reach past the window.
    : QWidget(anchor->window()),
      anchor_(anchor),
      window_(anchor->window()),
      look_(look),
      outside_(new OutsideClickWatcher({this, anchor}, [this] { close(); }, this)) {
    hide();
    setFocusPolicy(Qt::NoFocus);
    setLayoutDirection(anchor->layoutDirection());
    connect(anchor, &QObject::destroyed, this, &QObject::deleteLater);
}

FloatingPanel::~FloatingPanel() {
    if (qApp) qApp->removeEventFilter(this);
}

int FloatingPanel::shadowRoom() const { return int(std::ceil(look_.elevation * 1.5)); }

void FloatingPanel::setContent(QWidget* content) {
    discard(content_);
    content_ = content;
    content_->setParent(this);
    content_->show();
}

QRect FloatingPanel::cardGeometry() const {
    const int room = shadowRoom();
    return QRect(mapToGlobal(QPoint(0, 0)), size()).adjusted(room, room, -room, -room);
}

void FloatingPanel::open(int width, int height) {
    if (!anchor_) return;
    if (anchor_->window() != window_) {
        window_ = anchor_->window();
        setParent(window_);
    }
    const QRect control(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
    // The card stays inside the window, as the rest of the page does; in a
    // short window it takes the larger side and its list scrolls.
    const QRect area(window_->mapToGlobal(QPoint(0, 0)), window_->size());
    const int wanted = std::min(height, kSmallestRoom);
    const auto roomBelow = [&](const QRect& a) { return a.bottom() + 1 - (control.bottom() + 1 + kPanelGap); };
    const auto roomAbove = [&](const QRect& a) { return control.top() - kPanelGap - a.top(); };

    const bool rtl = anchor_->layoutDirection() == Qt::RightToLeft;
    const int lineUp = rtl ? control.right() + 1 - width : control.left();
    const int left = std::clamp(lineUp, area.left() + kEdge, std::max(area.left() + kEdge, area.right() + 1 - kEdge - width));
    int top = control.bottom() + 1 + kPanelGap;
    const int below = roomBelow(area);
    const int above = roomAbove(area);
    above_ = below < wanted && above > below;
    if (above_) {
        height = std::min(height, above);
        top = control.top() - kPanelGap - height;
    } else {
        height = std::min(height, std::max(below, 0));
    }

    const int room = shadowRoom();
    setGeometry(QRect(window_->mapFromGlobal(QPoint(left - room, top - room)), QSize(width + 2 * room, height + 2 * room)));
    if (content_)
        content_->setGeometry(room, room + look_.inset, width, std::max(0, height - 2 * look_.inset));
    if (!isVisible()) {
        show();
        raise();
        outside_->setActive(true);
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

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape closes the panel, not the page under it.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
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
