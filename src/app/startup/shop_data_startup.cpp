/*
 * Builds the shop's read models over the opened store. Whatever is thrown goes to the error
 * handler first, then to the user through `show`, and the caller gets null, which it must check.
 */
#include "shop_data_startup.h"

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"

namespace app {

std::unique_ptr<const services::ShopData> openShopData(dorv::DorvImpl& root, const StartupFailureShow& show) {
    try {
        return std::make_unique<const services::ShopData>(root);
    } catch (...) {
        ErrorHandler::errorManger(nullptr, std::current_exception(),
                                  {.title = QStringLiteral("ShopData - startup error")});
        const AppLocalizations& texts = AppLocalizations::current();
        show(texts.startupFailedTitle(), texts.startupFailedText());
        return nullptr;
    }
}

}  // namespace app
