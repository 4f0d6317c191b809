#pragma once

#include <QString>

#include "invoice_shop.h"
#include "model/bill.h"
#include "picture_loader.h"
#include "printing/layout/block.h"
#include "printing/layout/text_style.h"

namespace printing {

// The pieces of the invoice PDF for one bill: the roll pieces take a scale
// (1 at 80 mm, smaller on narrower rolls), the sheet pieces (A5, A4) have
// fixed sizes. Pictures are read through the loader, which keeps what it
// could not read.
class InvoiceLayout {
public:
    InvoiceLayout(const model::Bill& bill, const InvoiceShop& shop, PictureLoader& pictures);

    BlockPtr rollTitle(qreal s) const;
    BlockPtr titleBox() const;
    BlockPtr infoTable(qreal x) const;
    BlockPtr rollItems(qreal s) const;
    BlockPtr sheetItems() const;
    BlockPtr rollTotals(qreal s) const;
    BlockPtr sheetTotals() const;
    BlockPtr footer() const;

private:
    struct PayableLook {
        QString title;
        qreal titleSize;
        qreal valueSize;
        QString wordsPrefix;
        qreal wordsSize;
    };

    // A title at the right and its value at the left, each in Persian
    // digits and wrapped to three lines at most.
    BlockPtr titleValue(const QString& title, const QString& value, const TextStyle& titleStyle,
                        const TextStyle& valueStyle) const;
    // A label, 2 mm, and its value; no wider than it needs.
    BlockPtr labelValue(const QString& label, const QString& value, const TextStyle& valueStyle) const;
    BlockPtr totalsColumn(qreal s, const PayableLook& look) const;
    QString amount(double value) const;
    QStringList itemHeader(bool withUnitPrice) const;
    std::vector<QStringList> itemRows(bool withUnitPrice) const;

    const model::Bill& bill_;
    const InvoiceShop& shop_;
    PictureLoader& pictures_;
};

}  // namespace printing
