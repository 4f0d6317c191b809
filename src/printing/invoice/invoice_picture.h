#pragma once

#include <QImage>

#include "invoice_shop.h"
#include "model/bill.h"
#include "picture_loader.h"
#include "printing/layout/block.h"

namespace printing {

// The invoice of one bill as a picture for a message: the same figures as the
// PDF, laid out for a screen in the application's own face. Sizes are logical
// pixels; the view shows it at its width and the saved picture is drawn at
// three device pixels per logical pixel.
class InvoicePicture {
public:
    static constexpr qreal kWidestWidth = 794;
    static constexpr qreal kPixelRatio = 3;

    InvoicePicture(model::Bill bill, InvoiceShop shop);

    // The whole invoice at a width (kWidestWidth at most).
    Laid lay(qreal width) const;
    // The picture at that width, kPixelRatio pixels per logical pixel.
    QImage render(qreal width) const;
    // The pictures it had to leave out, after lay or render.
    const std::vector<PictureProblem>& problems() const { return pictures_.problems(); }

private:
    BlockPtr build() const;
    BlockPtr header() const;
    BlockPtr customerInfo() const;
    BlockPtr table() const;
    BlockPtr totals() const;
    BlockPtr footer() const;
    BlockPtr infoRow(const QString& label, const QString& value, const QColor& color = Qt::black) const;
    QString amount(double value) const;

    model::Bill bill_;
    InvoiceShop shop_;
    mutable PictureLoader pictures_;
};

}  // namespace printing
