/*
 * Checks the logic behind the customer pages without opening a window: searching and sorting,
 * turning a typed form into a record, the texts of the details, name clashes and the state of the
 * list. Most cases run on the six customers of `shop`, whose gaps and ties are chosen to tell the
 * sorting rules apart, and `ids` turns a result into a short string such as "a f" for comparison.
 * Dates are passed in as `now` rather than read from the clock inside the code under test, so
 * missing dates have a known place. The later tests hold `PreparedCustomers` to the same results
 * whether it narrows an earlier search, sorts in place or takes orders worked out beforehand.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "common/time/record_date.h"
#include "screens/customer_screen/services/customer_list_state.h"
#include "screens/customer_screen/services/customer_names.h"
#include "screens/customer_screen/services/customer_tools.h"
#include "screens/customer_screen/services/prepared_customers.h"
#include "support/case_names.h"

using customer::CustomerForm;
using customer::Customers;
using customer::CustomerTools;
using model::User;

namespace {

// Equal arguments give equal moments, which the ties between customers rely on.
model::DateTime day(int y, int m, int d) { return common::toRecordDate(QDateTime(QDate(y, m, d), QTime(12, 0))); }

// A customer named by its id, with only what a case sets.
struct Fields {
    const char* id;
    // The cases fill these by position, so the order of the fields matters. An optional keeps a
    // missing value apart from an empty or zero one: customer b has a score of 0.0, customer c has
    // none.
    std::optional<std::string> name = {};
    std::optional<std::string> lastName = {};
    std::optional<std::string> nickName = {};
    std::optional<double> score = {};
    std::optional<model::DateTime> createDate = {};
    std::optional<model::DateTime> modifiedDate = {};
};

// Missing fields are handed on as missing, with no default put in, since the sorting cases depend
// on that difference.
customer::CustomerPtr make(const Fields& f) {
    User u;
    u.userId = f.id;
    u.name = f.name;
    u.lastName = f.lastName;
    u.nickName = f.nickName;
    u.score = f.score;
    u.createDate = f.createDate;
    u.modifiedDate = f.modifiedDate;
    return std::make_shared<const User>(u);
}

// Joins the ids with single blanks, so order and membership are compared at once. An empty list
// gives "". The id is dereferenced, so each customer passed in must have one.
std::string ids(const Customers& customers) {
    std::string out;
    for (const auto& c : customers) out += (out.empty() ? "" : " ") + *c->userId;
    return out;
}

// Persian and Latin names, missing names and dates, in box order a..f.
Customers shop() {
    return {
        make({"a", "Ali", "Rezaei", "ali", 10.0, day(2024, 1, 1), day(2024, 5, 1)}),
        make({"b", "مریم", "احمدی", {}, 0.0, day(2024, 3, 1), day(2024, 3, 1)}),
        make({"c", "sara", {}, "Sari", {}, {}, day(2023, 1, 1)}),
        make({"d", "Reza", "Zand", "رضا جان", 7.5, day(2022, 6, 1), {}}),
        make({"e", {}, "Bahrami", {}, -1.0, day(2024, 2, 1), day(2024, 2, 1)}),
        make({"f", "Ali", "Rezaei", {}, 10.0, day(2024, 1, 1), day(2024, 5, 1)}),
    };
}

struct FilterCase {
    std::string name;
    std::optional<QString> search;
    QString sortLabel;
    // Printing only the name keeps a failure message readable, as the parameter would otherwise be
    // written out as raw bytes.
    std::string expected;    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }
};

class CustomerFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CustomerFilter, KeepsAndOrders) {
    const FilterCase& c = GetParam();
    // A missing date counts as this moment: newer than every stored one.
    const model::DateTime now = day(2025, 1, 1);
    EXPECT_EQ(ids(CustomerTools::filterList(shop(), c.search, c.sortLabel, now)), c.expected);
}

// Two orders traced: by creation, c has no date and counts as 2025, then come b (March 2024), e
// (February), a and f (January, tied) and d (2022), giving "c b e a f d". By score, a and f lead
// with 10, then d with 7.5 and b with 0; c has no score and counts as -1, which ties with e, so
// the box order puts c first. For the search " A LIREZ ", dropping blanks and capitals leaves
// "alirez", which lies within "alirezaei".
INSTANTIATE_TEST_SUITE_P(
    Customers, CustomerFilter,
    ::testing::Values(
        FilterCase{"no search and an unknown label keep the box order", {}, "x", "a b c d e f"},
        FilterCase{"the empty search keeps everyone", QString(), "x", "a b c d e f"},
        FilterCase{"name blank last name finds across both", QStringLiteral("ali rez"), "x", "a f"},
        FilterCase{"capitals and blanks are ignored on both sides", QStringLiteral(" A LIREZ "), "x", "a f"},
        FilterCase{"a nick name matches", QStringLiteral("sari"), "x", "c"},
        FilterCase{"a Persian nick name with its blank removed", QStringLiteral("رضاجان"), "x", "d"},
        FilterCase{"a Persian name and last name", QStringLiteral("مریم احمد"), "x", "b"},
        FilterCase{"a missing name still finds the last name", QStringLiteral("bahr"), "x", "e"},
        FilterCase{"nothing matches", QStringLiteral("zzz"), "x", ""},
        FilterCase{"newest created first, missing counting as now", {}, QStringLiteral("تاریخ ثبت"), "c b e a f d"},
        FilterCase{"newest modified first, missing counting as now", {}, QStringLiteral("تاریخ ویرایش"),
                   "d a f b e c"},
        FilterCase{"last name ascending, missing as the empty text, Latin before Persian", {},
                   QStringLiteral("حروف الفبا"), "c e a f d b"},
        FilterCase{"score descending, missing after zero and equal to minus one", {}, QStringLiteral("امتیاز"),
                   "a f d b c e"},
        FilterCase{"a search keeps the sorted order", QStringLiteral("ali"), QStringLiteral("امتیاز"), "a f"}),
    case_names::ByName());

// The missing score counts as -1 and so lands between 0 and -2. The list starts with the missing
// one, so merely keeping the box order would fail.
TEST(CustomerFilter, AMissingScoreSortsAfterZeroWhateverTheirOrder) {
    const Customers customers{make({"none"}), make({"zero", {}, {}, {}, 0.0}), make({"low", {}, {}, {}, -2.0})};
    EXPECT_EQ(ids(CustomerTools::filterList(customers, {}, QStringLiteral("امتیاز"), day(2025, 1, 1))), "zero none low");
}

// Each field has its own value, so two swapped fields would show. The second phone is the first
// entry of `phoneNumbers`; "0936" has no place in the form.
TEST(CustomerForm, ShowsEachStoredFieldInItsOwnPlace) {
    User stored;
    stored.name = "Name", stored.lastName = "Last", stored.nickName = "Nick", stored.phone = "0912";
    stored.phoneNumbers = std::vector<std::string>{"0935", "0936"}, stored.description = "Note";
    const CustomerForm form = CustomerForm::of(stored);
    EXPECT_EQ(form.name, "Name");
    EXPECT_EQ(form.lastName, "Last");
    EXPECT_EQ(form.nickName, "Nick");
    EXPECT_EQ(form.phone, "0912");
    EXPECT_EQ(form.secondPhone, "0935");
    EXPECT_EQ(form.description, "Note");
}

// The records are shared pointers, so a sort that wrote `now` into a missing date would change the
// caller's customers too.
TEST(CustomerFilter, LeavesTheRecordsAsTheyWere) {
    const Customers customers = shop();
    const auto sorted = CustomerTools::filterList(customers, {}, QStringLiteral("تاریخ ثبت"), day(2025, 1, 1));
    // Index 2 is customer c, the one without a creation date, which the sort above had to place.
    EXPECT_FALSE(customers[2]->createDate.has_value());
    EXPECT_EQ(ids(customers), "a b c d e f");
    EXPECT_EQ(sorted.size(), customers.size());
}

// Fills many fields the form does not show, such as the email and the discount, so an edit that
// rebuilt the record from the form alone would be caught. Three further phones show what happens
// to those behind the first.
User storedCustomer() {
    User u;
    u.userId = "c-1";
    u.name = "Old";
    u.lastName = "Name";
    u.nickName = "nick";
    u.phone = "0912";
    u.phoneNumbers = std::vector<std::string>{"111", "222", "333"};
    u.description = "old note";
    u.email = "a@b.c";
    u.address = "Tehran";
    u.preDiscount = 5.5;
    u.score = 3.0;
    u.userName = "login";
    u.socialCode = "0012";
    u.createDate = day(2020, 1, 1);
    u.modifiedDate = day(2021, 1, 1);
    u.image = "/pictures/c-1-0.jpg";
    u.userType = "customer";
    return u;
}

// Only the second phone varies between cases. The nick name is empty on purpose: over a stored
// "nick" it must be saved as "", not ignored as if untouched.
CustomerForm typed(QString second) {
    return {.name = "New",
            .lastName = "Last",
            .nickName = "",
            .phone = "0935",
            .secondPhone = std::move(second),
            .description = "note"};
}

TEST(CustomerToSave, AnEditChangesOnlyWhatTheFormShows) {
    const User stored = storedCustomer();
    const model::DateTime now = day(2025, 1, 1);
    // A stored record is given, so its own id must win over the one passed for a new customer.
    const User saved = CustomerTools::customerToSave(typed("999"), &stored, "unused", stored.image, now);
    EXPECT_EQ(saved.userId, stored.userId);
    EXPECT_EQ(saved.name, "New");
    EXPECT_EQ(saved.lastName, "Last");
    EXPECT_EQ(saved.nickName, "");
    EXPECT_EQ(saved.phone, "0935");
    EXPECT_EQ(saved.description, "note");
    // Only the first further phone, "111", gives way to the typed "999"; the two behind it keep
    // their places.
    EXPECT_EQ(saved.phoneNumbers, (std::vector<std::string>{"999", "222", "333"}));
    EXPECT_EQ(saved.createDate, stored.createDate);
    EXPECT_EQ(saved.modifiedDate, now);
    // What the form does not show is kept.
    EXPECT_EQ(saved.email, stored.email);
    EXPECT_EQ(saved.address, stored.address);
    EXPECT_EQ(saved.preDiscount, stored.preDiscount);
    EXPECT_EQ(saved.score, 3.0);
    EXPECT_EQ(saved.userName, stored.userName);
    EXPECT_EQ(saved.socialCode, stored.socialCode);
    EXPECT_EQ(saved.image, stored.image);
    EXPECT_EQ(saved.userType, "customer");
}

// Emptying the field takes the first entry out, so from "1", "2" the "2" moves up and becomes the
// second phone at the next edit. When nothing remains, the field becomes missing rather than an
// empty list, and an empty field over a missing list leaves it missing.
TEST(CustomerToSave, TheSecondPhoneStandsForTheFirstFurtherPhone) {
    const struct {
        const char* name;
        std::optional<std::vector<std::string>> stored;
        QString typed;
        std::optional<std::vector<std::string>> expected;
    } cases[] = {
        {"typed replaces the first", std::vector<std::string>{"1", "2"}, "9", std::vector<std::string>{"9", "2"}},
        {"emptied removes the first", std::vector<std::string>{"1", "2"}, "", std::vector<std::string>{"2"}},
        {"emptied last one leaves none", std::vector<std::string>{"1"}, "", std::nullopt},
        {"typed onto none", std::nullopt, "9", std::vector<std::string>{"9"}},
        {"typed onto an empty list", std::vector<std::string>{}, "9", std::vector<std::string>{"9"}},
        {"empty onto none", std::nullopt, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starting from a fresh record keeps one case's phones out of the next.
        User stored = storedCustomer();
        stored.phoneNumbers = c.stored;
        const User saved = CustomerTools::customerToSave(typed(c.typed), &stored, "", {}, day(2025, 1, 1));
        EXPECT_EQ(saved.phoneNumbers, c.expected) << c.name;
    }
}

TEST(CustomerToSave, ANewCustomerGetsTheIdScoreAndDates) {
    const model::DateTime now = day(2025, 1, 1);
    // The null record is what marks a new customer; from then on the given id, picture and moment
    // are used.
    const User saved = CustomerTools::customerToSave(typed(""), nullptr, "new-id", std::string("/p.jpg"), now);
    EXPECT_EQ(saved.userId, "new-id");
    EXPECT_EQ(saved.createDate, now);
    EXPECT_EQ(saved.modifiedDate, now);
    EXPECT_EQ(saved.score, 10.0);
    EXPECT_EQ(saved.password, "");
    EXPECT_EQ(saved.userType, "customer");
    EXPECT_FALSE(saved.phoneNumbers.has_value());
    EXPECT_EQ(saved.image, "/p.jpg");
    // Fields the form knows nothing of stay missing, while the check mark and access list below
    // are given real values: false and an empty list.
    EXPECT_FALSE(saved.email || saved.address || saved.preDiscount || saved.userName);
    EXPECT_EQ(saved.isChecked, false);
    EXPECT_TRUE(saved.accessList && saved.accessList->empty());
}

// Two kinds of nothing are told apart: no value means that the line is not shown, an empty text
// means that it is shown blank. An empty first phone gives the former, whatever follows it, but a
// missing first phone does not, so "0912" and "22" are still listed, joined by a Persian comma.
TEST(OtherPhonesLine, FollowsTheFirstPhone) {
    const struct {
        const char* name;
        std::optional<std::string> phone;
        std::optional<std::vector<std::string>> further;
        std::optional<QString> expected;
    } cases[] = {
        {"an empty first phone hides the line", std::string(""), std::vector<std::string>{"1"}, std::nullopt},
        {"a phone without further ones shows an empty line", std::string("0912"), std::nullopt, QString()},
        {"a missing phone counts as given", std::nullopt, std::vector<std::string>{"0912", "22"},
         QStringLiteral("۰۹۱۲، ۲۲")},
        {"digits turn Persian, the rest stays", std::string("1"), std::vector<std::string>{"+98 (21) x"},
         QStringLiteral("+۹۸ (۲۱) x")},
    };
    for (const auto& c : cases) {
        User u;
        u.phone = c.phone;
        u.phoneNumbers = c.further;
        EXPECT_EQ(CustomerTools::otherPhonesLine(u), c.expected) << c.name;
    }
}

TEST(InfoRows, ShowEveryFieldInOrderAndMissingOnesEmpty) {
    const User stored = storedCustomer();
    const auto rows = CustomerTools::infoRows(stored);
    // Stops the test here on a wrong count, since the lines below index up to row 8.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], std::pair(QStringLiteral("نام:"), QStringLiteral("Old")));
    EXPECT_EQ(rows[4], std::pair(QStringLiteral("شماره تلفن دیگر:"), QStringLiteral("۱۱۱، ۲۲۲، ۳۳۳")));
    // The Persian calendar date of 1 January 2020, with the two blanks between month and year that
    // the formatter writes.
    EXPECT_EQ(rows[6], std::pair(QStringLiteral("تاریخ ثبت:"), QStringLiteral("۱۱ دی  ۱۳۹۸")));
    // Unlike the phones and dates, the score keeps its Latin digits.
    EXPECT_EQ(rows[8], std::pair(QStringLiteral("امتیاز:"), QStringLiteral("3.0")));

    // The row of the edit date is passed over, so this test fixes nothing about its text when the
    // date is missing.
    User bare;
    for (const auto& [label, value] : CustomerTools::infoRows(bare))
        if (label != QStringLiteral("تاریخ ویرایش:")) {
            EXPECT_TRUE(value.isEmpty()) << label.toStdString();
        }
}

// Whole scores gain a ".0", and 0.1 must come out in its short form, not with the long tail of its
// binary value.
TEST(ScoreText, WritesWholeScoresWithOneDecimal) {
    EXPECT_EQ(CustomerTools::scoreText(10), "10.0");
    EXPECT_EQ(CustomerTools::scoreText(7.5), "7.5");
    EXPECT_EQ(CustomerTools::scoreText(-1), "-1.0");
    EXPECT_EQ(CustomerTools::scoreText(0.1), "0.1");
}

}  // namespace

namespace {

// The third argument is the id of the customer being edited, who is left out of the comparison; an
// empty id leaves nobody out. First and last name are compared as one text without blanks or
// capitals, so "Ali Re" with "zaei" equals "Ali" with "Rezaei".
TEST(CustomerNames, TellsAnotherCustomersNameApart) {
    const customer::CustomerNames names(shop());
    EXPECT_TRUE(names.taken("ali", "rezaei", "x"));          // capitals ignored
    EXPECT_TRUE(names.taken("Ali Re", "zaei", "a"));         // f has it too
    EXPECT_FALSE(names.taken("Reza", "Zand", "d"));          // its own name
    EXPECT_TRUE(names.taken("Reza", "Zand", ""));            // a new customer
    // The whole name has to agree: "rezazan" is only the beginning of d's "rezazand".
    EXPECT_FALSE(names.taken("Reza", "Zan", ""));
    // With blanks dropped nothing is left, and an empty name clashes with nobody.
    EXPECT_FALSE(names.taken("", " ", ""));
}

}  // namespace

namespace {

using customer::CustomerListState;
using customer::ListMode;
using customer::TapOutcome;

// Runs the same steps for a plain list and for a picker. They differ in what the first tap does
// and in the mode they fall back to, while a selection behaves alike in both.
TEST(CustomerListState, TapsAndLongPressesFollowTheMode) {
    const Customers c = shop();
    for (const bool picker : {false, true}) {
        CustomerListState state(picker);
        EXPECT_EQ(state.mode(), picker ? ListMode::picking : ListMode::browsing);
        EXPECT_EQ(state.tap(c[0]), picker ? TapOutcome::picked : TapOutcome::shown);
        EXPECT_EQ(state.isMarked(*c[0]), !picker);  // the shown customer is marked

        state.longPress(c[1]);
        // A separate record with only the id in common, so entries must be recognised by id and
        // not by pointer or content.
        state.longPress(make({"b"}));  // the same id again: no second entry
        EXPECT_EQ(state.selection().size(), 1u);
        EXPECT_EQ(state.mode(), ListMode::selecting);
        // Once selecting, taps toggle, also in a picker.
        EXPECT_EQ(state.tap(c[2]), TapOutcome::selectionChanged);
        EXPECT_EQ(ids(state.selection()), "b c");
        EXPECT_EQ(state.tap(c[1]), TapOutcome::selectionChanged);
        EXPECT_EQ(ids(state.selection()), "c");
        // Taking out the last entry ends the selecting mode by itself, back to the mode the list
        // began in.
        EXPECT_EQ(state.tap(c[2]), TapOutcome::selectionChanged);
        EXPECT_EQ(state.mode(), picker ? ListMode::picking : ListMode::browsing);
        // Back empties a selection and stays; with none it leaves.
        state.longPress(c[3]);
        // True means the state used the step itself, false that nothing was left to undo and the
        // page may close.
        EXPECT_TRUE(state.back());
        EXPECT_TRUE(state.selection().empty());
        EXPECT_FALSE(state.back());
    }
}

// Starts with a shown and b and c selected. The lookup then returns a new record for b, the old
// one for a and nothing for c, so the selection shrinks to b and a stays shown.
TEST(CustomerListState, ARefreshTakesTheStoredCustomersAndDropsTheGone) {
    const Customers c = shop();
    CustomerListState state(false);
    state.tap(c[0]);
    state.longPress(c[1]);
    state.longPress(c[2]);
    const auto renamed = make({"b", "Maryam"});
    const auto stored = [&](const std::string& id) -> customer::CustomerPtr {
        if (id == "b") return renamed;
        if (id == "a") return c[0];
        return nullptr;
    };
    // Losing c from the selection is not enough for a true result; the second refresh, where the
    // shown customer is gone too, returns true.
    EXPECT_FALSE(state.refresh(stored));
    EXPECT_EQ(ids(state.selection()), "b");
    // Compares pointers, so the selection must hold the new record itself and not the old one with
    // the same id.
    EXPECT_EQ(state.selection()[0], renamed);
    EXPECT_EQ(state.shown(), c[0]);
    EXPECT_TRUE(state.refresh([](const std::string&) { return nullptr; }));
    EXPECT_FALSE(state.shown());
    EXPECT_TRUE(state.selection().empty());
}

}  // namespace

// Text typed on an Arabic keyboard, in Arabic-Indic or Persian digits, or
// with a blank for the half-space, finds what a Persian keyboard stored.
TEST(CustomerFilter, FindsWhatAnotherKeyboardTyped) {
    // The stored texts use Persian letters, a half-space (U+200C) in b's name and Persian digits
    // in its nick name. The searches use the Arabic forms of the letters, a plain blank, and Latin
    // or Arabic-Indic digits for the same 12.
    const Customers customers{make({"a", "علی", "کاظمی"}), make({"b", "میز\u200Cساز", {}, "نجار ۱۲"}),
                              make({"c", "Ali", "Karimi"})};
    // One prepared list answers the searches in turn, so an earlier search must not limit a later
    // one that does not extend it.
    const customer::PreparedCustomers prepared(customers);
    const std::pair<const char*, const char*> cases[] = {
        {"علي", "a"}, {"كاظمي", "a"}, {"علی کاظ", "a"}, {"میز ساز", "b"}, {"نجار12", "b"}, {"\u0661\u0662", "b"}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(ids(prepared.matching(QString::fromUtf8(typed)).customers()), expected) << typed;
}

// Letters typed, taken back and typed anew, with the sort changed between
// them: one prepared list narrowing from its last search answers each time
// as a list prepared afresh.
TEST(CustomerFilter, TypingNarrowsAsAFreshSearchWould) {
    const Customers customers = shop();
    // Taken once and shared by both lists, so that missing dates sort alike in them.
    const auto now = model::now();
    customer::PreparedCustomers typed(customers, now);
    // The risky turns are those where the last result cannot be narrowed: "rez" back to "re" must
    // widen again, the empty text must bring everyone back, and "Ali R" follows "alix", which
    // matched nobody.
    const std::pair<const char*, customer::CustomerSort> steps[] = {
        {"r", customer::CustomerSort::none},          {"re", customer::CustomerSort::none},
        {"rez", customer::CustomerSort::none},        {"re", customer::CustomerSort::none},
        {"rez", customer::CustomerSort::alphabet},    {"reza", customer::CustomerSort::alphabet},
        {"", customer::CustomerSort::alphabet},       {"ا", customer::CustomerSort::score},
        {"اح", customer::CustomerSort::score},        {"a", customer::CustomerSort::createDate},
        {"ali", customer::CustomerSort::createDate},  {"alix", customer::CustomerSort::createDate},
        {"Ali R", customer::CustomerSort::modifiedDate}};
    for (const auto& [text, order] : steps) {
        typed.sort(order);
        // The reference has no earlier search to build on, so a difference points to what `typed`
        // carried over.
        customer::PreparedCustomers fresh(customers, now);
        fresh.sort(order);
        EXPECT_EQ(ids(typed.matching(QString::fromUtf8(text)).customers()),
                  ids(fresh.matching(QString::fromUtf8(text)).customers()))
            << text << " " << int(order);
    }
}

// Orders worked out apart from the list (on a worker) list the customers as
// each sort made in place does; those made for another list are dropped.
TEST(CustomerFilter, OrdersMadeApartEqualOrdersMadeInPlace) {
    // `ahead` is given orders made from its own customers, `other` is given orders that belong to
    // `ahead` and were made from the reversed list. Both must still list the customers as a plain
    // sort does.
    const Customers customers = shop();
    const auto now = model::now();
    customer::PreparedCustomers ahead(customers, now);
    ahead.takeOrders(ahead.customers(), customer::PreparedCustomers::ordersOf(*ahead.customers(), now));
    customer::PreparedCustomers other(customers, now);
    // Had these orders been taken, their reversed origin would upset the result, so the comparison
    // below shows that they were dropped.
    other.takeOrders(ahead.customers(), customer::PreparedCustomers::ordersOf(Customers(customers.rbegin(), customers.rend()), now));
    for (const auto order : {customer::CustomerSort::createDate, customer::CustomerSort::modifiedDate,
                             customer::CustomerSort::alphabet, customer::CustomerSort::score}) {
        customer::PreparedCustomers inPlace(customers, now);
        inPlace.sort(order);
        ahead.sort(order);
        other.sort(order);
        // An empty search keeps everyone, so the full order is compared, including the tie of a
        // and f.
        EXPECT_EQ(ids(ahead.matching(QString()).customers()), ids(inPlace.matching(QString()).customers())) << int(order);
        EXPECT_EQ(ids(other.matching(QString()).customers()), ids(inPlace.matching(QString()).customers())) << int(order);
    }
}
