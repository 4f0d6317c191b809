#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "screens/analytics_screen/services/analytics_figures.h"

class QChartView;
class QPieSeries;
class QVBoxLayout;

namespace analytics {

class FigureRow;

// The pie of sales per operator with its legend: each slice shows its
// operator's name; under the pie, one row per slice gives its colour, the
// operator and the whole amount, which no narrow card may cut short. A
// tapped slice moves out by a tenth of the radius and back on the next tap.
class OperatorPieChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPullOut = 0.1;

    explicit OperatorPieChart(QWidget* parent = nullptr);

    void showSlices(const std::vector<PieSlice>& slices, const QString& currency);
    // The title in the language now in use; the slices follow at their next showing.
    void retranslate();
    void setPieHeight(int height);
    QChartView* view() const { return view_; }
    QPieSeries* series() const { return series_; }
    // The legend's rows, in slice order.
    std::span<FigureRow* const> legendRows() const { return {rows_.data(), shown_}; }
    // The amounts the legend lists, in slice order.
    QStringList legendTexts() const;

private:
    QChartView* view_;
    QPieSeries* series_;
    QVBoxLayout* legend_;
    std::vector<FigureRow*> rows_;  // made so far; the first shown_ are in use
    std::size_t shown_ = 0;
};

}  // namespace analytics
