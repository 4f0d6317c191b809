#include "invoice_shop_of.h"

#include "app/currency_services.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "common/persian_digits.h"

namespace app {

printing::InvoiceShop invoiceShopOf(const UserProvider& users, const QDateTime& now) {
    // Every other text of an invoice is Persian and its pages run right to
    // left, so its labels and currency are Persian whatever the interface shows.
    const AppLocalizations& texts = AppLocalizations::lookup(QLocale(QLocale::Persian, QLocale::Iran));
    const UserProvider::Values& v = users.values();
    return {v.shopName,
            v.shopCode,
            v.description,
            v.address,
            // In Persian digits, as the customer's phone beside them.
            common::toPersianDigits(v.phoneNumber),
            common::toPersianDigits(v.phoneNumber2),
            v.logoPath,
            v.signaturePath,
            v.stampPath,
            CurrencyServices::getCurrency(users.currency(), CurrencyFormat::symbolOnly, texts),
            texts.shopAddress(),
            texts.phoneNumber(),
            texts.createdDate(),
            now};
}

}  // namespace app
