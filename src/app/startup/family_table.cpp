/*
 * Builds the application's route table from one list of screen families. Each entry ties a
 * family's route tuple to a function that picks what the family's registration needs out of
 * AppServices. At start-up those functions run first, and a second pass then puts NotBuiltPage on
 * the routes the table still lacks. That order matters, because the second pass recognises a
 * finished route only by finding it in the table.
 */
#include "family_table.h"

#include <tuple>

#include "app/shell/not_found_page.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/home_screen/home_routes.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/note_screen/note_routes.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/splash_screen/splash_routes.h"
#include "screens/user_screen/user_routes.h"
#include "screens/ware_screen/print_routes.h"
#include "screens/ware_screen/ware_routes.h"

namespace app {

namespace {

// The tuple is a template argument, not a function argument, so each family gets its own plain
// function that Family can hold as a bare pointer. The tuple must therefore be an object with
// static storage.
template <const auto& Routes>
std::vector<QString> namesOf() {
    // The routes in a tuple may differ in type, so they cannot be looped over; the pack expands
    // into one braced list instead, in tuple order. An empty tuple gives an empty vector.
    return std::apply([](const auto&... route) { return std::vector<QString>{route.name()...}; }, Routes);
}

// Works through the same kind of tuple as namesOf, but adds to the table and leaves alone the
// routes it already holds.
template <const auto& Routes>
void pendingOf(RouteTable& table) {
    const auto addOne = [&table](const auto& route) {
        // A page registered earlier wins here.
        if (table.contains(route)) return;
        // The name is copied into the closure because the page is made later, when the route is
        // opened. The parameter pack takes and ignores whatever arguments the route carries, so
        // one lambda fits routes of different types.
        table.add(route, [name = route.name()](const auto&...) { return std::make_unique<NotBuiltPage>(name); });
    };
    // The comma fold calls addOne once per route, from left to right.
    std::apply([&](const auto&... route) { (addOne(route), ...); }, Routes);
}

// Both function pointers come from the same tuple, so the names a family reports and the routes it
// fills cannot drift apart. Leaving registerPages out marks a family whose routes all get the
// placeholder.
template <const auto& Routes>
Family family(const char* name, Family::Register registerPages = nullptr) {
    return {name, registerPages, &namesOf<Routes>, &pendingOf<Routes>};
}

// What each built family takes of the services, for those whose
// registration asks for its own setup.
void splashPages(RouteTable& routes, const AppServices& s) {
    // The lambda below captures this setup by value, so the step keeps its own copy after this
    // function has returned.
    const notice::NoticeSetup notices = notice::startupNoticeSetup(s.data, s.users);
    splash::registerSplashRoutes(
        routes, {.users = s.users,
                 .wares = s.wares,
                 .data = s.data,
                 .steps = splash::GlobalTask::platformSteps(s.secureStore, [notices] { notice::fetchNotices(notices); }),
                 .firstFrame = std::make_shared<splash::FirstFrame>(s.coverDrawn)});
}
void imageEditorPages(RouteTable& routes, const AppServices&) { image_editor::registerImageEditorRoute(routes); }
void homePages(RouteTable& routes, const AppServices& s) { home::registerHomeRoutes(routes, {.users = s.users, .wares = s.wares, .data = s.data, .reminders = s.reminders}); }
void photoPages(RouteTable& routes, const AppServices&) { photo::registerPhotoRoutes(routes); }
void invoicePages(RouteTable& routes, const AppServices& s) { invoice::registerInvoiceRoutes(routes, s.users); }
void warePages(RouteTable& routes, const AppServices& s) {
    // Users and values are passed as addresses, so those services must outlive every use of this
    // setup.
    ware::registerWareRoutes(
        routes, {.groups = s.wares,
                 .data = s.data,
                 .users = &s.users,
                 .values = &s.values,
                 .backups = s.backups,
                 .wares = s.preparedWares});
}
void customerPages(RouteTable& routes, const AppServices& s) {
    customer::registerCustomerRoutes(routes, {.users = s.users, .data = s.data});
}
void printPages(RouteTable& routes, const AppServices& s) {
    // These values are matched by position, not by name: their order must follow the field order
    // of the setup type. The expense and cheque registrations below rely on the same rule.
    print::registerPrintRoutes(routes, {s.data, s.users, &s.values});
}
void expensePages(RouteTable& routes, const AppServices& s) {
    other_expenses::registerOtherExpensesRoutes(routes, {s.data, s.users});
}
void analyticsPages(RouteTable& routes, const AppServices& s) {
    analytics::registerAnalyticsRoutes(routes, {.data = s.data, .users = s.users, .keeper = s.analyticsSeries});
}
void userPages(RouteTable& routes, const AppServices& s) {
    user::registerUserRoutes(routes, user::startupUserSetup(s.users, s.data, s.passwords, s.secureStore));
}
void settingsPages(RouteTable& routes, const AppServices& s) {
    settings::registerSettingsRoutes(routes, {.data = s.data, .users = s.users});
}
void backupPages(RouteTable& routes, const AppServices& s) {
    // The nested drive setup gets the address of the secure store, which must stay alive as long
    // as the setup is used.
    backup::registerBackupRoutes(routes, {.data = s.data,
                                          .users = s.users,
                                          .wares = s.wares,
                                          .drive = {.secureStore = &s.secureStore},
                                          .backups = s.backups});
}
void notePages(RouteTable& routes, const AppServices& s) { note::registerNoteRoutes(routes, {.data = s.data, .users = s.users, .reminders = s.reminders}); }
void billPages(RouteTable& routes, const AppServices& s) {
    bill::registerBillRoutes(routes, {.data = s.data, .users = s.users, .wares = s.preparedWares, .bills = s.preparedBills});
}
void noticePages(RouteTable& routes, const AppServices& s) {
    notice::registerNoticeRoutes(routes, notice::startupNoticeSetup(s.data, s.users));
}
void chequePages(RouteTable& routes, const AppServices& s) { cheque::registerChequeRoutes(routes, {s.data, s.users}); }
void ledgerPages(RouteTable& routes, const AppServices& s) {
    ledger::registerLedgerRoutes(routes,
                                 {.users = s.users, .data = s.data, .filter = s.filter, .wares = s.preparedWares});
}

// One line a family: its routes, and how it registers its pages once built.
std::vector<Family> makeFamilies() {
    // The order here is the order in which families register their pages and later have their gaps
    // filled.
    return {
        family<splash::kSplashRoutes>("splash", splashPages),
        family<image_editor::kImageEditorRoutes>("image_editor", imageEditorPages),
        family<home::kHomeRoutes>("home", homePages),
        family<photo::kPhotoRoutes>("photo", photoPages),
        family<invoice::kInvoiceRoutes>("invoice", invoicePages),
        family<ware::kWareRoutes>("ware", warePages),
        family<customer::kCustomerRoutes>("customer", customerPages),
        family<print::kPrintRoutes>("print", printPages),
        family<other_expenses::kOtherExpensesRoutes>("other_expenses", expensePages),
        family<note::kNoteRoutes>("note", notePages),
        family<bill::kBillRoutes>("bill", billPages),
        family<cheque::kChequeRoutes>("cheque", chequePages),
        family<ledger::kLedgerRoutes>("ledger", ledgerPages),
        family<backup::kBackupRoutes>("backup", backupPages),
        family<user::kUserRoutes>("user", userPages),
        family<settings::kSettingsRoutes>("settings", settingsPages),
        family<notice::kNoticeRoutes>("notice", noticePages),
        family<analytics::kAnalyticsRoutes>("analytics", analyticsPages),
    };
}

}  // namespace

const std::vector<Family>& families() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The language makes this first initialisation safe across
    // threads.
    static const std::vector<Family> table = makeFamilies();
    return table;
}

void registerFamilies(RouteTable& routes, const AppServices& services) {
    // A family with a null registerPages is skipped, and its routes are left for the pass below.
    for (const Family& family : families())
        if (family.registerPages) family.registerPages(routes, services);
    // Has to follow the loop: run earlier, it would find the table without the families' pages and
    // claim their routes for the placeholder.
    registerPendingRoutes(routes);
}

void registerPendingRoutes(RouteTable& routes) {
    // Goes through built families too, since one of them may have registered only some of its
    // routes.
    for (const Family& family : families()) family.addPending(routes);
}

}  // namespace app
