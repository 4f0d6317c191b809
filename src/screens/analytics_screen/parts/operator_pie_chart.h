#pragma once

#include <QChartView>
#include <vector>

#include "screens/analytics_screen/services/analytics_figures.h"

class QPieSeries;

namespace analytics {

// The pie of sales per operator: each slice shows its operator's name, the
// legend its amount; a tapped slice moves out by a tenth of the radius and
// back on the next tap.
class OperatorPieChart final : public QChartView {
    Q_OBJECT
public:
    static constexpr qreal kPullOut = 0.1;

    explicit OperatorPieChart(QWidget* parent = nullptr);

    void showSlices(const std::vector<PieSlice>& slices);
    // The title in the language now in use; the slices follow at their next showing.
    void retranslate();
    QPieSeries* series() const { return series_; }
    // The texts the legend lists, in slice order.
    QStringList legendTexts() const;

private:
    QPieSeries* series_;
};

}  // namespace analytics
