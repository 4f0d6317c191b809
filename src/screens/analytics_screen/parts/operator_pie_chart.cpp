#include "operator_pie_chart.h"

#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"

namespace analytics {

OperatorPieChart::OperatorPieChart(QWidget* parent) : QChartView(parent), series_(new QPieSeries) {
    setRenderHint(QPainter::Antialiasing);
    setStyleSheet(QStringLiteral("background: transparent"));
    // The chart lays its labels out left to right whatever the page's
    // direction: mirrored, an outside label sat on its own leader line.
    // Each label's text keeps its own direction.
    setLayoutDirection(Qt::LeftToRight);
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->addSeries(series_);
    connect(series_, &QPieSeries::clicked, this, [](QPieSlice* slice) { slice->setExploded(!slice->isExploded()); });
    setChart(chart);
    retranslate();
}

void OperatorPieChart::retranslate() { chart()->setTitle(app::AppLocalizations::current().salesByOperator()); }

void OperatorPieChart::showSlices(const std::vector<PieSlice>& slices) {
    series_->clear();
    for (const PieSlice& slice : slices) {
        const QString name =
            slice.userName == kUnknownOperator ? app::AppLocalizations::current().unknownOperator() : slice.userName;
        auto* shown = series_->append(name, slice.value);
        shown->setLabelVisible(true);
        shown->setExplodeDistanceFactor(kPullOut);
    }
    // The legend names each slice by its amount, the slice itself by its operator.
    const auto markers = chart()->legend()->markers(series_);
    for (std::size_t i = 0; i < slices.size() && i < static_cast<std::size_t>(markers.size()); ++i)
        markers[static_cast<qsizetype>(i)]->setLabel(app::shownDigits(slices[i].label));
}

QStringList OperatorPieChart::legendTexts() const {
    QStringList texts;
    for (const auto* marker : chart()->legend()->markers(series_)) texts << marker->label();
    return texts;
}

}  // namespace analytics
