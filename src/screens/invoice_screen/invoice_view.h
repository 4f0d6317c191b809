#pragma once

#include <QWidget>
#include <optional>

#include "printing/invoice/invoice_picture.h"

namespace invoice {

// The invoice picture on screen, as wide as the page allows up to its own
// width, and as tall as its content at that width.
class InvoiceView final : public QWidget {
public:
    explicit InvoiceView(printing::InvoicePicture picture, QWidget* parent = nullptr);

    const printing::InvoicePicture& picture() const { return picture_; }
    // The width the invoice takes in this view now.
    qreal invoiceWidth() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const printing::Laid& laidAt(qreal width) const;

    printing::InvoicePicture picture_;
    mutable std::optional<printing::Laid> laid_;
};

}  // namespace invoice
