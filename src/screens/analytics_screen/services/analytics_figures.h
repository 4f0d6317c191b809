#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "analytics_series.h"
#include "common/time/time_range.h"
#include "model/user.h"

namespace analytics {

// The range the figures count: both ends included, and a stamp up to a
// second short of either end still counts.
using TimeRange = common::TimeRange<common::RangeEnds::included, 999>;

// One slice of the pie of sales per operator.
struct PieSlice {
    QString userName;  // "ناشناخته" for sales made by no operator
    double value = 0;
    QString label;     // the amount: integer part, grouped, in Persian digits
    QString name{};    // the operator's own name, when an operator signs in as `userName`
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
    std::vector<PieSlice> pie;  // in the order the operators first appear among the range's lines (book accounts, then bills)
};

// The sum of a flow's points in the range, exact to the cent.
CentSum sumIn(const AnalyticsSeries& series, Flow flow, const TimeRange& range);

AnalyticsFigures figuresIn(const AnalyticsSeries& series, const TimeRange& range);

// Names each slice by the operator who signs in as its user name (their
// full name); a slice of a name no stored operator has keeps none.
void nameSlices(std::vector<PieSlice>& pie, const std::vector<std::shared_ptr<const model::User>>& operators);

// The range the screen opens with: from the earliest stored date to a day
// after the latest; the last five days up to now when fewer than two dates
// are stored.
TimeRange startupRange(const AnalyticsSeries& series, const QDateTime& now);

}  // namespace analytics
