#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dorv/key.h"
#include "model/bill.h"
#include "model/cent_sum.h"
#include "model/ledger.h"
#include "model/payment.h"

namespace analytics {

using model::CentSum;

// The records the figures are computed from, as the boxes held them at one
// moment. Records are immutable, so a worker may read them while the boxes
// move on.
struct AnalyticsSnapshot {
    template <class Record>
    using Keyed = std::vector<std::pair<dorv::Key, std::shared_ptr<const Record>>>;
    Keyed<model::Bill> bills;
    Keyed<model::Ledger> ledgers;
    Keyed<model::Payment> expenses;  // other expenses and income
};

// What an amount counts as.
enum class Flow : uint8_t {
    sales,          // lines of customer accounts and sale bills (with tax and discount)
    income,         // payments received, other incomes
    cheque,
    cash,
    atm,
    card,
    cost,           // lines of cost bills and supplier accounts, other expenses
    expense,        // other expenses alone
    otherIncome,
    saleDiscounts,  // one per sale bill, at its date
    count
};
inline constexpr std::size_t kFlowCount = std::size_t(Flow::count);

// The flows the line chart draws, one line each. The others are only summed,
// so the series keeps none of their amounts of zero.
inline constexpr std::array kChartFlows{Flow::sales, Flow::income};

inline constexpr int kNoOperator = -1;

// One dated amount.
struct ChartPoint {
    int64_t at = 0;  // milliseconds since the epoch
    double value = 0;
    int operatorIndex = kNoOperator;  // into AnalyticsSeries::operators; sale lines only
};

inline constexpr int64_t kDayMs = 86'400'000;
// The day an instant falls in.
inline int64_t dayOf(int64_t at) { return at >= 0 ? at / kDayMs : (at - kDayMs + 1) / kDayMs; }

// One dated amount, in 16 bytes: a large shop holds about ten for each bill
// for as long as it is open. Its instant is kept within the day that holds
// it. Which record it came from is not kept: a record put again takes out
// the points its old version makes, and two points alike are the same to
// every figure.
struct DayPoint {
    DayPoint(const ChartPoint& point, Flow flow)
        : value(point.value), sinceMidnight(static_cast<uint32_t>(point.at - dayOf(point.at) * kDayMs)),
          flowCode(static_cast<uint32_t>(flow)), operatorIndex(point.operatorIndex) {}

    double value = 0;
    uint32_t sinceMidnight : 28;  // milliseconds; a day has fewer than 2^27
    uint32_t flowCode : 4;
    int32_t operatorIndex = kNoOperator;

    Flow flow() const { return static_cast<Flow>(flowCode); }
    // The instant, given the day it lies in.
    int64_t at(int64_t day) const { return day * kDayMs + sinceMidnight; }
    ChartPoint point(int64_t day) const { return {at(day), value, operatorIndex}; }
    // The same amount at the same instant, bit for bit.
    bool sameAs(const DayPoint& other) const;
};
static_assert(sizeof(DayPoint) == 16);
static_assert(std::size_t(Flow::count) <= 16, "a flow takes four bits of a point");

// Where a sale line stands among the records: the record's number in the
// book that made the series, and the line's place among its lines.
struct SaleSight {
    uint32_t record = 0;
    uint32_t line = 0;
    friend bool operator==(const SaleSight&, const SaleSight&) = default;
};
// Whether the first sale line comes before the second among the records.
using SightBefore = std::function<bool(const SaleSight&, const SaleSight&)>;

// The amounts dated within one day (a span of 24 hours from midnight UTC):
// each point, oldest first (equal instants in the order they were put), and
// what each flow and each operator's sales add up to.
struct SeriesDay {
    std::vector<DayPoint> points;
    std::vector<SaleSight> saleSights;   // one for each sale point, in the order of the points
    std::array<CentSum, kFlowCount> sums{};
    std::vector<CentSum> operatorSales;  // slot 0: sales made by no operator; slot i + 1: operator i
    std::vector<int> operatorOrder;      // the slots that sold on the day
    std::vector<SaleSight> operatorFirst;  // by slot: the slot's first line among the records

    // The sums made again from the points.
    void resum(const SightBefore& before);
};

// Every record turned into dated amounts gathered by day (as dayOf numbers
// them), before any range is applied; the figures of a range read whole days
// from their sums and only the days at its ends point by point. Days are shared between the
// series of one book, so taking one costs a copy of the day list alone.
struct AnalyticsSeries {
    std::map<int64_t, std::shared_ptr<const SeriesDay>> days;
    CentSum saleRemains;             // what customers still owe, whatever the range
    CentSum costRemains;             // what the shop still owes its suppliers
    std::vector<QString> operators;  // the names sale lines were made by, by slot less one
    // Each record's place among the records, by its number in SaleSight.
    std::shared_ptr<const std::vector<uint32_t>> sightRanks;
    std::size_t billCount = 0;
    std::size_t ledgerCount = 0;
    // The stored dates the opening range spans (bill dates, book-account
    // dates and their payments' dates, other expenses' dates): the earliest,
    // the latest and how many.
    int64_t earliestDate = 0;
    int64_t latestDate = 0;
    std::size_t dateCount = 0;

    // Enough for the line chart: two bills or two book accounts.
    bool hasEnoughData() const { return billCount >= 2 || ledgerCount >= 2; }
    // Every point of the flow, oldest first.
    std::vector<ChartPoint> pointsOf(Flow flow) const;
    // Whether the first sale line comes before the second among the records:
    // the book accounts, then the bills, each in its box's key order.
    bool seenBefore(const SaleSight& a, const SaleSight& b) const;
};

// The series of a shop's records, kept up to date one record at a time: a
// record put again takes its old amounts out of their days and its new ones
// in, and no other record is read. Not thread-safe; the series it hands out
// are immutable and may be read anywhere.
class SeriesBook {
public:
    SeriesBook();
    ~SeriesBook();
    SeriesBook(SeriesBook&&) noexcept;
    SeriesBook& operator=(SeriesBook&&) noexcept;

    // A record stored under the key; none: the key's record is gone.
    void put(const dorv::Key& key, const std::shared_ptr<const model::Bill>& bill);
    void put(const dorv::Key& key, const std::shared_ptr<const model::Ledger>& ledger);
    void putExpense(const dorv::Key& key, const std::shared_ptr<const model::Payment>& expense);

    // The series as the records put so far make it.
    std::shared_ptr<const AnalyticsSeries> series() const;

    // Every record of the snapshot put at once: their days are sorted once
    // at the end, not at each point.
    static SeriesBook of(const AnalyticsSnapshot& snapshot);

private:
    struct State;
    std::unique_ptr<State> state_;
};

AnalyticsSeries collectSeries(const AnalyticsSnapshot& snapshot);

}  // namespace analytics
