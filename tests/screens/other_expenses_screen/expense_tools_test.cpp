/*
 * Checks the ExpenseTools functions behind the expense list and its editor: searching, sorting,
 * the type an editor starts with, and turning typed text into a record to save. Searching and
 * saving run as tables of named cases, the rest as single tests. Entries are built by entry(), and
 * list results are reduced to their ids, so an expectation states both which rows are found and in
 * which order.
 */
#include "screens/other_expenses_screen/services/expense_tools.h"

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "support/case_names.h"

namespace {

using namespace other_expenses;

// Nine o'clock local time on the given day of March 2024, so entries of the same day carry equal
// dates.
model::DateTime on(int day) { return model::DateTime::fromMillis(QDateTime(QDate(2024, 3, day), QTime(9, 0)).toMSecsSinceEpoch(), false); }

// The type is left unset, which the StartTypes test relies on.
ExpensePtr entry(const std::string& id, model::Number amount, std::optional<std::string> description,
                 std::optional<int> day = std::nullopt) {
    model::Payment payment;
    payment.paymentId = id;
    payment.method = "other";
    payment.amount = amount;
    payment.description = std::move(description);
    // Cleared explicitly, so a missing day means no date whatever a new Payment starts with.
    if (day) payment.deliveryDate = on(*day);
    else payment.deliveryDate.reset();
    return std::make_shared<const model::Payment>(std::move(payment));
}

std::vector<std::string> ids(const std::vector<ExpensePtr>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(*e->paymentId);
    return out;
}

// The amounts mix reals with one whole number (b), because the search works on the printed form:
// 250.0 prints a decimal part, 2500 does not. The order a to d is also the order expected when
// nothing is sorted.
const std::vector<ExpensePtr> kEntries{entry("a", 250.0, "اجاره مغازه", 3), entry("b", int64_t{2500}, "قبض ۳۰۰", 5),
                                       entry("c", 7.5, "Taxi Fare", 1), entry("d", 12.0, std::nullopt, 4)};

struct SearchCase {
    std::string name;
    // No value means nothing was searched yet, an empty string that the search was cleared; both
    // must list everything.
    std::optional<QString> search;
    std::vector<std::string> found;
    // GoogleTest calls this to print a failing parameter, so the report shows the case's name
    // instead of raw bytes.
    friend void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }
};

class ExpenseSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(ExpenseSearch, FindsInTheAmountAsItPrintsAndInTheDescription) {
    const SearchCase& c = GetParam();
    // This sort label leaves the rows in the order given, so the expected ids follow kEntries.
    EXPECT_EQ(ids(ExpenseTools::filterList(ExpenseTools::searchable(kEntries), c.search, ExpenseTools::kModifiedSort)),
              c.found);
}

// The search matches parts of the text: 250 is found in 250.0 and in 2500, and .0 in 250.0 and
// 12.0 but not in 2500 or 7.5. Digits match across scripts in both directions: Persian ones find
// the amounts, and Latin 300 finds the Persian number in b's description.
INSTANTIATE_TEST_SUITE_P(
    Expenses, ExpenseSearch,
    testing::Values(SearchCase{"no search yet", std::nullopt, {"a", "b", "c", "d"}},
                    SearchCase{"cleared search", QString(), {"a", "b", "c", "d"}},
                    SearchCase{"whole digits of a real amount", QStringLiteral("250"), {"a", "b"}},
                    SearchCase{"the decimal part of a real", QStringLiteral(".0"), {"a", "d"}},
                    SearchCase{"a whole amount prints no decimals", QStringLiteral("2500.0"), {}},
                    SearchCase{"Persian digits find amounts", QStringLiteral("۲۵۰"), {"a", "b"}},
                    SearchCase{"Persian digits in a description", QStringLiteral("300"), {"b"}},
                    SearchCase{"case and blanks are ignored", QStringLiteral("taxi  fare"), {"c"}},
                    SearchCase{"description words", QStringLiteral("اجاره"), {"a"}}),
    case_names::ByName{});

TEST(ExpenseSort, RegisteredNewestFirstWithMissingDatesAsNowAndTheOtherLabelKeepsKeyOrder) {
    auto all = kEntries;
    all.push_back(entry("e", 1, "", std::nullopt));
    all.push_back(entry("f", 1, "", 5));
    const auto rows = ExpenseTools::searchable(all);
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0));
    // With now at 10 March the undated e counts as newest. Then b and f share 5 March and keep
    // their given order, followed by d (4), a (3) and c (1).
    EXPECT_EQ(ids(ExpenseTools::filterList(rows, std::nullopt, ExpenseTools::kRegisteredSort, now)),
              (std::vector<std::string>{"e", "b", "f", "d", "a", "c"}));
    EXPECT_EQ(ids(ExpenseTools::filterList(rows, std::nullopt, ExpenseTools::kModifiedSort, now)),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST(ExpenseDialog, StartTypes) {
    EXPECT_EQ(ExpenseTools::startType(nullptr), ExpenseTools::kCost) << "a new entry is an expense";
    EXPECT_EQ(ExpenseTools::startType(kEntries[0].get()), ExpenseTools::kCost) << "an entry without a type";
    model::Payment income = *kEntries[0];
    income.type = "sale";
    EXPECT_EQ(ExpenseTools::startType(&income), ExpenseTools::kSale);
}

struct SaveCase {
    std::string name;
    std::optional<model::Number> stored;  // none: a new entry
    QString typed;                        // the amount field's text on save
    model::Number saved;
    friend void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }
};

class ExpenseSave : public testing::TestWithParam<SaveCase> {};

TEST_P(ExpenseSave, KeepsAnAmountThatWasNotEdited) {
    const SaveCase& c = GetParam();
    std::optional<model::Payment> stored;
    if (c.stored) stored = *entry("x", *c.stored, "old", 1);
    // The text the field showed on opening; comparing it with the typed text tells whether the
    // amount was edited. A new entry opens empty.
    const QString opened = stored ? ExpenseTools::amountFieldText(*stored) : QString();
    // A stored entry keeps its id, while the description and the date passed in replace the old
    // ones (1 March becomes 9 March).
    const model::Payment out = ExpenseTools::saved({ExpenseTools::kCost, c.typed, QStringLiteral("نو")},
                                                   stored ? &*stored : nullptr, opened, on(9), "new-id");
    EXPECT_EQ(out.amount, c.saved);
    EXPECT_EQ(out.paymentId, stored ? "x" : "new-id");
    EXPECT_EQ(out.method, "other");
    EXPECT_EQ(out.deliveryDate, on(9));
    EXPECT_EQ(out.description, "نو");
}

// The field shows whole numbers, 2.5 as ۲ and 9.996 as ۱۰, so reading untouched text back would
// turn them into 2 and 10. As the text equals what was opened, the stored amount is kept; ۳
// differs and is read as 3.
INSTANTIATE_TEST_SUITE_P(
    Expenses, ExpenseSave,
    testing::Values(SaveCase{"fraction kept when untouched", 2.5, QStringLiteral("۲"), 2.5},
                    SaveCase{"fraction near the next whole kept", 9.996, QStringLiteral("۱۰"), 9.996},
                    SaveCase{"an edited amount is read", 2.5, QStringLiteral("۳"), 3.0},
                    SaveCase{"a new amount with grouping", std::nullopt, QStringLiteral("۱,۲۵۰"), 1250.0},
                    SaveCase{"Arabic decimal separator", std::nullopt, QStringLiteral("۱٫۵"), 1.5}),
    case_names::ByName{});

TEST(ExpenseDialog, TextThatIsNoNumberIsAFieldErrorAndNeverSaved) {
    EXPECT_TRUE(ExpenseTools::amountError(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(ExpenseTools::amountError(QStringLiteral("۱٬۲۵۰")).has_value());
    // Saving does not rely on amountError having been asked first: unreadable text throws, and no
    // record comes back.
    EXPECT_THROW(ExpenseTools::saved({ExpenseTools::kSale, QStringLiteral("abc"), {}}, nullptr, {}, on(9), "id"),
                 common::NumberFormatError);
}

}  // namespace
