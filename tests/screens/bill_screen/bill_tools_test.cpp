#include <gtest/gtest.h>

#include <QDateTime>

#include "bill_fixtures.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "services/lists/record_scan.h"

using namespace bill_fixtures;
using bill::BillSearch;
using bill::BillTools;
namespace labels = bill::sort_labels;

namespace {

using BillPtr = BillSearch::BillPtr;

model::DateTime day(int y, int m, int d) {
    return model::DateTime{QDateTime(QDate(y, m, d), QTime(12, 0)).toMSecsSinceEpoch() * 1000, false};
}

struct Listed {
    std::string id;
    std::string name;
    std::optional<std::string> lastName;
    std::optional<int64_t> number;
    model::DateTime billDate;
    std::optional<model::DateTime> modified;
    std::optional<model::DateTime> due;
};

std::vector<BillPtr> listed(const std::vector<Listed>& rows) {
    std::vector<BillPtr> out;
    for (const auto& r : rows) {
        auto b = billOf("sale", {}, r.id);
        b.customer->name = r.name, b.customer->lastName = r.lastName;
        b.billNumber = r.number, b.billDate = r.billDate, b.modifiedDate = r.modified, b.dueDate = r.due;
        out.push_back(std::make_shared<const model::Bill>(std::move(b)));
    }
    return out;
}

std::vector<std::string> ids(const std::vector<BillPtr>& bills) {
    std::vector<std::string> out;
    for (const auto& b : bills) out.push_back(*b->billId);
    return out;
}

// a: full record; b: no number, no last name, no dates but the bill date; c and d tie on most keys.
const std::vector<BillPtr>& sample() {
    static const auto bills = listed({
        {"a", "Sara", "Karimi Nia", 124, day(2024, 1, 5), day(2024, 2, 1), day(2024, 6, 1)},
        {"b", "Reza", std::nullopt, std::nullopt, day(2024, 3, 1), std::nullopt, std::nullopt},
        {"c", "علی", "احمدی", 7, day(2023, 5, 1), day(2023, 5, 2), day(2025, 1, 1)},
        {"d", "Mina", "Karimi", 7, day(2023, 5, 1), day(2023, 5, 2), std::nullopt},
    });
    return bills;
}

}  // namespace

TEST(BillSearch, FindsByNameFollowedByLastNameOrByNumber) {
    const struct {
        QString search;
        std::vector<std::string> found;
    } cases[] = {
        {"", {"a", "b", "c", "d"}},
        {"sarakarimi", {"a"}},          // name runs straight into the last name
        {"SARA  KARIMI n", {"a"}},      // any case, blanks dropped on both sides
        {"karimi", {"a", "d"}},
        {"12", {"a"}},                  // part of the number 124
        {"7", {"c", "d"}},
        {"reza", {"b"}},                // no last name: the name alone
        {"علیاحمد", {"c"}},
        {"0", {}},                      // a missing number is not 0
        {"nobody", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(BillTools::filterList(sample(), c.search, QString())), c.found) << c.search.toStdString();
}

TEST(BillSearch, EachLabelSortsWithItsRuleForMissingValues) {
    const struct {
        QString label;
        std::vector<std::string> order;
    } cases[] = {
        {labels::kAlphabet, {"b", "d", "a", "c"}},      // missing last name is the empty text; Latin before Arabic script
        {labels::kNumber, {"a", "c", "d", "b"}},        // highest first, missing as 0, ties keep their order
        {labels::kBillDate, {"b", "a", "c", "d"}},
        {labels::kModifiedDate, {"b", "a", "c", "d"}},  // missing is the present moment
        {labels::kDueDate, {"c", "a", "b", "d"}},       // latest first, undated last in their order
        {"something else", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(BillTools::filterList(sample(), "", c.label)), c.order) << c.label.toStdString();
    EXPECT_EQ(ids(BillTools::filterList(sample(), "karimi", labels::kAlphabet)), (std::vector<std::string>{"d", "a"}));
    // A missing number ties with 0 rather than sorting below it.
    const auto numbered = listed({{"none", "x", {}, std::nullopt, day(2024, 1, 1), {}, {}},
                                  {"zero", "x", {}, 0, day(2024, 1, 1), {}, {}},
                                  {"one", "x", {}, 1, day(2024, 1, 1), {}, {}}});
    EXPECT_EQ(ids(BillTools::filterList(numbered, "", labels::kNumber)), (std::vector<std::string>{"one", "none", "zero"}));
    EXPECT_FALSE(sample()[1]->dueDate);  // sorting left the missing value missing
    EXPECT_FALSE(sample()[1]->modifiedDate);
}

TEST(BillTools, OnlyANegativeSalePriceIsAReturn) {
    const struct {
        std::optional<double> sale;
        bool returned;
    } cases[] = {{-0.01, true}, {-500, true}, {0, false}, {-0.0, false}, {0.01, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        auto l = line("pen", 1);
        l.sale = c.sale ? std::optional<model::Number>(*c.sale) : std::nullopt;
        EXPECT_EQ(BillTools::isReturned(l), c.returned) << (c.sale ? std::to_string(*c.sale) : "none");
    }
}

TEST(BillTools, NextNumberFollowsTheHighest) {
    const auto numbered = [](std::vector<std::optional<int64_t>> numbers) {
        std::vector<BillPtr> out;
        for (auto n : numbers) {
            auto b = billOf("sale", {});
            b.billNumber = n;
            out.push_back(std::make_shared<const model::Bill>(b));
        }
        return out;
    };
    const auto next = [&](std::vector<std::optional<int64_t>> numbers) {
        return BillTools::getBillNumber(lists::scanOf(numbered(std::move(numbers))));
    };
    EXPECT_EQ(next({}), 1);
    EXPECT_EQ(next({3, 7, std::nullopt}), 8);
    EXPECT_EQ(next({std::nullopt}), 1);
    EXPECT_EQ(next({-1, -5}), 1);  // a bill saved without a number (-1) never makes the next one 0
}

TEST(BillTools, CopySharesNothingWithTheBill) {
    EXPECT_FALSE(BillTools::copyToNewBill(nullptr));
    auto original = billOf("cost", {line("pen", 3, "S")});
    model::Payment cash;
    cash.amount = 100, cash.method = "cash";
    original.payments->push_back(cash);
    const auto copy = BillTools::copyToNewBill(&original);
    (*original.purchases)[0].quantity = 9;
    (*original.purchases)[0].wareName = "ink";
    (*original.payments)[0].amount = 1;
    original.customer->name = "X";
    ASSERT_TRUE(copy);
    EXPECT_EQ((*copy->purchases)[0].quantity, model::Number(3));
    EXPECT_EQ((*copy->purchases)[0].wareName, "pen");
    EXPECT_EQ((*copy->payments)[0].amount, model::Number(100));
    EXPECT_EQ(copy->customer->name, "Ali");
    EXPECT_EQ(copy->type, "cost");
    EXPECT_FALSE(copy->isInBox());
}

TEST(BillTools, SaveKeepsWhatTheEditorDoesNotEdit) {
    auto stored = billOf("sale", {line("pen", 1)});
    stored.isDone = true, stored.isChecked = true, stored.discount = 5, stored.inUseId = "device-2";
    model::User clerk;
    clerk.name = "clerk";
    stored.user = clerk;
    const auto payment = [](const std::string& id, model::Number amount, bool done) {
        model::Payment p;
        p.paymentId = id, p.amount = amount, p.method = "cheque", p.isDone = done, p.isChecked = done;
        p.userName = done ? std::optional<std::string>("clerk") : std::nullopt;
        p.type = done ? std::optional<std::string>("sale") : std::nullopt;
        return p;
    };
    stored.payments = {payment("p1", 10, true), payment("0", 20, true), payment("0", 30, false)};

    auto edited = billOf("sale", {line("pen", 2)});
    edited.description = "typed";
    // As the payment dialog hands them back: shown fields only.
    edited.payments = {payment("0", 21, false), payment("p1", 11, false), payment("0", 31, false),
                       payment("new", 40, false)};

    const auto saved = BillTools::withStoredFields(edited, stored);
    EXPECT_EQ(saved.isDone, true);
    EXPECT_EQ(saved.isChecked, true);
    EXPECT_EQ(saved.discount, model::Number(5));
    EXPECT_EQ(saved.inUseId, "device-2");
    EXPECT_EQ(saved.user->name, "clerk");
    EXPECT_EQ(saved.description, "typed");
    EXPECT_EQ((*saved.purchases)[0].quantity, model::Number(2));
    const auto& p = *saved.payments;
    EXPECT_EQ(p[0].isDone, true);   // first "0" pairs with the first stored "0"
    EXPECT_EQ(p[0].amount, model::Number(21));
    EXPECT_EQ(p[1].isDone, true);
    EXPECT_EQ(p[1].userName, "clerk");
    EXPECT_EQ(p[1].type, "sale");
    EXPECT_EQ(p[2].isDone, false);  // second "0" pairs with the second
    EXPECT_EQ(p[3].isDone, false);  // a new payment keeps its own
}

// One search made for a box state answers every keystroke and label as a
// fresh filterList would, however often a label is asked for again.
TEST(BillSearch, APreparedSearchAnswersAsAFreshOne) {
    const BillSearch prepared(sample());
    for (int round = 0; round < 2; ++round)
        for (const QString& label : {labels::kAlphabet, labels::kNumber, labels::kBillDate, labels::kModifiedDate,
                                     labels::kDueDate, QStringLiteral("other")})
            for (const QString& search : {QString(), QStringLiteral("kar"), QStringLiteral("7"), QStringLiteral("zz")})
                EXPECT_EQ(ids(prepared.filter(search, label)), ids(BillTools::filterList(sample(), search, label)))
                    << label.toStdString() << " / " << search.toStdString();
}
