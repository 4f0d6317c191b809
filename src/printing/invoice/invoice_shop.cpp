/*
 * Gathers the shop's settings, the currency's label and three localised labels into one plain
 * value, so that later steps need neither the provider nor the translations.
 */
#include "invoice_shop.h"

#include "app/currency_services.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"

namespace printing {

InvoiceShop InvoiceShop::from(const app::UserProvider& users, const app::AppLocalizations& texts,
                              const QDateTime& now) {
    const app::UserProvider::Values& v = users.values();
    // Values go to the struct's fields by position, so the order here must follow the declaration.
    return {v.shopName,
            v.shopCode,
            v.description,
            v.address,
            v.phoneNumber,
            v.phoneNumber2,
            v.logoPath,
            v.signaturePath,
            v.stampPath,
            app::CurrencyServices::getCurrency(users.currency(), app::CurrencyFormat::symbolOnly, texts),
            texts.shopAddress(),
            texts.phoneNumber(),
            texts.createdDate(),
            now};
}

}  // namespace printing
