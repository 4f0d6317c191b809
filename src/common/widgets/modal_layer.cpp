/*
 * Fills the host with one card's backdrop, scrim and shadow, and catches the input the card leaves
 * unused. The card becomes a child here, and placeCard runs again whenever the layer is resized or
 * the card asks for a new layout. A tap outside or Escape only calls dismiss() on the card; the
 * host, hearing its closing signal, takes the layer away.
 */
#include "modal_layer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "covering_layer.h"
#include "modal_card.h"
#include "soft_shadow.h"

namespace widgets {

namespace {

const QColor kScrim(0, 0, 0, 77);
const SoftShadow kCardShadow{QColor(0, 0, 0, 70), QPointF(0, 10), 14};

bool isEscape(QEvent* event) {
    return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

ModalLayer::ModalLayer(ModalCard* card, QWidget* host)
    : QWidget(host), card_(card), previousFocus_(host->window()->focusWidget()) {
    setFocusPolicy(Qt::StrongFocus);
    card_->setParent(this);
    card_->installEventFilter(this);
    setGeometry(host->rect());
    placeCard();
}

void ModalLayer::setBackdrop(const QImage& blurredWindow) {
    backdrop_ = blurredWindow;
    update();
}

// The outer margins come off first, and the space left caps both sides: in a 400x700 layer with
// margins of 16, a card that prefers 480 gets a width of 368, and its height stops at 668.
QRect ModalLayer::cardGeometry() const {
    const QRect area = rect().marginsRemoved(card_->outerMargins());
    const int width = std::min(card_->preferredWidth(), area.width());
    const int wanted = card_->hasHeightForWidth() ? card_->heightForWidth(width) : card_->sizeHint().height();
    const int height = std::min(std::max(wanted, card_->minimumSizeHint().height()), area.height());
    QRect geometry(0, 0, width, height);
    geometry.moveCenter(area.center());
    return geometry;
}

void ModalLayer::placeCard() {
    card_->setGeometry(cardGeometry());
    update();
}

void ModalLayer::takeFocus() {
    QWidget* target = card_->initialFocus();
    (target ? target : this)->setFocus(Qt::PopupFocusReason);
}

void ModalLayer::restoreFocus() {
    if (previousFocus_) previousFocus_->setFocus(Qt::PopupFocusReason);
}

bool ModalLayer::focusNextPrevChild(bool next) {
    // When cycleFocusWithin reports false, the layer itself takes the focus; returning true keeps
    // Tab from moving on to the page.
    if (!cycleFocusWithin(card_, next)) setFocus(Qt::TabFocusReason);
    return true;
}

bool ModalLayer::event(QEvent* event) {
    // A page's own Escape shortcut must not fire under an open card.
    if (event->type() == QEvent::ShortcutOverride && isEscape(event)) {
        // Accepting makes Qt send the key on as an ordinary press, which can then reach
        // keyPressEvent.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == card_ && event->type() == QEvent::LayoutRequest) placeCard();
    return QWidget::eventFilter(watched, event);
}

void ModalLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawImage(rect(), backdrop_);
    painter.fillRect(rect(), kScrim);
    painter.setRenderHint(QPainter::Antialiasing);
    kCardShadow.paint(painter, card_->geometry(), card_->look().cornerRadius);
}

void ModalLayer::resizeEvent(QResizeEvent*) { placeCard(); }

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Presses the card itself ignores also bubble up to here, hence the geometry check.
    if (!card_->geometry().contains(event->position().toPoint()) && card_->isDismissible()) card_->dismiss();
}

void ModalLayer::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape && card_->isDismissible()) card_->dismiss();
}

}  // namespace widgets
