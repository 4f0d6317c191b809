#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "analytics_series.h"
#include "model/ware.h"

namespace analytics {

// The range the figures count: both ends included, with one second to spare
// on each side.
struct TimeRange {
    int64_t start = 0;  // milliseconds since the epoch
    int64_t end = 0;

    static TimeRange of(const QDateTime& start, const QDateTime& end) {
        return {start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch()};
    }
    QDateTime startTime() const { return QDateTime::fromMSecsSinceEpoch(start); }
    QDateTime endTime() const { return QDateTime::fromMSecsSinceEpoch(end); }
    bool contains(int64_t at) const { return at > start - kSpare && at < end + kSpare; }
    friend bool operator==(const TimeRange&, const TimeRange&) = default;

private:
    static constexpr int64_t kSpare = 1000;
};

// One slice of the pie of sales per operator.
struct PieSlice {
    QString userName;  // "ناشناخته" for sales made by no operator
    double value = 0;
    QString label;     // the amount: integer part, grouped, in Persian digits
};

inline const QString kUnknownOperator = QStringLiteral("ناشناخته");

// Every figure the screen shows for one range. The balances and the stock
// value ignore the range.
struct AnalyticsFigures {
    double saleSum = 0;       // sales in the range less the discounts of the range's sale bills
    double costSum = 0;
    double billDiscount = 0;  // discounts of the sale bills in the range
    double credit = 0;        // what customers still owe
    double debit = 0;         // what the shop still owes
    double expenseSum = 0;
    double otherIncomeSum = 0;
    double atmIncome = 0;
    double cashIncome = 0;
    double cardIncome = 0;
    double chequeIncome = 0;
    std::vector<PieSlice> pie;  // in the order the operators first appear among the sales
};

// The sum of a list's points in the range, exact to the cent.
CentSum sumIn(const std::vector<ChartPoint>& points, const TimeRange& range);

AnalyticsFigures figuresIn(const AnalyticsSeries& series, const TimeRange& range);

// The stock's worth at the selected sale prices.
double inventoryValue(const std::vector<std::shared_ptr<const model::Ware>>& wares);

// The range the screen opens with: from the earliest stored date to a day
// after the latest; the last five days up to now when fewer than two dates
// are stored.
TimeRange startupRange(const AnalyticsSnapshot& snapshot, const QDateTime& now);

}  // namespace analytics
