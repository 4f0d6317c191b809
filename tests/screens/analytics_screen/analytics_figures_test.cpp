#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "analytics_fixtures.h"
#include "common/persian_digits.h"
#include "screens/analytics_screen/services/analytics_figures.h"

using namespace analytics;
using namespace fixtures;

namespace {

const QDateTime kMid = jalaliTime(1402, 6, 15);
const TimeRange kAll = TimeRange::of(jalaliTime(1400, 1, 1), jalaliTime(1405, 1, 1));

// One record of every kind the figures read, all dated in the middle of 1402.
Records everyKind() {
    Records r;
    r.ledgers.push_back(ledger("customer", kMid, {line(100, kMid, "A")},
                               {payment("cash", 10, kMid), payment("discount", 5, kMid), payment("atm", 7, kMid),
                                payment("card", 3, kMid)}));
    r.ledgers.push_back(ledger(std::nullopt, kMid, {line(50, kMid)}, {payment("cheque", 20, kMid)}));
    r.ledgers.push_back(ledger("supplier", kMid, {line(300, kMid)}, {payment("cash", 1000, kMid)}));
    r.ledgers.push_back(ledger("other", kMid, {line(9000, kMid)}, {payment("cash", 9000, kMid)}));
    r.bills.push_back(bill("sale", kMid, {line(1000, kMid, "B")},
                           {payment("cash", 200, kMid), payment("card", 100, kMid), payment("cheque", 50, kMid),
                            payment("atm", 25, kMid), payment("discount", 40, kMid)}));
    r.bills.push_back(bill("cost", kMid, {line(400, kMid)}, {payment("cash", 400, kMid)}));
    r.bills.push_back(bill(std::nullopt, kMid, {line(7000, kMid)}, {payment("cash", 7000, kMid)}));
    r.expenses.push_back(entry("cost", 60, kMid));
    r.expenses.push_back(entry(std::nullopt, 6, kMid));
    r.expenses.push_back(entry("sale", 80, kMid));
    r.expenses.push_back(entry("other", 8000, kMid));
    return r;
}

struct FigureCase {
    const char* name;
    double AnalyticsFigures::*figure;
    double expected;
};

}  // namespace

TEST(AnalyticsFigures, EachKindOfRecordFeedsItsFigures) {
    const AnalyticsFigures f = figuresIn(collectSeries(everyKind().snapshot()), kAll);
    const FigureCase cases[] = {
        // Lines of customer accounts (untyped ones too) and sale bills, less the sale bill's discount.
        {"saleSum", &AnalyticsFigures::saleSum, 100 + 50 + 1000 - 40},
        {"billDiscount", &AnalyticsFigures::billDiscount, 40},
        // Supplier account and cost bill lines, and both untyped and typed expenses.
        {"costSum", &AnalyticsFigures::costSum, 300 + 400 + 60 + 6},
        {"expenseSum", &AnalyticsFigures::expenseSum, 66},
        {"otherIncomeSum", &AnalyticsFigures::otherIncomeSum, 80},
        // The account's discount payment is income but of no method.
        {"cashIncome", &AnalyticsFigures::cashIncome, 10 + 200},
        {"atmIncome", &AnalyticsFigures::atmIncome, 7 + 25},
        {"cardIncome", &AnalyticsFigures::cardIncome, 3 + 100},
        {"chequeIncome", &AnalyticsFigures::chequeIncome, 20 + 50},
        // Accounts owe their lines less every own payment; the sale bill its payable.
        {"credit", &AnalyticsFigures::credit, (100 - 25) + (50 - 20) + (1000 - 375 - 40)},
        {"debit", &AnalyticsFigures::debit, (300 - 1000) + 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(f.*c.figure, c.expected) << c.name;
}

TEST(AnalyticsFigures, IncomeTakesAccountDiscountsButNotBillDiscounts) {
    const AnalyticsSeries series = collectSeries(everyKind().snapshot());
    // Account: 10 + 5 + 7 + 3, untyped account 20, sale bill 200 + 100 + 50 + 25, other income 80.
    EXPECT_DOUBLE_EQ(sumIn(series, Flow::income, kAll).total(), 25 + 20 + 375 + 80);
}

TEST(AnalyticsFigures, RangeIncludesBothEndsWithOneSecondToSpare) {
    const TimeRange range = TimeRange::of(jalaliTime(1402, 1, 1, 0), jalaliTime(1402, 2, 1, 0));
    const struct {
        int64_t offset;  // from the range's end, or its start when negative below
        bool fromStart;
        bool counted;
    } cases[] = {
        {0, false, true}, {999, false, true}, {1000, false, false},
        {0, true, true},  {-999, true, true}, {-1000, true, false},
    };
    for (const auto& c : cases) {
        Records r;
        const int64_t base = c.fromStart ? range.start : range.end;
        r.expenses.push_back(entry("cost", 1, QDateTime::fromMSecsSinceEpoch(base + c.offset)));
        EXPECT_EQ(figuresIn(collectSeries(r.snapshot()), range).expenseSum, c.counted ? 1 : 0)
            << (c.fromStart ? "start" : "end") << " " << c.offset;
    }
}

TEST(AnalyticsFigures, BalancesAndDiscountsFollowTheirOwnRules) {
    // A sale bill of 1000 with a discount payment of 100; its line is dated apart from the bill.
    const QDateTime billDay = jalaliTime(1402, 3, 1);
    const QDateTime lineDay = jalaliTime(1402, 7, 1);
    Records r;
    r.bills.push_back(bill("sale", billDay, {line(1000, lineDay)}, {payment("discount", 100, billDay)}));
    const AnalyticsSeries series = collectSeries(r.snapshot());
    const struct {
        const char* name;
        TimeRange range;
        double saleSum;
    } cases[] = {
        {"bill and line", kAll, 900},
        // Only the discounts of the range's bills are subtracted.
        {"line only", TimeRange::of(jalaliTime(1402, 6, 1), jalaliTime(1402, 8, 1)), 1000},
        {"bill only", TimeRange::of(jalaliTime(1402, 2, 1), jalaliTime(1402, 4, 1)), -100},
        {"neither", TimeRange::of(jalaliTime(1404, 1, 1), jalaliTime(1404, 2, 1)), 0},
    };
    for (const auto& c : cases) {
        const AnalyticsFigures f = figuresIn(series, c.range);
        EXPECT_DOUBLE_EQ(f.saleSum, c.saleSum) << c.name;
        // The balance ignores the range.
        EXPECT_DOUBLE_EQ(f.credit, 900) << c.name;
    }
}

TEST(AnalyticsFigures, PieHasOneSlicePerOperatorInOrderOfAppearance) {
    Records r;
    r.bills.push_back(bill("sale", kMid, {line(1000, kMid, "A"), line(2500.5, kMid, "B"), line(30, kMid), line(5, kMid, "A")}));
    // Out of the range: counted in no slice.
    r.bills.push_back(bill("sale", jalaliTime(1399, 1, 1), {line(77, jalaliTime(1399, 1, 1), "C")}));
    const AnalyticsFigures f = figuresIn(collectSeries(r.snapshot()), kAll);
    ASSERT_EQ(f.pie.size(), 3u);
    const struct {
        QString name;
        double value;
        QString label;
    } expected[] = {{"A", 1005, "۱,۰۰۵"}, {"B", 2500.5, "۲,۵۰۰"}, {kUnknownOperator, 30, "۳۰"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.pie[i].userName, expected[i].name);
        EXPECT_DOUBLE_EQ(f.pie[i].value, expected[i].value);
        EXPECT_EQ(common::toAsciiDigits(f.pie[i].label), common::toAsciiDigits(expected[i].label));
    }
}

// The slices follow the records (book accounts, then bills, each in the
// box's order), not the days: a later bill read first does not put its
// operator first, and sales of no operator stand where they first came.
TEST(AnalyticsFigures, PieSlicesFollowTheRecordsNotTheDates) {
    Records r;
    r.ledgers.push_back(ledger("customer", kMid.addDays(3), {line(10, kMid.addDays(3), "L")}));
    r.bills.push_back(bill("sale", kMid.addDays(2), {line(20, kMid.addDays(2), "A")}));
    r.bills.push_back(bill("sale", kMid.addDays(1), {line(30, kMid.addDays(1))}));
    r.bills.push_back(bill("sale", kMid, {line(40, kMid, "B"), line(5, kMid, "A")}));
    const AnalyticsFigures f = figuresIn(collectSeries(r.snapshot()), kAll);
    std::vector<QString> order;
    for (const PieSlice& slice : f.pie) order.push_back(slice.userName);
    EXPECT_EQ(order, (std::vector<QString>{"L", "A", kUnknownOperator, "B"}));
    EXPECT_DOUBLE_EQ(f.pie[1].value, 25);
}

namespace {

std::vector<QString> sliceOrder(const AnalyticsFigures& figures) {
    std::vector<QString> order;
    for (const PieSlice& slice : figures.pie) order.push_back(slice.userName);
    return order;
}

// The pie's order read as the figures read the records: every line of the
// customer book accounts, then of the sale bills, each box in its key order,
// the lines in the range counted where they first name their operator.
std::vector<QString> readingOrder(const AnalyticsSnapshot& snapshot, const TimeRange& range) {
    std::vector<QString> order;
    const auto see = [&](const auto& lines, const auto& at) {
        if (!lines) return;
        for (const model::Purchase& line : *lines) {
            const int64_t when = line.deliveryDate ? line.deliveryDate->millis() : at ? at->millis() : 0;
            if (!range.contains(when)) continue;
            const QString name = line.userName ? QString::fromStdString(*line.userName) : kUnknownOperator;
            if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
        }
    };
    const auto inKeyOrder = [](auto entries) {
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return dorv::KeyLess{}(a.first, b.first); });
        return entries;
    };
    for (const auto& [key, ledger] : inKeyOrder(snapshot.ledgers))
        if (ledger->type.value_or("customer") == "customer") see(ledger->purchases, ledger->ledgerDate);
    for (const auto& [key, bill] : inKeyOrder(snapshot.bills))
        if (bill->type && *bill->type == "sale") see(bill->purchases, bill->billDate);
    return order;
}

}  // namespace

// A narrower range names its operators in the order its own lines first
// name them: a line outside it, or cut off by its end inside a day, does
// not put its operator first.
TEST(AnalyticsFigures, PieOrderIsThatOfTheRangesOwnLines) {
    const QDateTime day1 = jalaliTime(1402, 6, 1, 10), day2 = day1.addDays(1), day3 = day1.addDays(2);
    Records r;
    r.ledgers.push_back(ledger("customer", day1, {line(10, day1, "A"), line(20, day3, "B")}));
    r.bills.push_back(bill("sale", day2, {line(30, day2, "C"), line(40, day3.addSecs(-3600)), line(50, day3.addSecs(3600), "A")}));
    r.bills.push_back(bill("sale", day2, {line(60, day2.addSecs(-7200), "B")}));
    const AnalyticsSeries series = collectSeries(r.snapshot());
    const struct {
        const char* name;
        TimeRange range;
        std::vector<QString> order;
    } cases[] = {
        {"whole history", kAll, {"A", "B", "C", kUnknownOperator}},
        {"the last two days", TimeRange::of(day2.addSecs(-9 * 3600), day3.addSecs(14 * 3600)), {"B", "C", kUnknownOperator, "A"}},
        {"cut inside both days", TimeRange::of(day2.addSecs(-3600), day3.addSecs(1800)), {"B", "C", kUnknownOperator}},
        {"the last hours", TimeRange::of(day3.addSecs(-1800), day3.addSecs(7200)), {"B", "A"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sliceOrder(figuresIn(series, c.range)), c.order) << c.name;
        EXPECT_EQ(readingOrder(r.snapshot(), c.range), c.order) << c.name;
    }
}

// Records written while the shop is open (new keys before and after the
// others, changes, removals, a whole restore) leave the pie in the order a
// series read afresh from the same records gives, over every range.
TEST(SeriesBook, PieOrderAfterWritesIsThatOfTheRecordsAsStored) {
    std::mt19937 random(82);
    const char* names[] = {"A", "B", "C", "D", nullptr};
    const auto someLines = [&](const QDateTime& around) {
        std::vector<model::Purchase> lines;
        for (int n = int(random() % 3) + 1; n > 0; --n) {
            const char* by = names[random() % 5];
            lines.push_back(line(double(random() % 90 + 1), around.addSecs(int(random() % 200'000)),
                                 by ? std::optional<std::string>(by) : std::nullopt));
        }
        return lines;
    };
    // Ids as the records are given them, and a few texts and numbers.
    const auto keyOf = [&](int i) -> dorv::Key {
        char id[40];
        std::snprintf(id, sizeof id, "%08x-%04x-11ef-8a1b-0242ac120002", unsigned(random()), unsigned(i));
        if (i % 7 == 3) return dorv::Key(int64_t(random() % 1000));
        if (i % 7 == 5) return dorv::Key("z-" + std::to_string(random() % 1000));
        return dorv::Key(std::string(id));
    };
    std::map<dorv::Key, std::shared_ptr<const model::Bill>, dorv::KeyLess> bills;
    std::map<dorv::Key, std::shared_ptr<const model::Ledger>, dorv::KeyLess> ledgers;
    const auto snapshot = [&] {
        AnalyticsSnapshot s;
        s.bills.assign(bills.begin(), bills.end());
        s.ledgers.assign(ledgers.begin(), ledgers.end());
        return s;
    };
    for (int i = 0; i < 30; ++i) {
        const QDateTime when = kMid.addSecs(int(random() % 400'000));
        bills[keyOf(i)] = std::make_shared<const model::Bill>(bill("sale", when, someLines(when)));
        if (i % 3 == 0) ledgers[keyOf(i)] = std::make_shared<const model::Ledger>(ledger("customer", when, someLines(when)));
    }
    SeriesBook book = SeriesBook::of(snapshot());
    const TimeRange ranges[] = {kAll, TimeRange::of(kMid.addSecs(90'000), kMid.addSecs(250'000)),
                                TimeRange::of(kMid.addSecs(150'000), kMid.addSecs(170'000)),
                                TimeRange::of(kMid.addDays(2), kMid.addDays(3))};
    for (int step = 0; step < 120; ++step) {
        const QDateTime when = kMid.addSecs(int(random() % 400'000));
        const int what = int(random() % 6);
        if (what < 3) {
            const dorv::Key key = keyOf(100 + step);
            const auto made = std::make_shared<const model::Bill>(bill("sale", when, someLines(when)));
            bills[key] = made;
            book.put(key, made);
        } else if (what == 3 && !bills.empty()) {
            auto gone = std::next(bills.begin(), std::ptrdiff_t(random() % bills.size()));
            book.put(gone->first, std::shared_ptr<const model::Bill>());
            bills.erase(gone);
        } else if (what == 4 && !bills.empty()) {
            auto changed = std::next(bills.begin(), std::ptrdiff_t(random() % bills.size()));
            changed->second = std::make_shared<const model::Bill>(bill("sale", when, someLines(when)));
            book.put(changed->first, changed->second);
        } else {
            const dorv::Key key = keyOf(100 + step);
            const auto made = std::make_shared<const model::Ledger>(ledger("customer", when, someLines(when)));
            ledgers[key] = made;
            book.put(key, made);
        }
        if (step % 10 != 9) continue;
        const auto kept = book.series();
        for (const TimeRange& range : ranges)
            ASSERT_EQ(sliceOrder(figuresIn(*kept, range)), readingOrder(snapshot(), range)) << "step " << step;
    }
}

// A slice is named by the operator who signs in as its user name; an
// operator without a login name stamped lines with their name.
TEST(AnalyticsFigures, SlicesAreNamedByTheirOperators) {
    std::vector<PieSlice> pie{{"maryam", 1, "۱"}, {"رضا", 2, "۲"}, {"gone", 3, "۳"}, {kUnknownOperator, 4, "۴"}};
    model::User maryam;
    maryam.name = "مریم";
    maryam.lastName = std::string("احمدی");
    maryam.userName = std::string("maryam");
    model::User reza;
    reza.name = "رضا";
    const std::vector<std::shared_ptr<const model::User>> operators{std::make_shared<const model::User>(maryam),
                                                                    std::make_shared<const model::User>(reza)};
    nameSlices(pie, operators);
    EXPECT_EQ(pie[0].name, QString::fromStdString(maryam.fullName()).trimmed());
    EXPECT_EQ(pie[1].name, QStringLiteral("رضا"));
    EXPECT_TRUE(pie[2].name.isEmpty());
    EXPECT_TRUE(pie[3].name.isEmpty());
}

TEST(AnalyticsFigures, EmptyRecordsGiveZerosAndNoSlices) {
    const AnalyticsSeries series = collectSeries({});
    const AnalyticsFigures f = figuresIn(series, kAll);
    for (double value : {f.saleSum, f.costSum, f.credit, f.debit, f.expenseSum, f.otherIncomeSum, f.atmIncome,
                         f.cashIncome, f.cardIncome, f.chequeIncome})
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(f.pie.empty());
}

TEST(AnalyticsFigures, StartupRangeNeedsTwoStoredDates) {
    const QDateTime now = jalaliTime(1403, 1, 10, 9);
    const TimeRange lastFiveDays = TimeRange::of(now.addDays(-5), now);
    const QDateTime early = jalaliTime(1401, 4, 2);
    const QDateTime late = jalaliTime(1402, 9, 9);

    Records none;
    EXPECT_EQ(startupRange(collectSeries(none.snapshot()), now), lastFiveDays);

    Records one;
    one.bills.push_back(bill("sale", early, {}));
    EXPECT_EQ(startupRange(collectSeries(one.snapshot()), now), lastFiveDays);

    // An account's payment date counts; a bill's line date does not.
    Records two;
    two.bills.push_back(bill("sale", early, {line(5, jalaliTime(1390, 1, 1))}));
    two.ledgers.push_back(ledger("customer", early, {}, {payment("cash", 1, late)}));
    EXPECT_EQ(startupRange(collectSeries(two.snapshot()), now), TimeRange::of(early, late.addDays(1)));
}

TEST(AnalyticsFigures, LineChartNeedsTwoBillsOrTwoAccounts) {
    const struct {
        std::size_t bills, ledgers;
        bool enough;
    } cases[] = {{1, 1, false}, {0, 0, false}, {2, 0, true}, {0, 2, true}, {1, 2, true}};
    for (const auto& c : cases) {
        Records r;
        r.bills.assign(c.bills, bill("sale", kMid, {}));
        r.ledgers.assign(c.ledgers, ledger("customer", kMid, {}));
        EXPECT_EQ(collectSeries(r.snapshot()).hasEnoughData(), c.enough) << c.bills << " bills, " << c.ledgers;
    }
}

TEST(AnalyticsFigures, ManyAmountsWithCentsSumExactly) {
    std::mt19937_64 random(45);
    std::uniform_int_distribution<int64_t> cents(1, 900'000'000'00);
    Records r;
    int64_t reference = 0;
    double plain = 0;
    for (int i = 0; i < 100'000; ++i) {
        const int64_t amount = cents(random);
        reference += amount;
        const double value = static_cast<double>(amount) / 100;
        plain += value;
        r.expenses.push_back(entry("cost", value, kMid));
    }
    const AnalyticsSeries series = collectSeries(r.snapshot());
    EXPECT_EQ(sumIn(series, Flow::expense, kAll).cents(), reference);
    EXPECT_EQ(std::llround(figuresIn(series, kAll).expenseSum * 100), reference);
    // What the exact sum guards against: a plain sum of these drifts.
    EXPECT_NE(std::llround(plain * 100), reference);
}

TEST(SeriesBook, RecordsPutOneAtATimeGiveTheFiguresOfAFreshSeries) {
    // Bills of three days, some cut by the ranges' ends, put, changed and
    // taken away one at a time after the first series was handed out: every
    // range's figures and pie are those of a series made afresh from the
    // records left, and the series handed out earlier keeps its figures.
    // Pairs of bills alike make points alike, and taking one of them out
    // leaves the other's.
    std::mt19937 random(7);
    Records all;
    for (int i = 0; i < 60; ++i) {
        if (i % 4 == 1) {
            all.bills.push_back(all.bills.back());
            continue;
        }
        const QDateTime when = kMid.addSecs(i * 4000);
        const std::optional<std::string> by = i % 3 == 0 ? std::nullopt : std::optional<std::string>(i % 2 ? "A" : "B");
        all.bills.push_back(bill(i % 5 ? "sale" : "cost", when, {line(100 + i, when, by)}, {payment("cash", i, when)}));
    }
    for (int i = 0; i < 6; ++i) all.ledgers.push_back(ledger("customer", kMid.addDays(i % 2), {line(70, kMid, "C")}));
    all.expenses.push_back(entry("sale", 80, kMid.addDays(1)));

    SeriesBook book = SeriesBook::of(all.snapshot());
    const auto before = book.series();
    const AnalyticsFigures beforeFigures = figuresIn(*before, kAll);

    Records left = all;
    std::vector<bool> gone(all.bills.size(), false);
    for (int step = 0; step < 40; ++step) {
        const std::size_t i = random() % all.bills.size();
        const std::string key = Records::key(i);
        if (step % 3 == 0) {
            book.put(key, std::shared_ptr<const model::Bill>());
            gone[i] = true;
        } else {
            const QDateTime when = kMid.addSecs(int(random() % 200'000));
            left.bills[i] = bill("sale", when, {line(double(random() % 900), when, "D")});
            book.put(key, std::make_shared<const model::Bill>(left.bills[i]));
            gone[i] = false;
        }
    }
    book.putExpense(Records::key(0), nullptr);
    book.put(Records::key(5), std::shared_ptr<const model::Ledger>());

    AnalyticsSnapshot fresh;
    for (std::size_t i = 0; i < left.bills.size(); ++i)
        if (!gone[i]) fresh.bills.emplace_back(Records::key(i), std::make_shared<const model::Bill>(left.bills[i]));
    for (std::size_t i = 0; i + 1 < left.ledgers.size(); ++i)
        fresh.ledgers.emplace_back(Records::key(i), std::make_shared<const model::Ledger>(left.ledgers[i]));
    const AnalyticsSeries expected = collectSeries(fresh);
    const auto kept = book.series();
    const TimeRange ranges[] = {kAll, TimeRange::of(kMid.addSecs(30'000), kMid.addSecs(150'000)),
                                TimeRange::of(kMid.addDays(1), kMid.addDays(1).addSecs(1)), TimeRange{0, 0}};
    for (const TimeRange& range : ranges) {
        const AnalyticsFigures got = figuresIn(*kept, range), want = figuresIn(expected, range);
        for (double AnalyticsFigures::*figure :
             {&AnalyticsFigures::saleSum, &AnalyticsFigures::costSum, &AnalyticsFigures::credit, &AnalyticsFigures::debit,
              &AnalyticsFigures::otherIncomeSum, &AnalyticsFigures::cashIncome})
            EXPECT_NEAR(got.*figure, want.*figure, 1e-6) << range.start;
        ASSERT_EQ(got.pie.size(), want.pie.size()) << range.start;
        for (std::size_t s = 0; s < got.pie.size(); ++s) {
            EXPECT_EQ(got.pie[s].userName, want.pie[s].userName) << range.start;
            EXPECT_NEAR(got.pie[s].value, want.pie[s].value, 1e-6) << range.start;
        }
    }
    EXPECT_EQ(kept->billCount, expected.billCount);
    EXPECT_EQ(kept->ledgerCount, expected.ledgerCount);
    EXPECT_EQ(startupRange(*kept, kMid), startupRange(expected, kMid));
    for (const Flow flow : {Flow::sales, Flow::income})
        EXPECT_EQ(kept->pointsOf(flow).size(), expected.pointsOf(flow).size());
    EXPECT_DOUBLE_EQ(figuresIn(*before, kAll).saleSum, beforeFigures.saleSum);
}
