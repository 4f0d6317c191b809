#include "analytics_series.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "record_numbers.h"
#include "sight_order.h"

namespace analytics {

void SeriesDay::resum(const SightBefore& before) {
    sums = {};
    operatorSales.clear();
    operatorOrder.clear();
    operatorFirst.clear();
    std::size_t sale = 0;
    for (const DayPoint& p : points) {
        sums[std::size_t(p.flow())].add(p.value);
        if (p.flow() != Flow::sales) continue;
        const SaleSight& sight = saleSights[sale++];
        const auto slot = static_cast<std::size_t>(p.operatorIndex + 1);
        if (operatorSales.size() <= slot) {
            operatorSales.resize(slot + 1);
            operatorFirst.resize(slot + 1);
        }
        if (std::find(operatorOrder.begin(), operatorOrder.end(), int(slot)) == operatorOrder.end()) {
            operatorOrder.push_back(int(slot));
            operatorFirst[slot] = sight;
        } else if (before(sight, operatorFirst[slot])) {
            operatorFirst[slot] = sight;
        }
        operatorSales[slot].add(p.value);
    }
}

bool DayPoint::sameAs(const DayPoint& other) const {
    return std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(other.value) &&
           sinceMidnight == other.sinceMidnight && flowCode == other.flowCode && operatorIndex == other.operatorIndex;
}

std::vector<ChartPoint> AnalyticsSeries::pointsOf(Flow flow) const {
    std::vector<ChartPoint> points;
    for (const auto& [day, held] : days)
        for (const DayPoint& p : held->points)
            if (p.flow() == flow) points.push_back(p.point(day));
    return points;
}

bool AnalyticsSeries::seenBefore(const SaleSight& a, const SaleSight& b) const {
    if (a.record == b.record) return a.line < b.line;
    const auto rank = [this](uint32_t record) {
        return sightRanks && record < sightRanks->size() ? (*sightRanks)[record] : UINT32_MAX;
    };
    return rank(a.record) < rank(b.record);
}

namespace {

enum Source : uint8_t { kBills, kLedgers, kExpenses };

int64_t millisOf(const model::DateTime& date) { return date.millis(); }

// A day's points, put in the order they came, oldest first (equal instants
// in the order they came); the sale lines' sights follow their points.
void sortByTime(SeriesDay& day) {
    const auto earlier = [](const DayPoint& a, const DayPoint& b) { return a.sinceMidnight < b.sinceMidnight; };
    if (std::is_sorted(day.points.begin(), day.points.end(), earlier)) return;
    std::vector<uint32_t> order(day.points.size());
    std::vector<uint32_t> saleOf(day.points.size());
    uint32_t sales = 0;
    for (uint32_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        if (day.points[i].flow() == Flow::sales) saleOf[i] = sales++;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return earlier(day.points[a], day.points[b]); });
    std::vector<DayPoint> points;
    std::vector<SaleSight> sights;
    points.reserve(day.points.size());
    sights.reserve(day.saleSights.size());
    for (const uint32_t i : order) {
        points.push_back(day.points[i]);
        if (day.points[i].flow() == Flow::sales) sights.push_back(day.saleSights[saleOf[i]]);
    }
    day.points = std::move(points);
    day.saleSights = std::move(sights);
}

}  // namespace

struct SeriesBook::State {
    std::map<int64_t, std::shared_ptr<SeriesDay>> days;
    RecordNumbers numbers;  // books by Source
    SightOrder sights{numbers};
    const SightBefore before = [this](const SaleSight& a, const SaleSight& b) { return sights.before(a, b); };
    // Each record as it was last put, by number: what it added is worked out
    // from it again to take it out, instead of being kept beside it.
    std::vector<std::shared_ptr<const void>> records;
    std::vector<uint32_t> freeNumbers;
    CentSum saleRemains;
    CentSum costRemains;
    std::vector<QString> operators;
    std::unordered_map<std::string, int> operatorIndex;
    // Every stored date, in order: a real shop's bills each have an instant
    // of their own, which a table of instants would hold a node apiece for.
    std::vector<int64_t> dates;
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
        if (!name) return kNoOperator;
        const auto [found, added] = operatorIndex.try_emplace(*name, static_cast<int>(operators.size()));
        if (added) operators.push_back(QString::fromStdString(*name));
        return found->second;
    }

    struct Collector;
    // What the record of the source adds, put in or taken out by the collector.
    static void collect(Collector& collector, Source source, const void* record);

    // The record stored under the key of the source becomes this one; none
    // takes the key's record out.
    void replace(Source source, const dorv::Key& key, std::shared_ptr<const void> record) {
        const std::optional<uint32_t> found = numbers.find(source, key);
        if (found) {
            Collector out{*this, -1, *found};
            collect(out, source, records[*found].get());
            out.close();
            records[*found].reset();
            if (!record) {
                if (source != kExpenses) sights.remove(*found);
                numbers.erase(source, key);
                freeNumbers.push_back(*found);
                return;
            }
        } else if (!record) {
            return;
        }
        uint32_t number = 0;
        if (found) {
            number = *found;
        } else if (!freeNumbers.empty()) {
            number = freeNumbers.back();
            numbers.add(source, key, number);
            freeNumbers.pop_back();
        } else {
            number = static_cast<uint32_t>(records.size());
            numbers.add(source, key, number);
            records.emplace_back();
        }
        if (!found && source != kExpenses)
            sights.add(source == kLedgers ? SightOrder::kLedgers : SightOrder::kBills, number);
        Collector in{*this, +1, number};
        collect(in, source, record.get());
        in.close();
        records[number] = std::move(record);
    }

    // Turns one record into points, named as the figures count them, and
    // puts them in (sign +1) or takes them out (sign -1).
    struct Collector {
        State& state;
        int sign;
        uint32_t record;  // the number of the record collected
        CentSum saleRemains{};
        CentSum costRemains{};
        std::vector<int64_t> touched{};  // the days whose sums change, each once

        // An amount; a sale line's also where it stands among the records.
        void point(Flow flow, ChartPoint point, SaleSight sight = {}) {
            // Most sale bills give no discount: a zero for each adds nothing to a sum.
            if (point.value == 0 && std::find(kChartFlows.begin(), kChartFlows.end(), flow) == kChartFlows.end())
                return;
            const int64_t day = dayOf(point.at);
            const DayPoint entry{point, flow};
            const bool sale = flow == Flow::sales;
            if (state.bulk && sign > 0) {
                SeriesDay& held = state.writable(day);
                held.points.push_back(entry);
                if (sale) held.saleSights.push_back(sight);
                return;
            }
            if (sign < 0) {
                // A day or point not found is a record the book never held as it is now.
                if (!state.days.contains(day)) return;
                SeriesDay& held = state.writable(day);
                std::size_t sales = 0;  // the sale points before the one looked at
                auto found = held.points.begin();
                for (; found != held.points.end(); ++found) {
                    const bool isSale = found->flow() == Flow::sales;
                    if (found->sameAs(entry) && (!sale || held.saleSights[sales] == sight)) break;
                    if (isSale) ++sales;
                }
                if (found == held.points.end()) return;
                if (sale) held.saleSights.erase(held.saleSights.begin() + static_cast<std::ptrdiff_t>(sales));
                held.points.erase(found);
            } else {
                SeriesDay& held = state.writable(day);
                const auto after = std::upper_bound(held.points.begin(), held.points.end(), entry.sinceMidnight,
                                                    [](uint32_t at, const DayPoint& p) { return at < p.sinceMidnight; });
                if (sale) {
                    const auto sales = std::count_if(held.points.begin(), after,
                                                     [](const DayPoint& p) { return p.flow() == Flow::sales; });
                    held.saleSights.insert(held.saleSights.begin() + sales, sight);
                }
                held.points.insert(after, entry);
            }
            if (std::find(touched.begin(), touched.end(), day) == touched.end()) touched.push_back(day);
        }
        void date(const model::DateTime& at) {
            const int64_t millis = millisOf(at);
            if (sign > 0) {
                if (state.bulk) state.dates.push_back(millis);
                else state.dates.insert(std::upper_bound(state.dates.begin(), state.dates.end(), millis), millis);
            } else if (const auto found = std::lower_bound(state.dates.begin(), state.dates.end(), millis);
                       found != state.dates.end() && *found == millis) {
                state.dates.erase(found);
            }
        }
        template <class Field>
        void dateIf(const Field& at) {
            if (at) date(*at);
        }
        void close() {
            if (sign > 0) {
                state.saleRemains.add(saleRemains);
                state.costRemains.add(costRemains);
            } else {
                state.saleRemains.subtract(saleRemains);
                state.costRemains.subtract(costRemains);
            }
            for (const int64_t day : touched) {
                const auto held = state.days.find(day);
                if (held->second->points.empty()) state.days.erase(held);
                else state.writable(day).resum(state.before);
            }
        }

        void ledger(const model::Ledger& ledger) {
            dateIf(ledger.ledgerDate);
            if (ledger.payments)
                for (const auto& payment : *ledger.payments) dateIf(payment.deliveryDate);
            const std::string type = ledger.type.value_or("customer");
            const int64_t opened = ledger.ledgerDate ? millisOf(*ledger.ledgerDate) : 0;
            if (type == "customer") {
                saleRemains.add(ledger.ledgerPurchasesSum() - ledger.ledgerPaymentsSum());
                saleLines(ledger.purchases, opened);
                if (ledger.payments)
                    for (const auto& payment : *ledger.payments) received(payment);
            } else if (type == "supplier") {
                costRemains.add(ledger.ledgerPurchasesSum() - ledger.ledgerPaymentsSum());
                costLines(ledger.purchases, opened);
            }
        }

        void bill(const model::Bill& bill) {
            dateIf(bill.billDate);
            if (!bill.type) return;
            const int64_t dated = bill.billDate ? millisOf(*bill.billDate) : 0;
            if (*bill.type == "sale") {
                saleRemains.add(bill.payable());
                point(Flow::saleDiscounts, {dated, bill.billDiscount().toDouble()});
                saleLines(bill.purchases, dated);
                if (bill.payments)
                    for (const auto& payment : *bill.payments)
                        if (payment.method.value_or(std::string()) != "discount") received(payment);
            } else if (*bill.type == "cost") {
                costRemains.add(bill.payable());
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
            for (std::size_t i = 0; i < lines->size(); ++i) {
                const model::Purchase& line = (*lines)[i];
                point(Flow::sales, {dateOf(line, fallback), line.allSum(), state.operatorOf(line.userName)},
                      {record, static_cast<uint32_t>(i)});
            }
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

void SeriesBook::State::collect(Collector& collector, Source source, const void* record) {
    switch (source) {
    case kBills: return collector.bill(*static_cast<const model::Bill*>(record));
    case kLedgers: return collector.ledger(*static_cast<const model::Ledger*>(record));
    case kExpenses: return collector.expense(*static_cast<const model::Payment*>(record));
    }
}

void SeriesBook::put(const dorv::Key& key, const std::shared_ptr<const model::Bill>& bill) {
    state_->replace(kBills, key, bill);
}

void SeriesBook::put(const dorv::Key& key, const std::shared_ptr<const model::Ledger>& ledger) {
    state_->replace(kLedgers, key, ledger);
}

void SeriesBook::putExpense(const dorv::Key& key, const std::shared_ptr<const model::Payment>& expense) {
    state_->replace(kExpenses, key, expense);
}

std::shared_ptr<const AnalyticsSeries> SeriesBook::series() const {
    auto series = std::make_shared<AnalyticsSeries>();
    for (const auto& [day, held] : state_->days) series->days.emplace_hint(series->days.end(), day, held);
    series->saleRemains = state_->saleRemains;
    series->costRemains = state_->costRemains;
    series->operators = state_->operators;
    series->sightRanks = state_->sights.ranks();
    series->billCount = state_->numbers.count(kBills);
    series->ledgerCount = state_->numbers.count(kLedgers);
    series->dateCount = state_->dates.size();
    if (!state_->dates.empty()) {
        series->earliestDate = state_->dates.front();
        series->latestDate = state_->dates.back();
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
    state.records.reserve(records);
    state.dates.reserve(records);
    state.sights.reserve(snapshot.bills.size() + snapshot.ledgers.size());
    // The bills' keys stand for all: they are nearly every record.
    if (!snapshot.bills.empty()) state.numbers.reserve(records, snapshot.bills.front().first);
    for (const auto& [key, ledger] : snapshot.ledgers) book.put(key, ledger);
    for (const auto& [key, bill] : snapshot.bills) book.put(key, bill);
    for (const auto& [key, expense] : snapshot.expenses) book.putExpense(key, expense);
    state.bulk = false;
    // Ranked here, on the worker that reads the shop, not when the window
    // first asks for the series.
    state.sights.ranks();
    std::sort(state.dates.begin(), state.dates.end());
    state.dates.shrink_to_fit();
    // The lists grew point by point; they are kept as long as the shop is open.
    for (auto& [day, held] : state.days) {
        sortByTime(*held);
        held->points.shrink_to_fit();
        held->saleSights.shrink_to_fit();
        held->resum(state.before);
    }
    return book;
}

AnalyticsSeries collectSeries(const AnalyticsSnapshot& snapshot) { return *SeriesBook::of(snapshot).series(); }

}  // namespace analytics
