/*
 * Checks how the ledger list derives its rows and how the details view sums up one account.
 * LedgerRows takes the records and gives out rows for a search text, an account type and a filter.
 * Type and search leave rows out, whereas the filter only marks them as hidden, so the rest keep
 * their places. standingOf sorts a payable into settled, owing or creditor, and ledgerInfoRows
 * turns one ledger into label and value pairs in a fixed order.
 */
#include "screens/ledger_screen/services/ledger_rows.h"

#include <gtest/gtest.h>

#include "app/l10n/app_localizations.h"
#include "app/provider/filter_provider.h"
#include "ledger_fixtures.h"
#include "support/case_names.h"

namespace {

using namespace ledger_fixtures;
using ledger::LedgerRows;
using ledger::Standing;

struct StandingCase {
    std::string name;
    double payable;
    // GoogleTest finds PrintTo through the argument type and then reports a failing case by its
    // name instead of its raw bytes.
    Standing standing;    friend void PrintTo(const StandingCase& c, std::ostream* out) { *out << c.name; }
};

class Standings : public testing::TestWithParam<StandingCase> {};

// Amounts below one whole unit count as settled on either side of zero. The limit lies between
// 0.99 and 0.996: to two decimals the second becomes 1.00 and is owed, while the first stays a
// fraction.
TEST_P(Standings, FollowTheSignOfThePayable) { EXPECT_EQ(ledger::standingOf(GetParam().payable), GetParam().standing); }

INSTANTIATE_TEST_SUITE_P(
    Signs, Standings,
    testing::Values(StandingCase{"zero", 0, Standing::settled}, StandingCase{"a_unit_in_credit", -1, Standing::creditor},
                    StandingCase{"a_billion_in_credit", -1e9, Standing::creditor},
                    StandingCase{"one_unit_owed", 1, Standing::owing},
                    // Shown as ۰, so neither owed nor in credit.
                    StandingCase{"a_fraction_owed", 0.99, Standing::settled},
                    // 1,234 at 9 % tax paid with 1,345.06 leaves a floating-point remainder
                    StandingCase{"paid_to_the_cent", 1234 * 1.09 - 1345.06, Standing::settled},
                    StandingCase{"a_fraction_in_credit", -0.5, Standing::settled},
                    StandingCase{"rounds_up_to_one_owed", 0.996, Standing::owing}),
    case_names::ByName());

model::Payment paid(double amount, const std::string& method = "cash") {
    model::Payment p;
    // The id is made from the amount, so two equal payments in one account would share it.
    p.amount = amount, p.method = method, p.paymentId = "p-" + std::to_string(amount);
    p.deliveryDate = model::now();
    return p;
}

// An account owing `quantity` × 1000 less what was paid.
std::shared_ptr<const model::Ledger> owing(const std::string& id, double quantity, double payment = 0,
                                           std::optional<std::string> type = std::nullopt) {
    // The customer gets the account id as name, which gives each account its own name to search
    // for. For example, quantity 1 with a payment of 5000 gives 1000 - 5000 = -4000, a credit.
    model::Ledger l = account(std::move(type), {line("A", quantity)}, id, person("c-" + id, id));
    // With a payment of 0 the optional stays empty instead of holding a payment of nothing.
    if (payment) l.payments = std::vector<model::Payment>{paid(payment)};
    return std::make_shared<const model::Ledger>(l);
}

// Lists the account ids in row order and marks a row that the filter hides with a suffix, so one
// comparison covers order, presence and visibility.
std::vector<std::string> shown(const std::vector<ledger::LedgerRow>& rows, bool hiddenToo = false) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(*row.ledger->ledgerId + (row.shown || hiddenToo ? "" : "-hidden"));
    return out;
}

TEST(LedgerRowsTest, TypeSearchAndHiddenRowsKeepingTheirPlaces) {
    const LedgerRows rows({owing("settled", 0), owing("owes", 3), owing("credit", 1, 5000),
                           owing("buys", 2, 0, "supplier"), owing("typed", 1, 0, "customer")});
    app::FilterProvider filter;
    const QString label = QStringLiteral("other");
    EXPECT_EQ(shown(rows.rows({}, label, ledger::kCustomerType, filter)),
              (std::vector<std::string>{"settled", "owes", "credit", "typed"}))
        << "an account without a type is a customer's";
    EXPECT_EQ(shown(rows.rows({}, label, ledger::kSupplierType, filter)), std::vector<std::string>{"buys"});
    // Upper-case search text finds the lower-case name, so the search ignores case. The other
    // customers are absent from the result, not merely hidden.
    EXPECT_EQ(shown(rows.rows(QStringLiteral("OW"), label, ledger::kCustomerType, filter)),
              std::vector<std::string>{"owes"});

    filter.buttonLogic = app::ButtonLogic::setVal(true, false, true, false);  // settled or creditor
    EXPECT_EQ(shown(rows.rows({}, label, ledger::kCustomerType, filter)),
              (std::vector<std::string>{"settled", "owes-hidden", "credit", "typed-hidden"}));
    const auto payables = rows.rows({}, label, ledger::kCustomerType, filter);
    // A hidden row still has its payable: index 1 is the hidden account that owes 3 × 1000.
    EXPECT_EQ(rows.payableOf(*payables[1].ledger), 3000);
    EXPECT_EQ(rows.payableOf(*payables[2].ledger), -4000);
}

TEST(LedgerRowsTest, TheAmountRangeTakesATenthOfThePayableBothBoundsIncluded) {
    const LedgerRows rows({owing("inside", 1234.56), owing("low", 999.99), owing("bound", 2000)});
    app::FilterProvider filter;
    // Traced through: 1234.56 × 1000 counts as 123,456 and is inside, 999.99 × 1000 counts as
    // 99,999 and just misses the lower bound, and 2000 × 1000 counts as exactly 200,000, which
    // still passes.
    filter.payable = app::Bounds<double>{100'000, 200'000};
    EXPECT_EQ(shown(rows.rows({}, QStringLiteral("other"), ledger::kCustomerType, filter)),
              (std::vector<std::string>{"inside", "low-hidden", "bound"}));
}

TEST(LedgerRowsTest, AListMadeAgainSumsTheChangedAccountAfreshAndKeepsTheOthers) {
    const auto kept = owing("kept", 2);
    const auto before = owing("edited", 1);
    const LedgerRows first({kept, before});
    app::FilterProvider owingOnly;
    owingOnly.buttonLogic = app::ButtonLogic::setVal(false, true, false, false);
    EXPECT_EQ(shown(first.rows({}, QStringLiteral("other"), ledger::kCustomerType, owingOnly)),
              (std::vector<std::string>{"kept", "edited"}));

    // The edit stores a new record under the same id: now settled.
    const auto after = owing("edited", 1, 1000);
    // The earlier list is handed over so that its sums can serve again. Matching them by id alone
    // would be wrong: the edited account keeps its id while its payable falls from 1000 to 0. The
    // kept account is the very same record in both lists.
    const LedgerRows second({kept, after}, &first);
    EXPECT_EQ(shown(second.rows({}, QStringLiteral("other"), ledger::kCustomerType, owingOnly)),
              (std::vector<std::string>{"kept", "edited-hidden"}));
    EXPECT_EQ(second.payableOf(*after), 0);
    EXPECT_EQ(second.payableOf(*kept), 2000);
}

// The lines come to 2000 and the bill's line to 1000. Payments of 300, 200 and 50 make 550 paid
// and 2,450 left. The card sum of 350 takes 300 from the account and 50 from its bill, while the
// cheque of 200 has a row of its own.
TEST(LedgerRowsTest, DetailsCountTheAccountsOwnAndItsBillsCardPayments) {
    model::Ledger l = account(std::nullopt, {line("A", 2)}, "l1", person("c1", "Ali", "Karimi"));
    l.payments = std::vector<model::Payment>{paid(300, "card"), paid(200, "cheque")};
    model::Bill kept = billOf("sale", {line("B", 1)}, "b1");
    kept.payments = std::vector<model::Payment>{paid(50, "card")};
    l.bills = std::vector<model::Bill>{kept};
    l.customer->phoneNumbers = std::vector<std::string>{"0912", "0935"};
    const auto rows = ledger::ledgerInfoRows(l);
    // Stops the test here if the count is wrong, since the checks below index up to row 12.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0], qMakePair(QStringLiteral("نام:"), QStringLiteral("Ali Karimi")));
    EXPECT_EQ(rows[3].second, QStringLiteral("۰۹۱۲، ۰۹۳۵"));
    EXPECT_EQ(rows[6].second, QString()) << "never edited";
    EXPECT_EQ(rows[7], qMakePair(QStringLiteral("باقی\u200Cمانده:"), QStringLiteral("۲,۴۵۰")));
    EXPECT_EQ(rows[8], qMakePair(QStringLiteral("پرداختی کل"), QStringLiteral("۵۵۰")));
    EXPECT_EQ(rows[9].second, QStringLiteral("۲۰۰"));
    EXPECT_EQ(rows[12], qMakePair(QStringLiteral("جمع کارت به کارت:"), QStringLiteral("۳۵۰")));
}

// An English page lists the further phones in its own digits and comma.
TEST(LedgerRowsTest, AnEnglishPageListsThePhonesInItsOwnDigits) {
    model::Ledger l = account(std::nullopt, {line("A", 2)}, "l1", person("c1", "Ali", "Karimi"));
    // One number is in Latin and one in Persian digits, so the test shows that the digits are
    // converted and not just passed through.
    l.customer->phoneNumbers = std::vector<std::string>{"0912", "۰۹۳۵"};
    app::AppLocalizations::setLocale(QLocale(QLocale::English));
    const auto rows = ledger::ledgerInfoRows(l);
    // The locale is shared by the whole process. It goes back to Persian before the check, because
    // other tests here expect Persian digits.
    app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_EQ(rows[3].second, QStringLiteral("0912, 0935"));
}

}  // namespace
