/*
 * Paints an invoice picture centred at the top of the widget. One cached layout serves the size
 * queries and the painting, so a width is laid out once and then reused.
 */
#include "invoice_view.h"

#include <QPainter>

namespace invoice {

InvoiceView::InvoiceView(printing::InvoicePicture picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

qreal InvoiceView::invoiceWidth() const { return std::min<qreal>(width(), printing::InvoicePicture::kWidestWidth); }

// The returned reference holds only until a call with another width replaces laid_. Widths above
// kWidestWidth are capped first, so they ask for the same layout.
const printing::Laid& InvoiceView::laidAt(qreal width) const {
    const qreal fitted = std::min(width, printing::InvoicePicture::kWidestWidth);
    if (!laid_ || laid_->size.width() != fitted) laid_ = picture_.lay(fitted);
    return *laid_;
}

int InvoiceView::heightForWidth(int width) const { return int(std::ceil(laidAt(width).size.height())); }

QSize InvoiceView::sizeHint() const {
    const int width = int(printing::InvoicePicture::kWidestWidth);
    return {width, heightForWidth(width)};
}

// Keeps a parent layout from squeezing the invoice below its content's height.
void InvoiceView::resizeEvent(QResizeEvent*) { setMinimumHeight(heightForWidth(width())); }

void InvoiceView::paintEvent(QPaintEvent*) {
    const printing::Laid& laid = laidAt(width());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    laid.paint(painter, {(width() - laid.size.width()) / 2, 0});
}

}  // namespace invoice
