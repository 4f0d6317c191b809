#include "operator_pie_chart.h"

#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>
#include <array>

#include "app/l10n/app_localizations.h"
#include "chart_text.h"
#include "screens/analytics_screen/widgets/figure_row.h"

namespace analytics {

namespace {

const std::array kColors{QColor(0x20, 0x9F, 0xDF), QColor(0x99, 0xCA, 0x53), QColor(0xF6, 0xA6, 0x25),
                         QColor(0x6D, 0x5F, 0xD5), QColor(0xBF, 0x59, 0x3E), QColor(0x26, 0xA6, 0x9A),
                         QColor(0xEC, 0x40, 0x7A), QColor(0x78, 0x90, 0x9C)};

}  // namespace

OperatorPieChart::OperatorPieChart(QWidget* parent)
    : QWidget(parent), view_(new QChartView), series_(new QPieSeries), legend_(new QVBoxLayout) {
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setStyleSheet(QStringLiteral("background: transparent"));
    // The chart lays its labels out left to right whatever the page's
    // direction: mirrored, an outside label sat on its own leader line.
    // Each label's text keeps its own direction.
    view_->setLayoutDirection(Qt::LeftToRight);
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    // The chart's own legend cuts long amounts short; the rows under it do not.
    chart->legend()->setVisible(false);
    chart->addSeries(series_);
    connect(series_, &QPieSeries::clicked, this, [](QPieSlice* slice) { slice->setExploded(!slice->isExploded()); });
    view_->setChart(chart);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(view_, 1);
    legend_->setContentsMargins(0, 0, 0, 0);
    legend_->setSpacing(0);
    column->addLayout(legend_);
    retranslate();
}

void OperatorPieChart::retranslate() {
    view_->chart()->setTitle(chartText(app::AppLocalizations::current().salesByOperator()));
}

void OperatorPieChart::setPieHeight(int height) { view_->setMinimumHeight(height); }

void OperatorPieChart::showSlices(const std::vector<PieSlice>& slices, const QString& currency) {
    // The chart lays every slice and its label out again at each slice
    // added or changed: the slices are replaced at once, one layout in all.
    // The legend's rows stay and take the new texts, instead of being made
    // anew with their widgets each time the range or mode changes; rows not
    // needed now are hidden, not deleted, for a day with no sale yet would
    // otherwise make them all again on the switch to a month.
    series_->clear();
    QList<QPieSlice*> shown;
    for (std::size_t i = slices.size(); i < rows_.size(); ++i) rows_[i]->hide();
    shown_ = slices.size();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const PieSlice& slice = slices[i];
        const QString name =
            slice.userName == kUnknownOperator ? app::AppLocalizations::current().unknownOperator()
            : slice.name.isEmpty()             ? slice.userName
                                               : slice.name;
        auto* made = new QPieSlice(chartText(name), slice.value);
        // Colours of its own: the chart's theme would change them after the
        // legend took them.
        made->setColor(kColors[i % kColors.size()]);
        made->setBorderColor(Qt::white);
        made->setLabelVisible(true);
        made->setExplodeDistanceFactor(kPullOut);
        shown.append(made);
        if (i == rows_.size()) {
            auto* row = new FigureRow;
            row->setSwatch(made->color());
            legend_->addWidget(row);
            rows_.push_back(row);
        }
        rows_[i]->setLabel(name);
        rows_[i]->setValue(slice.label, currency);
        rows_[i]->show();
    }
    series_->append(shown);
}

QStringList OperatorPieChart::legendTexts() const {
    QStringList texts;
    for (const FigureRow* row : legendRows()) texts << row->value();
    return texts;
}

}  // namespace analytics
