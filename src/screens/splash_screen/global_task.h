#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace app {
class UserProvider;
class WareProvider;
}  // namespace app

namespace services {
class SecureStorageService;
class ShopData;
}

namespace splash {

// Fetches the notices; started only after a successful network check.
using NoticeFetch = std::function<void()>;

// Loads what the pages expect to find in the shared holders before the first
// of them opens: the secure store, the shop record (made at key 0 on the
// first start) and the program's version, then starts the network check in
// the background; and, apart, the ware index with the ware groups. A step
// that fails is recorded and the load goes on with defaults, so start-up
// never stays on the splash.
class GlobalTask {
public:
    // The steps that reach outside the store, replaceable in tests.
    struct Steps {
        std::function<void()> prepareSecureStore;
        std::function<QString()> appVersion;
        // Returns at once; whatever it starts runs in the background.
        std::function<void()> startBackgroundWork;
    };
    using FailureRecorder = std::function<void(const QString& title, const std::exception_ptr& error)>;

    // The program's secure store opened on the platform's credential store,
    // the application's version, and a network check that fetches the
    // notices when the machine is online.
    static Steps platformSteps(services::SecureStorageService& secureStore, NoticeFetch fetchNotices = {});
    // Hands the failure to the error recorder.
    static void recordFailure(const QString& title, const std::exception_ptr& error);

    GlobalTask(app::UserProvider& users, app::WareProvider& wares, const services::ShopData& data, Steps steps,
               FailureRecorder record = &GlobalTask::recordFailure);

    void getInitData();
    // The ware index and the groups read from it. On a large shop this is the
    // load's longest step by far, and it needs nothing outside the store.
    void loadWares();

private:
    void loadShop();
    void guarded(const char* title, const std::function<void()>& step);

    app::UserProvider& users_;
    app::WareProvider& wares_;
    const services::ShopData& data_;
    Steps steps_;
    FailureRecorder record_;
};

}  // namespace splash
