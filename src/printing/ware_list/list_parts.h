#pragma once

#include <QDate>
#include <optional>

#include "list_theme.h"
#include "model/ware.h"
#include "printing/invoice/invoice_shop.h"
#include "printing/layout/block.h"

namespace printing {

// The pieces every ware-list document shares: the header block on top of
// every page, the footer, the group header and the price boxes.
class ListParts {
public:
    ListParts(const model::PrintSettings& settings, const InvoiceShop& shop, PictureLoader& pictures);

    const ListTheme& theme() const { return theme_; }

    // Banner picture, shop row and date line; an empty column when all are off.
    BlockPtr buildTitle() const;
    // The label at the right, the value 2 mm to its left.
    BlockPtr buildSimpleText(const QString& label, const QString& value) const;
    // A divider, the address and the phones.
    BlockPtr buildFooter() const;
    // The group's name on a band, or nothing when groups are not separated.
    BlockPtr categoryHeader(const QString& name) const;
    // The sale price in use: the price before the discount struck through
    // above a dark box with the discount badge, the price and the currency.
    BlockPtr priceHolder(const model::Ware& ware) const;
    // A framed "label : amount currency", or nothing for no amount or none above 0.
    BlockPtr priceHolder2(const QString& label, std::optional<double> amount, bool bright) const;
    const QString& currency() const { return shop_.currencyLabel; }

    // Today in the Jalali calendar, "۱۴۰۳/۰۱/۰۵".
    QString today() const;

private:
    BlockPtr shopRow() const;

    const model::PrintSettings& settings_;
    const InvoiceShop& shop_;
    PictureLoader& pictures_;
    ListTheme theme_;
};

}  // namespace printing
