#include "analytics_figures.h"

#include <algorithm>
#include <limits>

#include "common/number_format.h"

namespace analytics {

namespace {

constexpr int64_t kDay = 86'400'000;
constexpr int64_t kFiveDays = 5 * kDay;

std::vector<PieSlice> salesPerOperator(const AnalyticsSeries& series, const TimeRange& range) {
    // Slot 0 stands for sales without an operator, slot i + 1 for operator i.
    std::vector<CentSum> sums(series.operators.size() + 1);
    std::vector<int> order;  // slots in the order they first appear
    std::vector<bool> seen(sums.size(), false);
    for (const auto& point : series.sales) {
        if (!range.contains(point.at)) continue;
        const auto slot = static_cast<std::size_t>(point.operatorIndex + 1);
        sums[slot].add(point.value);
        if (!seen[slot]) {
            seen[slot] = true;
            order.push_back(static_cast<int>(slot));
        }
    }
    std::vector<PieSlice> pie;
    pie.reserve(order.size());
    for (int slot : order) {
        const double value = sums[slot].total();
        pie.push_back({slot == 0 ? kUnknownOperator : series.operators[slot - 1], value, common::addSeparator(value)});
    }
    return pie;
}

// The earliest and latest stored dates, and how many there are.
struct DateSpan {
    int64_t earliest = std::numeric_limits<int64_t>::max();
    int64_t latest = std::numeric_limits<int64_t>::min();
    std::size_t count = 0;

    void add(const model::DateTime& date) {
        const int64_t at = date.millis();
        earliest = std::min(earliest, at);
        latest = std::max(latest, at);
        ++count;
    }
    template <class Field>
    void addIf(const Field& date) {
        if (date) add(*date);
    }
};

}  // namespace

CentSum sumIn(const std::vector<ChartPoint>& points, const TimeRange& range) {
    CentSum sum;
    for (const auto& point : points)
        if (range.contains(point.at)) sum.add(point.value);
    return sum;
}

AnalyticsFigures figuresIn(const AnalyticsSeries& series, const TimeRange& range) {
    AnalyticsFigures figures;
    const CentSum discounts = sumIn(series.saleDiscounts, range);
    CentSum sales = sumIn(series.sales, range);
    sales.subtract(discounts);
    figures.saleSum = sales.total();
    figures.billDiscount = discounts.total();
    figures.costSum = sumIn(series.cost, range).total();
    figures.credit = series.saleRemains.total();
    figures.debit = series.costRemains.total();
    figures.expenseSum = sumIn(series.expense, range).total();
    figures.otherIncomeSum = sumIn(series.otherIncome, range).total();
    figures.atmIncome = sumIn(series.atm, range).total();
    figures.cashIncome = sumIn(series.cash, range).total();
    figures.cardIncome = sumIn(series.card, range).total();
    figures.chequeIncome = sumIn(series.cheque, range).total();
    figures.pie = salesPerOperator(series, range);
    return figures;
}

double inventoryValue(const std::vector<std::shared_ptr<const model::Ware>>& wares) {
    CentSum sum;
    for (const auto& ware : wares) sum.add(ware->saleSum());
    return sum.total();
}

TimeRange startupRange(const AnalyticsSnapshot& snapshot, const QDateTime& now) {
    DateSpan span;
    for (const auto& ledger : snapshot.ledgers) {
        span.addIf(ledger->ledgerDate);
        if (ledger->payments)
            for (const auto& payment : *ledger->payments) span.addIf(payment.deliveryDate);
    }
    for (const auto& entry : snapshot.expenses) span.addIf(entry->deliveryDate);
    for (const auto& bill : snapshot.bills) span.addIf(bill->billDate);
    if (span.count < 2) {
        const int64_t at = now.toMSecsSinceEpoch();
        return {at - kFiveDays, at};
    }
    return {span.earliest, span.latest + kDay};
}

}  // namespace analytics
