#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace printing {

// What an invoice shows of the shop, taken from the shared settings on the
// interface thread (app::invoiceShopOf) so that the documents can be made
// anywhere.
struct InvoiceShop {
    QString shopName;
    QString shopCode;
    QString description;
    QString address;
    QString phoneNumber;
    QString phoneNumber2;
    std::optional<QString> logoPath;
    std::optional<QString> signaturePath;
    std::optional<QString> stampPath;
    QString currencyLabel;  // the symbol of the currency in effect
    // The localised labels of the footer and the creation date.
    QString shopAddressLabel;
    QString phoneNumberLabel;
    QString createdDateLabel;
    QDateTime now;  // the moment the invoice is issued
};

}  // namespace printing
