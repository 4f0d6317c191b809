#include "analytics_figures.h"

#include <algorithm>

#include "common/number_format.h"

namespace analytics {

namespace {

constexpr int64_t kFiveDays = 5 * kDayMs;

// What a range adds up to: each flow, and the sales of each operator slot
// (0: no operator, i + 1: operator i) with the slot's first line among the
// range's records.
struct RangeSums {
    explicit RangeSums(const AnalyticsSeries& series) : series(series) {}

    const AnalyticsSeries& series;
    std::array<CentSum, kFlowCount> flows{};
    std::vector<CentSum> operators;
    std::vector<SaleSight> firstLines;  // by slot
    std::vector<int> sold;              // the slots that sold in the range

    void addSale(std::size_t slot, const CentSum& amount, const SaleSight& line) {
        if (operators.size() <= slot) {
            operators.resize(slot + 1);
            firstLines.resize(slot + 1);
        }
        if (std::find(sold.begin(), sold.end(), int(slot)) == sold.end()) {
            sold.push_back(int(slot));
            firstLines[slot] = line;
        } else if (series.seenBefore(line, firstLines[slot])) {
            firstLines[slot] = line;
        }
        operators[slot].add(amount);
    }
};

// Whole days inside the range are read from their sums; the days the range
// cuts, point by point.
RangeSums sumsIn(const AnalyticsSeries& series, const TimeRange& range) {
    RangeSums sums(series);
    for (auto it = series.days.lower_bound(dayOf(range.start - TimeRange::reach)); it != series.days.end(); ++it) {
        const int64_t first = it->first * kDayMs;
        const int64_t last = first + kDayMs - 1;
        if (first > range.end + TimeRange::reach) break;
        const SeriesDay& day = *it->second;
        if (range.contains(first) && range.contains(last)) {
            for (std::size_t f = 0; f < kFlowCount; ++f) sums.flows[f].add(day.sums[f]);
            for (const int slot : day.operatorOrder)
                sums.addSale(std::size_t(slot), day.operatorSales[std::size_t(slot)], day.operatorFirst[std::size_t(slot)]);
            continue;
        }
        std::size_t sale = 0;  // the sale points before this one
        for (const DayPoint& p : day.points) {
            const bool isSale = p.flow() == Flow::sales;
            const std::size_t saleAt = isSale ? sale++ : 0;
            if (!range.contains(p.at(it->first))) continue;
            sums.flows[std::size_t(p.flow())].add(p.value);
            if (isSale) {
                CentSum amount;
                amount.add(p.value);
                sums.addSale(static_cast<std::size_t>(p.operatorIndex + 1), amount, day.saleSights[saleAt]);
            }
        }
    }
    return sums;
}

std::vector<PieSlice> pieOf(const AnalyticsSeries& series, const RangeSums& sums) {
    // The sums come day by day; the slices go in the order the range's
    // records name their operators, not in the order of the days.
    std::vector<int> named = sums.sold;
    std::sort(named.begin(), named.end(), [&](int a, int b) {
        return series.seenBefore(sums.firstLines[std::size_t(a)], sums.firstLines[std::size_t(b)]);
    });
    std::vector<PieSlice> pie;
    pie.reserve(named.size());
    for (const int slot : named) {
        const double value = sums.operators[std::size_t(slot)].total();
        pie.push_back({slot == 0 ? kUnknownOperator : series.operators[std::size_t(slot) - 1], value,
                       common::addSeparator(value)});
    }
    return pie;
}

}  // namespace

CentSum sumIn(const AnalyticsSeries& series, Flow flow, const TimeRange& range) {
    return sumsIn(series, range).flows[std::size_t(flow)];
}

AnalyticsFigures figuresIn(const AnalyticsSeries& series, const TimeRange& range) {
    const RangeSums sums = sumsIn(series, range);
    const auto total = [&](Flow flow) { return sums.flows[std::size_t(flow)].total(); };
    AnalyticsFigures figures;
    CentSum sales = sums.flows[std::size_t(Flow::sales)];
    sales.subtract(sums.flows[std::size_t(Flow::saleDiscounts)]);
    figures.saleSum = sales.total();
    figures.billDiscount = total(Flow::saleDiscounts);
    figures.costSum = total(Flow::cost);
    figures.credit = series.saleRemains.total();
    figures.debit = series.costRemains.total();
    figures.expenseSum = total(Flow::expense);
    figures.otherIncomeSum = total(Flow::otherIncome);
    figures.atmIncome = total(Flow::atm);
    figures.cashIncome = total(Flow::cash);
    figures.cardIncome = total(Flow::card);
    figures.chequeIncome = total(Flow::cheque);
    figures.pie = pieOf(series, sums);
    return figures;
}

void nameSlices(std::vector<PieSlice>& pie, const std::vector<std::shared_ptr<const model::User>>& operators) {
    for (PieSlice& slice : pie) {
        slice.name.clear();
        if (slice.userName == kUnknownOperator) continue;
        const std::string key = slice.userName.toStdString();
        // The login name a line was stamped with; an operator without one was stamped with their name.
        for (const auto& user : operators) {
            const bool signsInAs = user->userName && !user->userName->empty() ? *user->userName == key
                                                                             : user->name.value_or("") == key;
            if (!signsInAs) continue;
            slice.name = QString::fromStdString(user->fullName()).trimmed();
            break;
        }
    }
}

TimeRange startupRange(const AnalyticsSeries& series, const QDateTime& now) {
    if (series.dateCount < 2) {
        const int64_t at = now.toMSecsSinceEpoch();
        return {at - kFiveDays, at};
    }
    return {series.earliestDate, series.latestDate + kDayMs};
}

}  // namespace analytics
