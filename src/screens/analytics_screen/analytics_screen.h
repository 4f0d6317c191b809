#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "analytics_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "services/analytics_recompute.h"

class QScrollArea;
class QStackedWidget;

namespace widgets {
class CustomAppBar;
class EmptyHolder;
}

namespace analytics {

class FigureCard;
class FigureRow;
class OperatorPieChart;
class RangeSelector;
class SalesLineChart;

// The shop's analytics: sales and income over time, the range selector,
// the sales per operator and the totals. It follows the shop's series,
// which "bill_db", "credit_db" and "expense_db" keep up to date record by
// record; the figures are recomputed off the window's thread and shown when
// they are in, a spinner standing in for them until the first are. The
// stock's worth is that of the wares as they were when the screen opened.
class AnalyticsScreen final : public app::Page {
    Q_OBJECT
public:
    explicit AnalyticsScreen(const AnalyticsSetup& setup, QWidget* parent = nullptr);
    ~AnalyticsScreen() override;

    const AnalyticsRecompute& recompute() const { return *recompute_; }
    // The range of the figures: the stored dates' at first, then the selector's.
    const TimeRange& range() const { return recompute_->range(); }
    bool showsLineChart() const;
    SalesLineChart* lineChart() const { return lineChart_; }
    OperatorPieChart* pie() const { return pie_; }
    RangeSelector* selector() const { return selector_; }
    // The amount a totals row shows, by its label's text (saleTotal, ...).
    FigureRow* row(app::TextEntry label) const;

protected:
    void retranslate() override;
    void paintEvent(QPaintEvent* event) override;
    // The cards follow the width the scrolling area leaves them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followSeries();
    void showResult();
    // The other modes' figures and the selector card's look at their heights,
    // made while the owner looks at the page.
    void prepareModes();
    FigureCard* rowsCard(const std::vector<app::TextEntry>& labels);
    void placeCards();

    AnalyticsSetup setup_;
    bool rangeKnown_ = false;
    // The series the other modes' figures were last prepared for; only compared.
    const AnalyticsSeries* preparedFor_ = nullptr;
    AnalyticsRecompute* recompute_ = nullptr;
    // The stock's worth, whatever the range: summed once as the page opens.
    double inventoryValue_ = 0;
    QScrollArea* scroll_;
    QStackedWidget* chartStack_ = nullptr;
    widgets::EmptyHolder* empty_;
    QWidget* waiting_;
    FigureCard* chartCard_;
    FigureCard* selectorCard_;
    SalesLineChart* lineChart_;
    RangeSelector* selector_;
    FigureCard* pieCard_;
    FigureCard* balancesCard_;
    FigureCard* totalsCard_;
    OperatorPieChart* pie_;
    widgets::CustomAppBar* appBar_;
    std::vector<std::pair<app::TextEntry, FigureRow*>> rows_;
};

}  // namespace analytics
