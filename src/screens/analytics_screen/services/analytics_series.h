#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "cent_sum.h"
#include "model/bill.h"
#include "model/ledger.h"
#include "model/payment.h"

namespace analytics {

// The records the figures are computed from, as the boxes held them at one
// moment. Records are immutable, so a worker may read them while the boxes
// move on.
struct AnalyticsSnapshot {
    std::vector<std::shared_ptr<const model::Bill>> bills;
    std::vector<std::shared_ptr<const model::Ledger>> ledgers;
    std::vector<std::shared_ptr<const model::Payment>> expenses;  // other expenses and income
};

inline constexpr int kNoOperator = -1;

// One dated amount.
struct ChartPoint {
    int64_t at = 0;  // milliseconds since the epoch
    double value = 0;
    int operatorIndex = kNoOperator;  // into AnalyticsSeries::operators; sale lines only
};

// Every record turned into dated amounts, before any range is applied; the
// figures of a range are read from these. Each list keeps the order of the
// records: book accounts, then bills, then expenses, each in box order.
struct AnalyticsSeries {
    std::vector<ChartPoint> sales;     // lines of customer accounts and sale bills (with tax and discount)
    std::vector<ChartPoint> income;    // payments received, other incomes
    std::vector<ChartPoint> cheque;
    std::vector<ChartPoint> cash;
    std::vector<ChartPoint> atm;
    std::vector<ChartPoint> card;
    std::vector<ChartPoint> cost;      // lines of cost bills and supplier accounts, other expenses
    std::vector<ChartPoint> expense;   // other expenses alone
    std::vector<ChartPoint> otherIncome;
    std::vector<ChartPoint> saleDiscounts;  // one per sale bill, at its date
    CentSum saleRemains;               // what customers still owe, whatever the range
    CentSum costRemains;               // what the shop still owes its suppliers
    std::vector<QString> operators;    // the names sale lines were made by, in order of appearance
    std::size_t billCount = 0;
    std::size_t ledgerCount = 0;

    // Enough for the line chart: two bills or two book accounts.
    bool hasEnoughData() const { return billCount >= 2 || ledgerCount >= 2; }
};

AnalyticsSeries collectSeries(const AnalyticsSnapshot& snapshot);

}  // namespace analytics
