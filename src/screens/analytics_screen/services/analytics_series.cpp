#include "analytics_series.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "record_numbers.h"

namespace analytics {

void SeriesDay::resum() {
    sums = {};
    operatorSales.clear();
    operatorOrder.clear();
    for (const DayPoint& p : points) {
        sums[std::size_t(p.flow())].add(p.value);
        if (p.flow() != Flow::sales) continue;
        const auto slot = static_cast<std::size_t>(p.operatorIndex + 1);
        if (operatorSales.size() <= slot) operatorSales.resize(slot + 1);
        if (std::find(operatorOrder.begin(), operatorOrder.end(), int(slot)) == operatorOrder.end())
            operatorOrder.push_back(int(slot));
        operatorSales[slot].add(p.value);
    }
}

std::vector<ChartPoint> AnalyticsSeries::pointsOf(Flow flow) const {
    std::vector<ChartPoint> points;
    for (const auto& [day, held] : days)
        for (const DayPoint& p : held->points)
            if (p.flow() == flow) points.push_back(p.point());
    return points;
}

namespace {

enum Source : std::size_t { kBills, kLedgers, kExpenses, kSourceCount };

// What one record adds, kept so that it can be taken out again. A large
// shop keeps one for each record while it is open, so its dates and days
// share one list: the dates first.
struct RecordShare {
    std::vector<int64_t> marks;
    uint32_t dateCount = 0;
    CentSum saleRemains;
    CentSum costRemains;

    // The stored dates the opening range spans.
    std::span<const int64_t> dates() const { return {marks.data(), dateCount}; }
    // The days its points lie in, each once.
    std::span<const int64_t> days() const { return std::span<const int64_t>(marks).subspan(dateCount); }
    void addDate(int64_t date) { marks.insert(marks.begin() + dateCount++, date); }
    void addDay(int64_t day) {
        if (std::find(marks.begin() + dateCount, marks.end(), day) == marks.end()) marks.push_back(day);
    }
};

int64_t millisOf(const model::DateTime& date) { return date.millis(); }

}  // namespace

struct SeriesBook::State {
    std::map<int64_t, std::shared_ptr<SeriesDay>> days;
    RecordNumbers numbers;  // books by Source
    std::vector<RecordShare> shares;  // by record number
    std::vector<uint32_t> freeNumbers;
    CentSum saleRemains;
    CentSum costRemains;
    std::vector<QString> operators;
    std::unordered_map<std::string, int> operatorIndex;
    int noOperatorSight = -1;
    std::map<int64_t, std::size_t> dates;  // how many stored dates fall on each instant
    std::size_t dateCount = 0;
    // While a whole snapshot is put: points are appended, and each day
    // sorted and summed once at the end.
    bool bulk = false;

    // A day no series holds any more is changed in place; one that a
    // series handed out still holds is copied first.
    SeriesDay& writable(int64_t day) {
        auto& slot = days[day];
        if (!slot) slot = std::make_shared<SeriesDay>();
        else if (slot.use_count() > 1) slot = std::make_shared<SeriesDay>(*slot);
        return *slot;
    }

    int operatorOf(const model::Shared<std::string>& name) {
        if (!name) {
            if (noOperatorSight < 0) noOperatorSight = static_cast<int>(operators.size());
            return kNoOperator;
        }
        const auto [found, added] = operatorIndex.try_emplace(*name, static_cast<int>(operators.size()));
        if (added) operators.push_back(QString::fromStdString(*name));
        return found->second;
    }

    void takeOut(uint32_t record) {
        RecordShare& share = shares[record];
        for (const int64_t day : share.days()) {
            SeriesDay& held = writable(day);
            std::erase_if(held.points, [record](const DayPoint& p) { return p.record == record; });
            if (held.points.empty()) days.erase(day);
            else held.resum();
        }
        saleRemains.subtract(share.saleRemains);
        costRemains.subtract(share.costRemains);
        for (const int64_t date : share.dates())
            if (const auto found = dates.find(date); found != dates.end() && --found->second == 0) dates.erase(found);
        dateCount -= share.dateCount;
        share = {};
    }

    // Puts the record's share in through `collect`; none takes the key's
    // record out.
    template <class Collect>
    void replace(Source source, const dorv::Key& key, bool present, Collect collect) {
        const auto book = static_cast<uint8_t>(source);
        const std::optional<uint32_t> found = numbers.find(book, key);
        if (found) {
            takeOut(*found);
            if (!present) {
                numbers.erase(book, key);
                freeNumbers.push_back(*found);
                return;
            }
        } else if (!present) {
            return;
        }
        uint32_t record = 0;
        if (found) {
            record = *found;
        } else if (!freeNumbers.empty()) {
            record = freeNumbers.back();
            numbers.add(book, key, record);
            freeNumbers.pop_back();
        } else {
            if (shares.size() >= kMaxSeriesRecords) throw std::length_error("analytics: too many records to chart");
            record = static_cast<uint32_t>(shares.size());
            numbers.add(book, key, record);
            shares.emplace_back();
        }
        Collector collector{*this, record, shares[record]};
        collect(collector);
        collector.close();
    }

    // Turns one record into points, named as the figures count them.
    struct Collector {
        State& state;
        uint32_t record;
        RecordShare& share;

        void point(Flow flow, ChartPoint point) {
            const int64_t day = dayOf(point.at);
            SeriesDay& held = state.writable(day);
            const DayPoint entry{point, record, flow};
            if (state.bulk) {
                held.points.push_back(entry);
            } else {
                const auto after = std::upper_bound(held.points.begin(), held.points.end(), point.at,
                                                    [](int64_t at, const DayPoint& p) { return at < p.at; });
                held.points.insert(after, entry);
            }
            share.addDay(day);
        }
        void date(const model::DateTime& at) {
            const int64_t millis = millisOf(at);
            share.addDate(millis);
            ++state.dates[millis];
            ++state.dateCount;
        }
        template <class Field>
        void dateIf(const Field& at) {
            if (at) date(*at);
        }
        void close() {
            state.saleRemains.add(share.saleRemains);
            state.costRemains.add(share.costRemains);
            if (state.bulk) return;
            for (const int64_t day : share.days()) state.writable(day).resum();
        }

        void ledger(const model::Ledger& ledger) {
            dateIf(ledger.ledgerDate);
            if (ledger.payments)
                for (const auto& payment : *ledger.payments) dateIf(payment.deliveryDate);
            const std::string type = ledger.type.value_or("customer");
            const int64_t opened = ledger.ledgerDate ? millisOf(*ledger.ledgerDate) : 0;
            if (type == "customer") {
                share.saleRemains.add(ledger.ledgerPurchasesSum() - ledger.ledgerPaymentsSum());
                saleLines(ledger.purchases, opened);
                if (ledger.payments)
                    for (const auto& payment : *ledger.payments) received(payment);
            } else if (type == "supplier") {
                share.costRemains.add(ledger.ledgerPurchasesSum() - ledger.ledgerPaymentsSum());
                costLines(ledger.purchases, opened);
            }
        }

        void bill(const model::Bill& bill) {
            dateIf(bill.billDate);
            if (!bill.type) return;
            const int64_t dated = bill.billDate ? millisOf(*bill.billDate) : 0;
            if (*bill.type == "sale") {
                share.saleRemains.add(bill.payable());
                point(Flow::saleDiscounts, {dated, bill.billDiscount().toDouble()});
                saleLines(bill.purchases, dated);
                if (bill.payments)
                    for (const auto& payment : *bill.payments)
                        if (payment.method.value_or(std::string()) != "discount") received(payment);
            } else if (*bill.type == "cost") {
                share.costRemains.add(bill.payable());
                costLines(bill.purchases, dated);
            }
        }

        void expense(const model::Payment& entry) {
            dateIf(entry.deliveryDate);
            const ChartPoint at{dateOf(entry), entry.amount.value_or(model::Number()).toDouble()};
            const std::string type = entry.type.value_or("cost");
            if (type == "cost") {
                point(Flow::cost, at);
                point(Flow::expense, at);
            } else if (type == "sale") {
                point(Flow::income, at);
                point(Flow::otherIncome, at);
            }
        }

    private:
        static int64_t dateOf(const model::Payment& payment) {
            return payment.deliveryDate ? millisOf(*payment.deliveryDate) : 0;
        }
        static int64_t dateOf(const model::Purchase& line, int64_t fallback) {
            return line.deliveryDate ? millisOf(*line.deliveryDate) : fallback;
        }

        void saleLines(const std::optional<std::vector<model::Purchase>>& lines, int64_t fallback) {
            if (!lines) return;
            for (const auto& line : *lines)
                point(Flow::sales, {dateOf(line, fallback), line.allSum(), state.operatorOf(line.userName)});
        }
        void costLines(const std::optional<std::vector<model::Purchase>>& lines, int64_t fallback) {
            if (!lines) return;
            for (const auto& line : *lines) point(Flow::cost, {dateOf(line, fallback), line.sum()});
        }

        // Every payment counts as income; those of the four methods also in their own flow.
        void received(const model::Payment& payment) {
            const ChartPoint at{dateOf(payment), payment.amount.value_or(model::Number()).toDouble()};
            point(Flow::income, at);
            const std::string method = payment.method.value_or(std::string());
            if (method == "cash") point(Flow::cash, at);
            else if (method == "atm") point(Flow::atm, at);
            else if (method == "card") point(Flow::card, at);
            else if (method == "cheque") point(Flow::cheque, at);
        }
    };
};

SeriesBook::SeriesBook() : state_(std::make_unique<State>()) {}
SeriesBook::~SeriesBook() = default;
SeriesBook::SeriesBook(SeriesBook&&) noexcept = default;
SeriesBook& SeriesBook::operator=(SeriesBook&&) noexcept = default;

void SeriesBook::put(const dorv::Key& key, const std::shared_ptr<const model::Bill>& bill) {
    state_->replace(kBills, key, bill != nullptr, [&](State::Collector& c) { c.bill(*bill); });
}

void SeriesBook::put(const dorv::Key& key, const std::shared_ptr<const model::Ledger>& ledger) {
    state_->replace(kLedgers, key, ledger != nullptr, [&](State::Collector& c) { c.ledger(*ledger); });
}

void SeriesBook::putExpense(const dorv::Key& key, const std::shared_ptr<const model::Payment>& expense) {
    state_->replace(kExpenses, key, expense != nullptr, [&](State::Collector& c) { c.expense(*expense); });
}

std::shared_ptr<const AnalyticsSeries> SeriesBook::series() const {
    auto series = std::make_shared<AnalyticsSeries>();
    for (const auto& [day, held] : state_->days) series->days.emplace_hint(series->days.end(), day, held);
    series->saleRemains = state_->saleRemains;
    series->costRemains = state_->costRemains;
    series->operators = state_->operators;
    series->noOperatorSight = std::max(state_->noOperatorSight, 0);
    series->billCount = state_->numbers.count(kBills);
    series->ledgerCount = state_->numbers.count(kLedgers);
    series->dateCount = state_->dateCount;
    if (!state_->dates.empty()) {
        series->earliestDate = state_->dates.begin()->first;
        series->latestDate = state_->dates.rbegin()->first;
    }
    return series;
}

SeriesBook SeriesBook::of(const AnalyticsSnapshot& snapshot) {
    SeriesBook book;
    State& state = *book.state_;
    state.bulk = true;
    // Sized once: a large shop's tables would otherwise stand at up to twice
    // their size, and for a moment three times, while they grow.
    const std::size_t records = snapshot.bills.size() + snapshot.ledgers.size() + snapshot.expenses.size();
    const auto keyBytes = [](const auto& keyed) -> std::size_t {
        return keyed.empty() || keyed.front().first.isInt() ? sizeof(int64_t) : keyed.front().first.asString().size();
    };
    state.shares.reserve(records);
    state.numbers.reserve(records, std::max({keyBytes(snapshot.bills), keyBytes(snapshot.ledgers),
                                             keyBytes(snapshot.expenses)}));
    for (const auto& [key, ledger] : snapshot.ledgers) book.put(key, ledger);
    for (const auto& [key, bill] : snapshot.bills) book.put(key, bill);
    for (const auto& [key, expense] : snapshot.expenses) book.putExpense(key, expense);
    state.bulk = false;
    // The lists grew point by point; they are kept as long as the shop is open.
    for (auto& [day, held] : state.days) {
        std::stable_sort(held->points.begin(), held->points.end(),
                         [](const DayPoint& a, const DayPoint& b) { return a.at < b.at; });
        held->points.shrink_to_fit();
        held->resum();
    }
    for (RecordShare& share : state.shares) share.marks.shrink_to_fit();
    return book;
}

AnalyticsSeries collectSeries(const AnalyticsSnapshot& snapshot) { return *SeriesBook::of(snapshot).series(); }

}  // namespace analytics
