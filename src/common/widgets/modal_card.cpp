/*
 * Takes a card through one opening and one closing and draws its rounded surface; dismissals end
 * in closeWith, where the closing signal lets the host hide the card before the callback runs.
 */
#include "modal_card.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>

#include "overlay_host.h"
#include "services/logging.h"

namespace widgets {

ModalCard::ModalCard(QWidget* parent) : QWidget(parent) {}

void ModalCard::open(QWidget* context, DialogCallback onClosed) {
    if (opened_) return;
    opened_ = true;
    onClosed_ = std::move(onClosed);
    OverlayHost* host = OverlayHost::of(context ? context : OverlayHost::currentWindow());
    if (!host) {
        qCWarning(services::lcPages, "A card was opened with no window to show it in.");
        // The opener still hears of it, with an empty result.
        dismiss();
        return;
    }
    host->openModal(this);
}

void ModalCard::closeWith(DialogResult result) {
    if (closed_) return;
    closed_ = true;
    emit closing();
    if (auto callback = std::move(onClosed_)) callback(result);
}

void ModalCard::setLook(const CardLook& look) {
    look_ = look;
    update();
}

void ModalCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the 1-pixel border falls wholly inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(look_.border ? QPen(*look_.border, 1) : Qt::NoPen);
    painter.setBrush(look_.fill);
    painter.drawRoundedRect(card, look_.cornerRadius, look_.cornerRadius);
}

void ModalCard::closeEvent(QCloseEvent* event) {
    // Ignored so that Qt doesn't hide the card by itself; the host does that on closing.
    event->ignore();
    dismiss();
}

}  // namespace widgets
