/*
 * Checks the money sums and entry lists that bills and ledgers derive from their lines and
 * payments. Fixture helpers build the records, each sum is read back as text, and the text is
 * compared with a figure worked out by hand. Lines feed the purchase, discount and tax sums,
 * payments feed the payment or the discount sum, and the payable joins the four. A ledger adds its
 * own entries to those of its bills, so the same example serves both levels. The last test instead
 * compares the payable with the sums it should equal.
 */
#include <gtest/gtest.h>

#include <variant>

#include "account_fixtures.h"

using namespace model;
using fixtures::bill;
using fixtures::ledger;
using fixtures::line;
using fixtures::payment;

namespace {

// Totals as text: "5" is whole, "5.0" real, so each check pins the kind too.
std::string t(const Number& n) { return n.toString(); }

// The worked example: 1000 × 2 with 10% discount and 9% tax, paid 500 in
// cash, 300 by card and 100 as a discount.
Purchase exampleLine() { return line(1000, 2, 9, 10.0); }
std::vector<Payment> examplePayments() {
    return {payment("cash", 500), payment("card", 300), payment("discount", 100)};
}

// The amounts differ, so a sum that takes in a wrong method shows it. Cash, card, atm and cheque
// make 1000, the discount is 50, and the last two bring the whole list to 1150.
std::vector<Payment> everyMethod() {
    return {payment("cash", 300),    payment("card", 200), payment("atm", 100), payment("cheque", 400),
            payment("discount", 50), payment("other", 70), payment("", 30)};
}

}  // namespace

// Tax is taken on the price before discount: 9% of 2000 is 180, where 9% of the discounted 1800
// would be 162. The discount sum joins 10% of the line, 200, with the discount payment of 100. The
// payable is then 2000 - 800 - 300 + 180 = 1080.
TEST(BillSums, WorkedExample) {
    const Bill b = bill({exampleLine()}, examplePayments());
    EXPECT_EQ(t(b.purchasesSum()), "2000.0");
    EXPECT_EQ(t(b.cashSum()), "500");
    EXPECT_EQ(t(b.cardSum()), "300");
    EXPECT_EQ(t(b.chequeSum()), "0");
    EXPECT_EQ(t(b.atmSum()), "0");
    EXPECT_EQ(t(b.paymentsSum()), "800");
    EXPECT_EQ(t(b.billDiscount()), "100");
    EXPECT_EQ(t(b.discountSum()), "300.0");
    EXPECT_EQ(t(b.taxSum()), "180.0");
    EXPECT_EQ(t(b.payable()), "1080.0");
}

TEST(BillSums, TrickyCases) {
    // Expected sums stand as texts, so a row pins the kind along with the amount: a bill without
    // lines has a discount of "0", a line without one gives "0.0".
    struct Case {
        const char* name;
        Bill bill;
        const char *purchases, *payments, *discount, *tax, *payable;
    };
    // With nothing bought the payable goes below zero: the row with every method gives 0 - 1000 -
    // 50 + 0 = -1050, and its 70 and 30 under other and empty methods change nothing.
    const std::vector<Case> cases{
        {"new bill", Bill(), "0", "0", "0", "0", "0"},
        {"no payment list", bill({}, std::nullopt), "0", "0", "0", "0", "0"},
        {"without payments", bill({exampleLine()}, {}), "2000.0", "0", "200.0", "180.0", "1980.0"},
        {"line without tax or discount", bill({line(1000, 2)}, {}), "2000.0", "0", "0.0", "0.0", "2000.0"},
        {"other and empty methods count nowhere", bill({}, {{payment("other", 70), payment("", 30)}}), "0", "0", "0",
         "0", "0"},
        {"discount payment without lines", bill({}, {{payment("discount", 50)}}), "0", "0", "50", "0", "-50"},
        {"every method", bill({}, everyMethod()), "0", "1000", "50", "0", "-1050"},
        {"a real amount makes the sum real", bill({}, {{payment("cash", 300.5), payment("atm", 100)}}), "0", "400.5",
         "0", "0", "-400.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t(c.bill.purchasesSum()), c.purchases) << c.name;
        EXPECT_EQ(t(c.bill.paymentsSum()), c.payments) << c.name;
        EXPECT_EQ(t(c.bill.discountSum()), c.discount) << c.name;
        EXPECT_EQ(t(c.bill.taxSum()), c.tax) << c.name;
        EXPECT_EQ(t(c.bill.payable()), c.payable) << c.name;
    }
}

TEST(LedgerSums, OwnEntriesBillsAndTheirTax) {
    struct Case {
        const char* name;
        Ledger ledger;
        const char *purchases, *payments, *discount, *tax, *payable, *ledgerPayments, *ledgerPurchases;
    };
    const Bill example = bill({exampleLine()}, examplePayments());
    // The last two columns cover the ledger's own entries alone. ledgerPayments takes in the
    // discount, other and empty methods that paymentsSum leaves out, 1000 + 50 + 70 + 30 = 1150.
    // ledgerPurchases is net of discount and includes tax, 2000 - 200 + 180 = 1980. The last row
    // joins both levels: 3000 - 900 - 300 + 280 = 2080.
    const std::vector<Case> cases{
        {"new account", Ledger(), "0", "0", "0", "0", "0", "0", "0"},
        {"no payment list", ledger({}, std::nullopt), "0", "0", "0", "0", "0", "0", "0"},
        // The line's 180 of tax is owed, as on a bill.
        {"own line", ledger({exampleLine()}, {}), "2000.0", "0", "200.0", "180.0", "1980.0", "0", "1980.0"},
        {"own payments of every method", ledger({}, everyMethod()), "0", "1000", "50", "0", "-1050", "1150", "0"},
        {"one bill", ledger({}, {}, {bill({line(5000, 1, {}, 2.0)}, {{payment("cash", 1000)}})}), "5000.0", "1000",
         "100.0", "0.0", "3900.0", "0", "0"},
        // An account owes what its bills say.
        {"one bill with tax", ledger({}, {}, {example}), "2000.0", "800", "300.0", "180.0", "1080.0", "0", "0"},
        {"own entries and a bill", ledger({line(1000, 1, 10)}, {{payment("cash", 100)}}, {example}), "3000.0", "900",
         "300.0", "280.0", "2080.0", "100", "1100.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t(c.ledger.purchasesSum()), c.purchases) << c.name;
        EXPECT_EQ(t(c.ledger.paymentsSum()), c.payments) << c.name;
        EXPECT_EQ(t(c.ledger.discountSum()), c.discount) << c.name;
        EXPECT_EQ(t(c.ledger.taxSum()), c.tax) << c.name;
        EXPECT_EQ(t(c.ledger.payable()), c.payable) << c.name;
        EXPECT_EQ(t(c.ledger.ledgerPaymentsSum()), c.ledgerPayments) << c.name;
        EXPECT_EQ(t(c.ledger.ledgerPurchasesSum()), c.ledgerPurchases) << c.name;
    }
    // A bill given twice counts twice: cash is 100 + 500 + 500 = 1100, and the card sum is 600
    // although the ledger has no card payment of its own.
    const Ledger both = ledger({}, {{payment("cash", 100), payment("atm", 5)}}, {example, example});
    EXPECT_EQ(t(both.cashSum()), "1100");
    EXPECT_EQ(t(both.cardSum()), "600");
    EXPECT_EQ(t(both.atmSum()), "5");
    EXPECT_EQ(t(both.billsDiscountSum()), "600.0");
    EXPECT_EQ(t(both.billsTaxSum()), "360.0");
}

TEST(AccountLists, OrderAndSelections) {
    const Bill cardBill = bill({}, {{payment("card", 200, "b-card")}});
    Ledger l = ledger({exampleLine()},
                      {{payment("cash", 1, "cash"), payment("atm", 2, "atm"), payment("cheque", 3, "cheque"),
                        payment("discount", 4, "discount")}},
                      {cardBill, bill({}, std::nullopt)});
    std::vector<std::size_t> kinds;
    // index() is the position of the held type in the entry's variant, so the numbers show both
    // the kind and the order of the entries.
    for (const auto& entry : l.allList()) kinds.push_back(entry.index());
    EXPECT_EQ(kinds, (std::vector<std::size_t>{0, 1, 1, 1, 1, 2, 2}));  // lines, payments, bills

    const auto ids = [](const std::vector<Payment>& payments) {
        std::vector<std::string> out;
        for (const auto& p : payments) out.push_back(*p.paymentId);
        return out;
    };
    EXPECT_EQ(ids(l.allPayments()), (std::vector<std::string>{"cash", "atm", "cheque", "discount", "b-card"}));
    EXPECT_EQ(ids(l.ledgerCashPayments()), std::vector<std::string>{"cash"});
    EXPECT_EQ(ids(l.ledgerAtmPayments()), std::vector<std::string>{"atm"});
    EXPECT_EQ(ids(l.ledgerChequePayments()), std::vector<std::string>{"cheque"});

    l.payments.reset();
    EXPECT_EQ(l.allList().size(), 3u);
    EXPECT_EQ(ids(l.allPayments()), std::vector<std::string>{"b-card"});

    const Bill b = bill({}, {{payment("cash", 1, "c"), payment("discount", 2, "d"), payment("atm", 3, "a"),
                              payment("card", 4, "k"), payment("other", 5, "o")}});
    // Just the discount is left out here; "other" stays in, although paymentsSum does not count
    // it.
    EXPECT_EQ(ids(b.realPayments()), (std::vector<std::string>{"c", "a", "k", "o"}));
    EXPECT_EQ(ids(b.cashPayments()), std::vector<std::string>{"c"});
    EXPECT_EQ(ids(b.atmPayments()), std::vector<std::string>{"a"});
    EXPECT_EQ(ids(b.cardPayments()), std::vector<std::string>{"k"});
    EXPECT_TRUE(bill({}, std::nullopt).realPayments().empty());
}

// The payable is found in one walk over the record; it must match the sums
// the record shows one by one, to the last bit, where the order of adding
// real amounts changes the result.
TEST(AccountSums, PayableMatchesTheShownSums) {
    // 0.1 + 0.1 + 0.4 is not 0.1 + 0.4 + 0.1, and 0.1 + (0.6 + 0.6) is not (0.1 + 0.6) + 0.6.
    const std::vector<Payment> paid{payment("atm", 0.1), payment("cheque", 0.1), payment("cash", 0.4),
                                    payment("discount", 0.1)};
    // 0.1, 0.7, 0.3 and 33.3 have no exact binary form, so the results are rounded and the order
    // of steps matters.
    const std::vector<Purchase> lines{line(0.1, 3, 9, 7.5), line(0.7, 0.3, {}, 33.3)};
    const Bill cashOnly = bill({}, {{payment("cash", 0.6)}});
    const Bill withLines = bill(lines, paid);
    const std::vector<Bill> bills{bill({}, paid), withLines, cashOnly};
    // The second ledger sets its own 0.1 against two bills of 0.6 each, where adding the bills to
    // each other first gives another result than adding them one by one to the 0.1.
    const std::vector<Ledger> ledgers{ledger({}, paid), ledger({}, {{payment("cash", 0.1)}}, {cashOnly, cashOnly}),
                                      ledger(lines, paid, {withLines, cashOnly, withLines})};
    for (const Bill& b : bills)
        EXPECT_EQ(t(b.payable()), t(b.purchasesSum() - b.paymentsSum() - b.discountSum() + b.taxSum()));
    for (const Ledger& l : ledgers)
        EXPECT_EQ(t(l.payable()), t(l.purchasesSum() - l.paymentsSum() - l.discountSum() + l.taxSum()));
}
