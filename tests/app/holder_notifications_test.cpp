/*
 * Runs a table of holder operations and compares the number of change reports with the number each
 * row expects. For each row a fresh set of holders is made over the fixture's shop settings, a
 * counter is attached to each holder, and the operation is run through a common signature that
 * on() builds from a typed call. The operation hands back the holder it belongs to, so the loop
 * can tell the expected reports of that holder from stray ones of the others.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "app/provider/bill_provider.h"
#include "app/provider/filter_provider.h"
#include "app/provider/setting_provider.h"
#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "holder_test_support.h"

using namespace app;

namespace {

// Every holder, made once as start-up does.
struct Holders {
    explicit Holders(services::ShopSettings* shop) : users(shop) {}

    UserProvider users;
    WareProvider wares;
    FilterProvider filter;
    ValueProvider values;
    BillProvider bills;
    SettingProvider settings;

    // The counters are attached to what this list holds, so a holder missing here could report
    // wrongly without the test noticing.
    std::vector<StateHolder*> all() { return {&users, &wares, &filter, &values, &bills, &settings}; }
};

// One row of the table: changes is the count expected from the holder that run returns, while the
// other holders must report nothing.
struct Operation {
    const char* name;
    std::function<StateHolder&(Holders&)> run;  // runs the operation, returns the holder it belongs to
    int changes;
};

const dorv::Map kSnippet{{"id", "public"}, {"value", "a"}, {"isPrivate", 0}};

// Holder is named at each call because it cannot be deduced from a generic lambda passed for a
// std::function.
template <class Holder>
std::function<StateHolder&(Holders&)> on(Holder Holders::*holder, std::function<void(Holder&)> operation) {
    // Takes a pointer to member, not a holder, because the table is built before any Holders
    // exists.
    return [holder, operation](Holders& all) -> StateHolder& {
        operation(all.*holder);
        return all.*holder;
    };
}

}  // namespace

class HolderNotifications : public HolderStore {};

// Pages rebuild on what the holders report: what is shown at once reports,
// what is loaded or sorted while pages build does not.
TEST_F(HolderNotifications, EachOperationReportsExactlyWhenItShould) {
    // Put once, so the rows share one store and whatever a row writes stays for later rows; only
    // the holders are new. Both setInvertSort rows expect 1 from a fresh holder, so the report
    // follows the call, whichever value is given.
    shared_store::putShop(model::Shop());
    const std::vector<Operation> operations{
        {"getData", on<UserProvider>(&Holders::users, [](auto& h) { h.getData(model::Shop()); }), 0},
        {"setFontFromDorv", on<UserProvider>(&Holders::users, [](auto& h) { h.setFontFromDorv(); }), 0},
        {"setAppVersion", on<UserProvider>(&Holders::users, [](auto& h) { h.setAppVersion("1.0"); }), 1},
        {"setUser", on<UserProvider>(&Holders::users, [](auto& h) { h.setUser(std::nullopt); }), 1},
        {"setCurrency", on<UserProvider>(&Holders::users, [](auto& h) { h.setCurrency("EUR"); }), 1},
        {"setFontFamily", on<UserProvider>(&Holders::users, [](auto& h) { h.setFontFamily("Vazirmatn"); }), 1},
        {"setListViewMode", on<UserProvider>(&Holders::users, [](auto& h) { h.setListViewMode("classic"); }), 1},
        {"addDescription", on<UserProvider>(&Holders::users, [](auto& h) { h.addDescription(kSnippet); }), 1},
        {"removeDescription", on<UserProvider>(&Holders::users, [](auto& h) { h.removeDescription(kSnippet); }), 1},
        {"sortDescription", on<UserProvider>(&Holders::users, [](auto& h) { h.sortDescription("public"); }), 0},
        {"loadCategories", on<WareProvider>(&Holders::wares, [](auto& h) { h.loadCategories(storedWares()); }), 0},
        {"loadTags", on<WareProvider>(&Holders::wares, [](auto& h) { h.loadTags(storedWares()); }), 0},
        {"updateSelectedGroup", on<WareProvider>(&Holders::wares, [](auto& h) { h.updateSelectedGroup("A"); }), 1},
        {"addGroup", on<WareProvider>(&Holders::wares, [](auto& h) { h.addGroup("A"); }), 1},
        {"cleanFilterProvider", on<FilterProvider>(&Holders::filter, [](auto& h) { h.cleanFilterProvider(); }), 0},
        {"setInvertSort", on<ValueProvider>(&Holders::values, [](auto& h) { h.setInvertSort(true); }), 1},
        {"setInvertSort unchanged", on<ValueProvider>(&Holders::values, [](auto& h) { h.setInvertSort(false); }), 1},
    };
    for (const auto& op : operations) {
        Holders holders(settings());
        // Each counter's connection holds the counter's address, so the counters live on the heap,
        // where growth of the map cannot move them.
        std::map<const StateHolder*, std::unique_ptr<ChangeCounter>> counters;
        // Attached after construction and before the operation, so reports made while the holders
        // are built do not count.
        for (StateHolder* holder : holders.all()) counters[holder] = std::make_unique<ChangeCounter>(*holder);

        const StateHolder& target = op.run(holders);
        // The owner is recognised by address, which works because run returns a reference into the
        // same Holders.
        for (const auto& [holder, counter] : counters)
            EXPECT_EQ(counter->count(), holder == &target ? op.changes : 0) << op.name;
    }
}
