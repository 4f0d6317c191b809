#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/errors/error_handler.h"
#include "app/preferences/tutorial_preference.h"
#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "app/shell/navigator.h"
#include "model/bill.h"
#include "model/bug.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/notice.h"
#include "model/print_settings.h"
#include "model/payment.h"
#include "model/shop.h"
#include "model/user.h"
#include "model/ware.h"
#include "services/shop_data.h"
#include "support/test_store.h"

// What the tests of a screen stand on: the boxes the pages read, open in a
// fresh folder; the shared holders; a preference file of its own; and a shown
// window whose navigator knows every route of the application (those the test
// registers first, the rest the honest "not built yet" pages).
class ScreenFixture {
    test_store::TempBoxes boxes_;  // first made, last gone: the boxes below live in it

public:
    ScreenFixture();
    ~ScreenFixture();
    ScreenFixture(const ScreenFixture&) = delete;
    ScreenFixture& operator=(const ScreenFixture&) = delete;

    app::TutorialPreference preference() const;
    // Where a test registers its family's routes before `open`.
    app::RouteTable& routes() { return routes_; }
    // A shown window of the given size whose navigator starts at `first`.
    app::Navigator& open(const app::PlainRoute& first, QSize size);

    app::Navigator& navigator() const { return *navigator_; }
    QWidget& window() const { return *window_; }
    // The route of the page on top; none before `open`.
    QString currentRoute() const;

    static model::User anOperator(const std::string& id);
    void addOperator(const std::string& id);
    // Signs in an operator whose user type is refused the given routes.
    void signInDenied(const QStringList& deniedRoutes, const QString& shopName = QStringLiteral("فروشگاه نمونه"));
    void addNotice(const std::string& id, bool seen);

    dorv::Box<model::Shop> shopBox;
    dorv::Box<model::Ware> wareBox;
    dorv::Box<model::User> userBox;
    dorv::Box<model::User> customerBox;
    dorv::Box<model::Notice> noticeBox;
    dorv::Box<model::Bug> bugBox;
    dorv::Box<model::PrintSettings> printSettingsBox;
    dorv::Box<model::Bill> billBox;
    dorv::Box<model::Ledger> ledgerBox;
    dorv::Box<model::NoteDorv> noteBox;
    dorv::Box<model::Payment> expenseBox;

private:
    std::unique_ptr<services::ShopData> data_;  // over the boxes above; made before the holders

public:
    app::UserProvider users;  // writes through the shop settings of data()
    app::WareProvider wares;

    // The boxes by kind and the ware index over the boxes above.
    const services::ShopData& data() const { return *data_; }

private:
    app::RouteTable routes_;
    std::unique_ptr<QWidget> window_;
    std::optional<app::ErrorLog> errors_;  // over the fixture's "bug_db" while the pages live
    app::Navigator* navigator_ = nullptr;
};
