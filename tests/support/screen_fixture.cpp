/*
 * Sets up and takes down the surroundings of a screen test. The constructor opens the boxes in a
 * temporary folder and puts the shared data and holders over them; open() then builds the window
 * and its navigator. Sign-in, operators and notices are written as records through the same store
 * the pages read. Teardown order matters: window first, then the error log, and the boxes last as
 * the members are destroyed.
 */
#include "screen_fixture.h"

#include <QApplication>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/shell/role_check.h"
#include "app/startup/family_table.h"
#include "dorv/dorv_impl.h"
#include "services/box_names.h"
#include "support/shared_store.h"

namespace names = services::box_names;

// Members are initialised in the order the header declares them, so the boxes are open before
// ShopData is made and ShopData exists before `users` takes its shop. The lambda asks for
// operators at each call, so one added later counts.
ScreenFixture::ScreenFixture()
    : shopBox(boxes_.open<model::Shop>(names::kShop)),
      wareBox(boxes_.open<model::Ware>(names::kWares)),
      userBox(boxes_.open<model::User>(names::kUsers)),
      customerBox(boxes_.open<model::User>(names::kCustomers)),
      noticeBox(boxes_.open<model::Notice>(names::kNotices)),
      bugBox(boxes_.open<model::Bug>(names::kBugs)),
      printSettingsBox(boxes_.open<model::PrintSettings>(names::kPrintSettings)),
      billBox(boxes_.open<model::Bill>(names::kBills)),
      ledgerBox(boxes_.open<model::Ledger>(names::kLedgers)),
      noteBox(boxes_.open<model::NoteDorv>(names::kNotes)),
      expenseBox(boxes_.open<model::Payment>(names::kExpenses)),
      data_(std::make_unique<services::ShopData>(dorv::Dorv())),
      users(&data_->shop(), [this] { return data_->operators().any(); }) {
    errors_.emplace(data_->boxes().box(services::kBugBox));
}

// The pages go before their boxes close.
ScreenFixture::~ScreenFixture() {
    window_.reset();
    // Handles events still posted after the pages have gone, while the error log and the boxes are
    // there.
    QApplication::processEvents();
    errors_.reset();
}

app::TutorialPreference ScreenFixture::preference() const {
    // Each call makes a new object over the same file in the temporary folder.
    return app::TutorialPreference(boxes_.path("preferences.ini"));
}

app::Navigator& ScreenFixture::open(const app::PlainRoute& first, QSize size) {
    app::registerPendingRoutes(routes_);
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The window owns the navigator as its Qt parent; navigator_ only points to it and is valid as
    // long as the window lives.
    navigator_ = new app::Navigator(routes_, window_.get());
    // Set before the first push, so that the guard is in place for the starting page too.
    app::guardRoutes(*navigator_, users);
    layout->addWidget(navigator_);
    window_->resize(size);
    navigator_->push(first);
    window_->show();
    QApplication::processEvents();
    return *navigator_;
}

QString ScreenFixture::currentRoute() const {
    // Empty also when the navigator has no page.
    return navigator_ && navigator_->currentPage() ? navigator_->currentPage()->routeName() : QString();
}

model::User ScreenFixture::anOperator(const std::string& id) {
    model::User user = model::User::getDefaultUser();
    user.name = "مریم";
    user.userName = "maryam";
    user.userType = "admin";
    user.userId = id;
    return user;
}

void ScreenFixture::addOperator(const std::string& id) {
    userBox.put(id, std::make_shared<const model::User>(anOperator(id)));
}

void ScreenFixture::signInDenied(const QStringList& deniedRoutes, const QString& shopName) {
    // Kept as the user types page keeps them: a list of texts.
    dorv::StringList routes;
    for (const QString& route : deniedRoutes) routes.push_back(route.toStdString());
    model::Shop shop;
    shop.shopName = shopName.toStdString();
    // The type's name must match seller.userType below, as that text is what ties the seller to
    // the denied routes.
    shop.userTypes = std::vector<dorv::Map>{dorv::Map{{"name", dorv::Value("فروشنده")}, {"routes", dorv::Value(routes)}}};
    model::User seller = model::User::getDefaultUser();
    seller.name = "سارا";
    seller.lastName = "احمدی";
    seller.userType = "فروشنده";
    seller.userId = "op-1";
    shop.activeUser = seller;
    // The shop is stored with its activeUser already set, and the same shop is then handed to the
    // holder. The seller gets no record in userBox.
    shared_store::putShop(shop);
    users.getData(shop);
    users.restoreSignIn(shop);
}

void ScreenFixture::addNotice(const std::string& id, bool seen) {
    model::Notice notice;
    notice.noticeId = id;
    notice.title = "notice";
    notice.seen = seen;
    noticeBox.put(id, std::make_shared<const model::Notice>(notice));
}
