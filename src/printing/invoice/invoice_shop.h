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

    // The phones as printed: the second after a dash only when it is set.
    // Two are isolated left to right, so the first stays first on a page
    // that runs right to left.
    QString phones() const {
        if (phoneNumber2.isEmpty()) return phoneNumber;
        if (phoneNumber.isEmpty()) return phoneNumber2;
        return QChar(0x2066) + phoneNumber + QStringLiteral(" - ") + phoneNumber2 + QChar(0x2069);
    }
};

}  // namespace printing
