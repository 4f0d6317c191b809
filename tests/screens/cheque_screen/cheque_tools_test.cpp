/*
 * Checks the way from stored bills and book accounts to a searchable list of cheques, and back to
 * the boxes when a cheque is ticked as done. A walk collects the cheques together with their
 * holders, a second form of it drops those an account merely repeats from the bill box, and
 * ChequeSearch filters and sorts the result. ChequeIndex builds the same search again and again
 * while reusing what it prepared for unchanged records, so its tests compare lists and count the
 * records it keeps. The update tests run on real boxes in a temporary folder.
 */
#include "screens/cheque_screen/services/cheque_tools.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "screens/cheque_screen/services/cheque_index.h"
#include "screens/note_screen/reminder_records.h"
#include "services/box_names.h"
#include "support/case_names.h"
#include "support/test_store.h"

namespace {

using namespace reminders;
using cheque::HeldCheque;
namespace ChequeTools = cheque::ChequeTools;
namespace sort_labels = cheque::sort_labels;

// "c1@b1/l1": the cheque's id, its bill and its book account.
std::vector<std::string> describe(const std::vector<HeldCheque>& cheques) {
    // The part for a holder the cheque lacks stays empty: "c3@/l1" is an account's own payment,
    // "c4@b9/l1" one within a bill the account keeps. The payment id must be set, as it is
    // dereferenced.
    std::vector<std::string> out;
    for (const HeldCheque& c : cheques) out.push_back(*c.cheque->paymentId + "@" + std::string(c.billId) + "/" + std::string(c.ledgerId));
    return out;
}

// Overrides on the fixture's cheque just what sorting and searching look at: cheque date, owner
// and delivery date.
model::Payment chequeOf(const std::string& id, std::optional<QDateTime> chequeDate, const std::string& owner,
                        const QDateTime& delivery) {
    model::Payment made = aCheque(id, chequeDate);
    made.ownerName = owner;
    made.deliveryDate = date(delivery);
    return made;
}

TEST(ChequeWalk, BillsFirstThenEachAccountsOwnPaymentsThenItsBillsOnlyCheques) {
    // The card and discount payments sit beside c1 to show that they are passed over.
    model::Payment card = cash("k1");
    card.method = "card";
    model::Payment discount = cash("d1");
    discount.method = "discount";
    const std::vector<cheque::BillPtr> bills{share(bill("b1", std::nullopt, {aCheque("c1", {}), card, discount})),
                                             share(bill("b2", std::nullopt, {cash("m1"), aCheque("c2", {})}))};
    const std::vector<cheque::LedgerPtr> ledgers{
        share(ledger("l1", std::nullopt, {aCheque("c3", {})}, {bill("b9", std::nullopt, {aCheque("c4", {})})}))};
    EXPECT_EQ(describe(ChequeTools::getCheques(bills, ledgers)),
              (std::vector<std::string>{"c1@b1/", "c2@b2/", "c3@/l1", "c4@b9/l1"}));
    // c4 lies in bill b9, but its holder is the account l1, because b9 is stored nowhere but
    // inside that account.
    const auto held = ChequeTools::getCheques(bills, ledgers);
    EXPECT_EQ(held[1].index, 1u);
    EXPECT_TRUE(std::holds_alternative<cheque::LedgerPtr>(held[3].holder));
}

TEST(ChequeWalk, AChequeOfTheBillBoxIsListedOnceThoughAnAccountKeepsACopyOfItsBill) {
    const model::Bill held = bill("b1", std::nullopt, {aCheque("c1", {}), aCheque("c2", {})});
    model::Bill edited = held;
    edited.payments->pop_back();  // the bill box lost c2 since the account kept its copy
    const std::vector<cheque::BillPtr> bills{share(edited)};
    // The account holds c1 twice, as a payment of its own and within the copy of b1, and c2 in the
    // copy alone. The copy's c1 is hidden by the bill box's; the own c1 stays, so an equal cheque
    // id is not enough to hide a cheque, its bill has to match as well.
    const std::vector<cheque::LedgerPtr> ledgers{share(ledger("l1", std::nullopt, {aCheque("c1", {})}, {held}))};
    EXPECT_EQ(describe(ChequeTools::getChequesWithSource(bills, ledgers)),
              (std::vector<std::string>{"c1@b1/", "c1@/l1", "c2@b1/l1"}))
        << "the account's own cheque of the same id and the copy's cheque the bill box lacks stay";

    // Unlike the list, a lookup by cheque id gives a single holder, or nothing for an unknown id.
    // For c1, found in both boxes, that is the bill; c2 is left in the account's copy alone.
    const cheque::ChequeHolders holders(bills, ledgers);
    ASSERT_TRUE(holders.find("c1"));
    EXPECT_TRUE(std::holds_alternative<cheque::BillPtr>(*holders.find("c1"))) << "the bill box wins";
    EXPECT_TRUE(std::holds_alternative<cheque::LedgerPtr>(*holders.find("c2")));
    EXPECT_FALSE(holders.find("nobody"));
}

// One sort label and the ids it should give, in order. GoogleTest finds PrintTo by the argument's
// type and prints the case's name in place of its raw bytes.
struct SortCase {
    std::string name;
    QString label;
    std::vector<std::string> order;    friend void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }
};

class ChequeSorts : public testing::TestWithParam<SortCase> {};

TEST_P(ChequeSorts, OrderByTheLabelAndKeepTheGivenOrderOfTies) {
    // The four cheques are made to tie: b and c share a delivery date, a and c an owner, b and d
    // the lack of a cheque date. A sort that is not stable could swap any of these pairs.
    const std::vector<cheque::BillPtr> bills{share(bill(
        "b1", std::nullopt,
        {chequeOf("a", at(5, 10), "Zahra", at(2, 9)), chequeOf("b", std::nullopt, "ali", at(4, 9)),
         chequeOf("c", at(9, 10), "Zahra", at(4, 9)), chequeOf("d", std::nullopt, "", at(1, 9))}))};
    const cheque::ChequeSearch search(ChequeTools::getChequesWithSource(bills, {}));
    std::vector<std::string> ids;
    for (const HeldCheque* c : search.filter({}, GetParam().label)) ids.push_back(*c->cheque->paymentId);
    EXPECT_EQ(ids, GetParam().order);
}

// Dates run from the latest to the earliest: deliveries on day 4 (b, c), day 2 (a), day 1 (d), and
// cheque dates on day 9 (c) before day 5 (a). An unknown label leaves the given order alone.
INSTANTIATE_TEST_SUITE_P(
    Labels, ChequeSorts,
    testing::Values(SortCase{"delivery_date", sort_labels::kDeliveryDate, {"b", "c", "a", "d"}},
                    // undated last, in given order
                    SortCase{"cheque_date", sort_labels::kChequeDate, {"c", "a", "b", "d"}},
                    // code units: "" < "Z" < "a"
                    SortCase{"alphabet", sort_labels::kAlphabet, {"d", "a", "c", "b"}},
                    SortCase{"unknown_label", QStringLiteral("other"), {"a", "b", "c", "d"}}),
    case_names::ByName());

// A search text and the ids it should find.
struct SearchCase {
    std::string name;
    QString search;
    std::vector<std::string> found;
    friend void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }
};

class ChequeSearching : public testing::TestWithParam<SearchCase> {};

TEST_P(ChequeSearching, NameNickNameAndOwnerButNeverTheLastName) {
    // Each searched field of c1 gets a text of its own, so a match tells which field was read.
    // Both cheques have the same delivery date, hence the sort below keeps them in the given
    // order.
    model::Bill held = bill("b1", std::nullopt, {chequeOf("c1", {}, "Hasan Karimi", at(1, 9))});
    held.customer->name = "Ali Reza";
    held.customer->nickName = "Haji";
    held.customer->lastName = "Ahmadi";
    model::Bill other = bill("b2", std::nullopt, {chequeOf("c2", {}, "", at(1, 9))});
    // With no nick name at all, c2 also shows that the search copes with a missing field; its name
    // stays the fixture's.
    other.customer->nickName.reset();
    const cheque::ChequeSearch search(ChequeTools::getChequesWithSource({share(held), share(other)}, {}));
    std::vector<std::string> ids;
    for (const HeldCheque* c : search.filter(GetParam().search, sort_labels::kDeliveryDate))
        ids.push_back(*c->cheque->paymentId);
    EXPECT_EQ(ids, GetParam().found);
}

// "alire" runs across the blank in "Ali Reza", so blanks are left out of the comparison; "san kar"
// shows that a blank typed into the search does no harm either.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChequeSearching,
    testing::Values(SearchCase{"empty keeps all", "", {"c1", "c2"}},
                    SearchCase{"name without blanks and case", QStringLiteral("alire"), {"c1"}},
                    SearchCase{"nick name", QStringLiteral("HAJI"), {"c1"}},
                    SearchCase{"owner with a blank", QStringLiteral("san kar"), {"c1"}},
                    SearchCase{"last name alone finds nothing", QStringLiteral("ahmadi"), {}},
                    SearchCase{"persian name of the fixture", QStringLiteral("علی"), {"c2"}}),
    case_names::ByName());

TEST(ChequeTexts, RowsAndDetailsShowTheOwnerOrTheCounterPartyAndTheDates) {
    // With neither owner nor cheque date, the title takes the counter-party's name and the date
    // label says it is unknown. The amount 1234567 comes out in Persian digits, grouped by threes.
    model::Payment noOwner = chequeOf("c1", std::nullopt, "", at(1, 9));
    noOwner.amount = 1234567;
    const auto bills = std::vector<cheque::BillPtr>{share(bill("b1", std::nullopt, {noOwner}))};
    const HeldCheque held = ChequeTools::getChequesWithSource(bills, {}).front();
    const cheque::ChequeRowTexts row = ChequeTools::rowTexts(held);
    EXPECT_EQ(row.title, QStringLiteral("صاحب چک: علی رضایی"));
    EXPECT_EQ(row.subtitle, QStringLiteral("طرف حساب: علی رضایی"));
    EXPECT_EQ(row.dateLabel, QStringLiteral("تاریخ چک:نامشخص"));
    EXPECT_EQ(row.amount, QStringLiteral("۱,۲۳۴,۵۶۷"));

    // The same cheque date, 5 March 2024, is written in two ways: 1402/12/15 in digits on the row,
    // and with the month's name in the details.
    const auto dated = std::vector<cheque::BillPtr>{share(bill("b1", std::nullopt, {aCheque("c1", at(5, 10))}))};
    const HeldCheque withDate = ChequeTools::getChequesWithSource(dated, {}).front();
    EXPECT_EQ(ChequeTools::rowTexts(withDate).dateLabel, QStringLiteral("تاریخ چک:۱۴۰۲/۱۲/۱۵"));
    const auto rows = ChequeTools::infoRows(withDate);
    // Fatal, since rows up to index 7 are read next.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0], qMakePair(QStringLiteral("طرف حساب"), QStringLiteral("علی رضایی")));
    EXPECT_EQ(rows[6], qMakePair(QStringLiteral("تاریخ ثبت"), QStringLiteral("۱۱ اسفند  ۱۴۰۲")));
    EXPECT_EQ(rows[7], qMakePair(QStringLiteral("تاریخ چک"), QStringLiteral("۱۵ اسفند  ۱۴۰۲")));
}

// "c1@b1/l1" of each cheque a search lists, in its given order.
std::vector<std::string> listed(const cheque::ChequeSearch& search) {
    // Empty search text keeps every cheque, and the empty label sorts by nothing, so the list
    // shows the order in which the search was built.
    std::vector<std::string> out;
    for (const HeldCheque* c : search.filter({}, {})) out.push_back(*c->cheque->paymentId + "@" + std::string(c->billId) + "/" + std::string(c->ledgerId));
    return out;
}

TEST(ChequeIndexTest, ARebuildFollowsChangedAndRemovedRecordsAndTheCopiesTheyHide) {
    // The same bill goes into the bill box and into the account, so at first the account's two
    // cheques are both hidden.
    const model::Bill kept = bill("b1", std::nullopt, {aCheque("c1", {}), aCheque("c2", {})});
    std::vector<cheque::BillPtr> bills{share(kept), share(bill("b2", std::nullopt, {aCheque("c3", {})}))};
    const std::vector<cheque::LedgerPtr> ledgers{share(ledger("l1", std::nullopt, {}, {kept}))};
    cheque::ChequeIndex index;
    const cheque::ChequeSearch first = index.rebuild(bills, ledgers);
    EXPECT_EQ(listed(first), (std::vector<std::string>{"c1@b1/", "c2@b1/", "c3@b2/"}));

    // b1 is stored anew without c2, so the account's copy of c2 shows; b2 goes.
    model::Bill edited = kept;
    edited.payments->pop_back();
    bills = {share(edited)};
    EXPECT_EQ(listed(index.rebuild(bills, ledgers)), (std::vector<std::string>{"c1@b1/", "c2@b1/l1"}));
    // The two are the new b1 and the account l1; the old b1 and b2 no longer count.
    EXPECT_EQ(index.preparedRecords(), 2u) << "the records no longer listed are let go";
    EXPECT_EQ(listed(first), (std::vector<std::string>{"c1@b1/", "c2@b1/", "c3@b2/"}))
        << "a search made before stays whole";
}

// A rebuild takes over what it prepared for records met in the same place
// as before: whatever the saves did to the lists in between, it lists what a
// new index lists, and lets go of every record no longer listed.
TEST(ChequeIndexTest, ARebuildAfterAnyChangeListsWhatANewIndexLists) {
    // The fixed seed makes the run of changes repeatable.
    std::mt19937 random(7);
    // Bill n gets n % 3 cheques, so some bills have none: b3 has none, b4 has b4c0, b5 has b5c0
    // and b5c1. The same n gives equal content each time but a new record, which is what lets an
    // account's copy repeat a bill of the box.
    const auto aBill = [](int n) {
        const std::string id = "b" + std::to_string(n);
        std::vector<model::Payment> cheques;
        for (int c = 0; c < n % 3; ++c) cheques.push_back(aCheque(id + "c" + std::to_string(c), at(5, 9)));
        return bill(id, std::nullopt, cheques);
    };
    std::vector<cheque::BillPtr> bills;
    std::vector<cheque::LedgerPtr> ledgers;
    int next = 0;
    for (int n = 0; n < 20; ++n) bills.push_back(share(aBill(next++)));
    // An account keeps a copy of a bill of the bill box, with the bill's cheques.
    const auto anAccount = [&](int n) {
        // An odd account keeps a copy of the bill with its own number, an even one of the next, so
        // accounts 4 and 5 both keep b5. That covers one bill copied by several accounts, as well
        // as copies of bills the box has lost or not yet gained.
        return ledger("l" + std::to_string(n), std::nullopt, {aCheque("own" + std::to_string(n), {})},
                      {aBill(n % 2 ? n : n + 1)});
    };
    cheque::ChequeIndex index;
    for (int step = 0; step < 300; ++step) {
        // Every fourth step changes the accounts and the others change the bills, so both lists
        // move between rebuilds of the one index.
        if (step % 4 == 3) changeOne(ledgers, random, next, anAccount);
        else changeOne(bills, random, next, aBill);
        // The reference is a new index at each step, which has nothing to carry over. The
        // long-lived index must agree after each change; the first difference ends the test,
        // before later steps pile up on it.
        const std::vector<std::string> expected = listed(cheque::ChequeIndex().rebuild(bills, ledgers));
        ASSERT_EQ(listed(index.rebuild(bills, ledgers)), expected) << "step " << step;
        // Gathers the addresses of the listed records that hold a cheque. Being a set, it counts a
        // record once, and comparing its size with the index shows records kept for too long as
        // well as ones missed.
        std::set<const void*> holding;
        for (const auto& bill : bills)
            if (!ChequeTools::chequesOf(bill).empty()) holding.insert(bill.get());
        for (const auto& ledger : ledgers)
            if (!ChequeTools::chequesOf(ledger).empty()) holding.insert(ledger.get());
        ASSERT_EQ(index.preparedRecords(), holding.size()) << "step " << step;
    }
}

// Only records that hold cheques are prepared; a bill stored anew in its
// place is read again, whether it gains its first cheque or loses its last.
TEST(ChequeIndexTest, ABillGainingAndLosingItsChequeInItsPlaceIsReadAgain) {
    std::vector<cheque::BillPtr> bills{share(bill("b1", std::nullopt, {cash("m1")})),
                                       share(bill("b2", std::nullopt, {cash("m2")})),
                                       share(bill("b3", std::nullopt, {aCheque("c3", {})}))};
    // b1 and b2 hold cash alone, so b3 is the one record prepared.
    cheque::ChequeIndex index;
    EXPECT_EQ(listed(index.rebuild(bills, {})), (std::vector<std::string>{"c3@b3/"}));
    EXPECT_EQ(index.preparedRecords(), 1u);
    // The new record takes the same place under the same id and the list keeps its length, so
    // neither place nor id nor length tells the rebuild that anything changed; the record itself
    // does.
    bills[1] = share(bill("b2", std::nullopt, {cash("m2"), aCheque("c2", {})}));
    EXPECT_EQ(listed(index.rebuild(bills, {})), (std::vector<std::string>{"c2@b2/", "c3@b3/"}));
    EXPECT_EQ(index.preparedRecords(), 2u);
    bills[1] = share(bill("b2", std::nullopt, {cash("m2")}));
    EXPECT_EQ(listed(index.rebuild(bills, {})), (std::vector<std::string>{"c3@b3/"}));
    EXPECT_EQ(index.preparedRecords(), 1u) << "the bill that lost its cheque is let go";
}

// Names are folded at the first search; a record prepared after it is found too.
TEST(ChequeIndexTest, ASearchFindsNamesOfRecordsPreparedBeforeAndAfterTheFirstSearch) {
    // This local hides the fixture's function of the same name for the rest of the test.
    const QDateTime at(QDate(2024, 3, 1), QTime(9, 0));
    std::vector<cheque::BillPtr> bills{share(bill("b1", std::nullopt, {chequeOf("c1", {}, "Sara", at)}))};
    cheque::ChequeIndex index;
    // Searching here makes the index meet b2 later, after names have already been folded once. If
    // b2 were left without folded names, the next search would miss it.
    EXPECT_EQ(index.rebuild(bills, {}).filter(QStringLiteral("sara"), {}).size(), 1u);
    bills.push_back(share(bill("b2", std::nullopt, {chequeOf("c2", {}, "Sarah", at)})));
    const cheque::ChequeSearch next = index.rebuild(bills, {});
    // "sara" is also part of "Sarah", so both owners match, while "sarah" fits the second alone.
    EXPECT_EQ(next.filter(QStringLiteral("sara"), {}).size(), 2u);
    EXPECT_EQ(next.filter(QStringLiteral("sarah"), {}).size(), 1u);
}

// The boxes a cheque's done flag is written into.
class ChequeUpdate : public testing::Test {
protected:
    // Members are built in the order they are declared, and the folder must come first because
    // both boxes are opened through it. What a test puts into a box is then read back through
    // `boxes`.
    test_store::TempBoxes folder;
    dorv::Box<model::Bill> billBox = folder.open<model::Bill>(services::box_names::kBills);
    dorv::Box<model::Ledger> ledgerBox = folder.open<model::Ledger>(services::box_names::kLedgers);
    services::Boxes boxes{dorv::Dorv()};

    // Reads the boxes anew at each call, so a test has to store its records first. Within the
    // fixture's tests this name hides the free function that takes a search.
    std::vector<HeldCheque> listed() const {
        return ChequeTools::getChequesWithSource(boxes.box(services::kBillBox).values(),
                                                 boxes.box(services::kLedgerBox).values());
    }
};

TEST_F(ChequeUpdate, ABillsChequeWithoutCopiesWritesOnlyTheBill) {
    billBox.put("b1", share(bill("b1", std::nullopt, {aCheque("c1", {})})));
    ledgerBox.put("l1", share(ledger("l1", std::nullopt, {cash("m1")})));
    // Keeps the stored record itself; the check at the end compares pointers, so even a write of
    // equal content would show.
    const auto ledgerBefore = ledgerBox.get("l1");
    ChequeTools::updateCheque(boxes, listed().front(), true);
    EXPECT_TRUE(*billBox.get("b1")->payments->at(0).isDone);
    EXPECT_EQ(ledgerBox.get("l1"), ledgerBefore) << "the book-account box is not written";
}

TEST_F(ChequeUpdate, AnAccountsOwnChequeIsWrittenInTheAccount) {
    // The cash payment comes first so that the flag has to land on payment 1, not on the first
    // one.
    ledgerBox.put("l1", share(ledger("l1", std::nullopt, {cash("m1"), aCheque("c1", {})})));
    ChequeTools::updateCheque(boxes, listed().front(), true);
    EXPECT_TRUE(*ledgerBox.get("l1")->payments->at(1).isDone);
}

TEST_F(ChequeUpdate, AChequeNoLongerStoredIsReportedAndNothingChanges) {
    billBox.put("b1", share(bill("b1", std::nullopt, {aCheque("c1", {})})));
    const HeldCheque held = listed().front();
    // The bill is still there and still has a payment at place 0, but that is now cash. An update
    // going by bill and place alone would tick the wrong payment; it has to throw and leave the
    // flag unset.
    billBox.put("b1", share(bill("b1", std::nullopt, {cash("m1")})));
    EXPECT_THROW(ChequeTools::updateCheque(boxes, held, true), std::runtime_error);
    EXPECT_FALSE(billBox.get("b1")->payments->at(0).isDone.value_or(false));
}

}  // namespace

// Records stored anew all at once (a restore): the rebuild that replaces the
// search lets go of every record it replaced, once that search is gone.
TEST(ChequeIndexTest, ARebuildOverRecordsAllStoredAnewLetsGoOfTheReplacedOnes) {
    // Each call makes new records with the same ids and content, as a restore would.
    const auto bills = [](const std::string& prefix) {
        std::vector<cheque::BillPtr> out;
        for (int n = 0; n < 5; ++n)
            out.push_back(share(bill(prefix + std::to_string(n), std::nullopt, {aCheque("c" + std::to_string(n), {})})));
        return out;
    };
    const std::vector<cheque::BillPtr> before = bills("b");
    const std::vector<cheque::LedgerPtr> ledgers{share(ledger("l1", std::nullopt, {aCheque("own", {})}))};
    cheque::ChequeIndex index;
    // Optional, so that the old search can be replaced by assignment and its hold on the old
    // records ends there.
    std::optional<cheque::ChequeSearch> search = index.rebuild(before, ledgers);
    const std::vector<cheque::BillPtr> now = bills("b");
    // The search being replaced is handed to the rebuild and is still alive while the rebuild
    // runs; it goes when the result is assigned over it.
    search = index.rebuild(now, ledgers, *search);
    // Five bills with one cheque each and the account's own make six, and each comes from a record
    // of its own, hence six prepared records too.
    EXPECT_EQ(listed(*search).size(), 6u);
    // A count of 1 means that `before` is the last owner. The loop takes references, since a
    // copied pointer would raise the count to 2.
    for (const auto& bill : before) EXPECT_EQ(bill.use_count(), 1);
    EXPECT_EQ(index.preparedRecords(), 6u);
}
