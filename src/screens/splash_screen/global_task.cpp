/*
 * Runs the start-up load as separate steps, each in its own guard, so that an exception goes to
 * the recorder and the next step still runs. getInitData fills the user holder and starts the
 * background work, while loadWares can be called apart from it. The holders and the shop data are
 * kept as references and must outlive the task.
 */
#include "global_task.h"

#include <QCoreApplication>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "network_check.h"
#include "services/secure_storage_service.h"
#include "services/shop_data.h"

namespace splash {

GlobalTask::Steps GlobalTask::platformSteps(services::SecureStorageService& secureStore, NoticeFetch fetchNotices) {
    // The store is captured by reference, so it must outlive the returned steps.
    return {
        .prepareSecureStore = [&secureStore] { secureStore.init(); },
        .appVersion = [] { return QCoreApplication::applicationVersion(); },
        .startBackgroundWork =
            [fetchNotices = std::move(fetchNotices)] {
                // Has no parent because the check deletes itself after reporting.
                auto* check = new NetworkCheck(NetworkCheck::configuredHost());
                QObject::connect(check, &NetworkCheck::finished, [fetchNotices](NetworkCheck::Outcome outcome) {
                    if (outcome == NetworkCheck::Outcome::connected && fetchNotices) fetchNotices();
                });
                // Started only after connecting: with no connection, start() emits finished before
                // it returns.
                check->start();
            },
    };
}

void GlobalTask::recordFailure(const QString& title, const std::exception_ptr& error) {
    app::ErrorHandler::errorManger(nullptr, error, {.title = title});
}

GlobalTask::GlobalTask(app::UserProvider& users, app::WareProvider& wares, const services::ShopData& data,
                       Steps steps, FailureRecorder record)
    : users_(users), wares_(wares), data_(data), steps_(std::move(steps)), record_(std::move(record)) {}

void GlobalTask::getInitData() {
    guarded("GlobalTask getInitData: secure store", [this] { steps_.prepareSecureStore(); });
    guarded("GlobalTask getInitData: shop record", [this] { loadShop(); });
    guarded("GlobalTask getInitData: app version", [this] { users_.setAppVersion(steps_.appVersion()); });
    guarded("GlobalTask getInitData: network check", [this] { steps_.startBackgroundWork(); });
}

void GlobalTask::loadWares() {
    guarded("GlobalTask getInitData: ware groups", [this] {
        // The ware index is made here, while the splash shows anyway, so that
        // the first page of wares does not wait for it; the groups come from it.
        data_.wares();
        wares_.loadCategories(data_);
    });
}

void GlobalTask::loadShop() {
    auto& shop = data_.shop();
    if (const auto stored = shop.stored()) {
        users_.getData(*stored);
        // The sign-in is restored from a copy whose activeUser comes from signedInNow, which
        // leaves the stored record untouched.
        model::Shop remembered = *stored;
        remembered.activeUser = data_.operators().signedInNow(stored->activeUser);
        users_.restoreSignIn(remembered);
        return;
    }
    // The holder keeps its own defaults, which are the new record's.
    shop.ensureStored();
}

// Catches whatever is thrown, not just std::exception; current_exception() has to be taken inside
// the handler.
void GlobalTask::guarded(const char* title, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        record_(QString::fromLatin1(title), std::current_exception());
    }
}

}  // namespace splash
