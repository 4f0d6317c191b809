#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "app/errors/failure_cause.h"
#include "app/l10n/app_localizations.h"
#include "ledger_fixtures.h"
#include "screens/bill_screen/services/bill_saver.h"
#include "screens/bill_screen/stock_store.h"
#include "screens/ledger_screen/services/ledger_saver.h"

using namespace ledger_fixtures;
using model::Number;

namespace {

// The stock of each ware and the quantity of pens each stored record sells.
struct ShopState {
    std::map<std::string, Number> stock;
    std::map<std::string, Number> sold;
    bool operator==(const ShopState&) const = default;
};

void PrintTo(const ShopState& state, std::ostream* out) {
    for (const auto* part : {&state.stock, &state.sold})
        for (const auto& [name, n] : *part) *out << name << "=" << n.toDouble() << " ";
}

class FullDiskSaves : public StockStoreTest<ledger::LedgerBoxes> {
protected:
    ShopState held() const {
        ShopState state;
        for (const auto& [key, ware] : boxes_.wares.entries()) state.stock[key.toString()] = *ware->quantity;
        for (const auto& [key, bill] : boxes_.bills.entries()) state.sold["bill " + key.toString()] = pens(*bill->purchases);
        for (const auto& [key, ledger] : boxes_.ledgers.entries())
            state.sold["account " + key.toString()] = pens(*ledger->purchases);
        return state;
    }

    // Closes the three boxes and opens them again from their files.
    void reopen() {
        const std::string dir = folder_.path().toStdString();
        for (auto* box : {&root_.box<model::Ware>("ware_db").impl(), &root_.box<model::Bill>("bill_db").impl(),
                          &root_.box<model::Ledger>("credit_db").impl()})
            box->close();
        root_.openBox<model::Ware>("ware_db", dir);
        root_.openBox<model::Bill>("bill_db", dir);
        root_.openBox<model::Ledger>("credit_db", dir);
        boxes_ = ledger::LedgerBoxes::of(services::Boxes(root_));
    }

    // Every pen the shop had is on the shelf or in a stored record's lines.
    void expectEveryPenAccountedFor(const ShopState& state) const {
        Number sold(0);
        for (const auto& [record, pens] : state.sold) sold = sold + pens;
        EXPECT_EQ(state.stock.at("pen") + sold, Number(10));
    }

    // A new bill or account (alternately), or an edit of one stored before.
    void save(int i) {
        const std::string id = "r" + std::to_string(i % 3 == 2 ? i - 2 : i);
        const auto lines = std::vector{line("pen", Number(1 + i % 4)), line("ink", 2)};
        if (i % 2 == 0) {
            bill::BillSaver(bill::BillBoxes::of(services::Boxes(root_))).save(billOf("sale", lines, id), storedBill(id));
        } else {
            ledger::LedgerSaver(boxes_).save(account("customer", lines, id), storedAccount(id));
        }
    }

private:
    static Number pens(const std::vector<model::Purchase>& lines) {
        Number n(0);
        for (const auto& l : lines)
            if (l.wareName == "pen") n = n + *l.quantity;
        return n;
    }
    std::optional<model::Bill> storedBill(const std::string& id) const {
        const auto stored = boxes_.bills.get(id);
        return stored ? std::optional(*stored) : std::nullopt;
    }
    std::optional<model::Ledger> storedAccount(const std::string& id) const {
        const auto stored = boxes_.ledgers.get(id);
        return stored ? std::optional(*stored) : std::nullopt;
    }
};

// Bills and book accounts are saved and edited on a disk with less and less
// room, from a little more than a save takes down to none. A save that fails
// for room leaves every ware and record as they were, in memory and in the
// files; its failure names the full disk in the user's words; and once room
// is freed, saving works again.
TEST_F(FullDiskSaves, ASaveThatFailsForRoomMovesNoStock) {
    int saved = 0;
    int failed = 0;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        fs_.limitRoom((59 - i) * 29);
        const ShopState before = held();
        try {
            save(i);
            ++saved;
        } catch (...) {
            ++failed;
            const auto error = std::current_exception();
            EXPECT_TRUE(app::isDiskFull(error));
            EXPECT_EQ(app::failureCauseMessage(error, app::LeftUndone::nothingStored),
                      app::AppLocalizations::current().diskFullNothingStored());
            EXPECT_EQ(held(), before);
        }
        expectEveryPenAccountedFor(held());
        if (i % 10 == 9) {
            const ShopState inMemory = held();
            reopen();
            EXPECT_EQ(held(), inMemory);
        }
    }
    EXPECT_GT(saved, 0);
    EXPECT_GT(failed, 0);

    fs_.unlimitRoom();
    const ShopState before = held();
    save(1000);
    EXPECT_NE(held(), before);
    reopen();
    expectEveryPenAccountedFor(held());
}

}  // namespace
