#include "analytics_series.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace analytics {

namespace {

int64_t millisOf(const model::DateTime& date) { return date.millis(); }

// Fills the series from the records in one pass, naming each operator once.
class SeriesBuilder {
public:
    void addLedger(const model::Ledger& ledger) {
        const std::string type = ledger.type.value_or("customer");
        const int64_t opened = ledger.ledgerDate ? millisOf(*ledger.ledgerDate) : 0;
        if (type == "customer") {
            series_.saleRemains.add(ledger.ledgerPurchasesSum() - ledger.ledgerPaymentsSum());
            addSaleLines(ledger.purchases, opened);
            if (ledger.payments)
                for (const auto& payment : *ledger.payments) addReceived(payment);
        } else if (type == "supplier") {
            series_.costRemains.add(ledger.ledgerPurchasesSum() - ledger.ledgerPaymentsSum());
            addCostLines(ledger.purchases, opened);
        }
    }

    void addBill(const model::Bill& bill) {
        if (!bill.type) return;
        const int64_t dated = bill.billDate ? millisOf(*bill.billDate) : 0;
        if (*bill.type == "sale") {
            series_.saleRemains.add(bill.payable());
            series_.saleDiscounts.push_back({dated, bill.billDiscount().toDouble()});
            addSaleLines(bill.purchases, dated);
            if (bill.payments)
                for (const auto& payment : *bill.payments)
                    if (payment.method.value_or(std::string()) != "discount") addReceived(payment);
        } else if (*bill.type == "cost") {
            series_.costRemains.add(bill.payable());
            addCostLines(bill.purchases, dated);
        }
    }

    void addExpense(const model::Payment& entry) {
        const ChartPoint point{dateOf(entry), entry.amount.value_or(model::Number()).toDouble()};
        const std::string type = entry.type.value_or("cost");
        if (type == "cost") {
            series_.cost.push_back(point);
            series_.expense.push_back(point);
        } else if (type == "sale") {
            series_.income.push_back(point);
            series_.otherIncome.push_back(point);
        }
    }

    AnalyticsSeries take() { return std::move(series_); }

private:
    static int64_t dateOf(const model::Payment& payment) {
        return payment.deliveryDate ? millisOf(*payment.deliveryDate) : 0;
    }
    static int64_t dateOf(const model::Purchase& line, int64_t fallback) {
        return line.deliveryDate ? millisOf(*line.deliveryDate) : fallback;
    }

    void addSaleLines(const std::optional<std::vector<model::Purchase>>& lines, int64_t fallback) {
        if (!lines) return;
        for (const auto& line : *lines)
            series_.sales.push_back({dateOf(line, fallback), line.allSum(), operatorOf(line.userName)});
    }
    void addCostLines(const std::optional<std::vector<model::Purchase>>& lines, int64_t fallback) {
        if (!lines) return;
        for (const auto& line : *lines) series_.cost.push_back({dateOf(line, fallback), line.sum()});
    }

    // Every payment counts as income; those of the four methods also in their own list.
    void addReceived(const model::Payment& payment) {
        const ChartPoint point{dateOf(payment), payment.amount.value_or(model::Number()).toDouble()};
        series_.income.push_back(point);
        if (auto* list = methodList(payment.method.value_or(std::string()))) list->push_back(point);
    }

    std::vector<ChartPoint>* methodList(std::string_view method) {
        if (method == "cash") return &series_.cash;
        if (method == "atm") return &series_.atm;
        if (method == "card") return &series_.card;
        if (method == "cheque") return &series_.cheque;
        return nullptr;
    }

    int operatorOf(const model::Shared<std::string>& name) {
        if (!name) return kNoOperator;
        const auto [found, added] = operatorIndex_.try_emplace(*name, static_cast<int>(series_.operators.size()));
        if (added) series_.operators.push_back(QString::fromStdString(*name));
        return found->second;
    }

    AnalyticsSeries series_;
    std::unordered_map<std::string, int> operatorIndex_;
};

}  // namespace

AnalyticsSeries collectSeries(const AnalyticsSnapshot& snapshot) {
    SeriesBuilder builder;
    for (const auto& ledger : snapshot.ledgers) builder.addLedger(*ledger);
    for (const auto& bill : snapshot.bills) builder.addBill(*bill);
    for (const auto& entry : snapshot.expenses) builder.addExpense(*entry);
    AnalyticsSeries series = builder.take();
    series.billCount = snapshot.bills.size();
    series.ledgerCount = snapshot.ledgers.size();
    return series;
}

}  // namespace analytics
