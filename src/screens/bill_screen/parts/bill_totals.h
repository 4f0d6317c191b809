#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace model {
struct Bill;
}

namespace widgets {
class TextDataField;
}

namespace bill {

// The bill's totals as it would be saved, one row each, and the payable on
// a band: teal when settled, indigo when overpaid, red while money is owed.
class BillTotals final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 450;

    explicit BillTotals(QWidget* parent = nullptr);

    void setBill(const model::Bill& bill);

    // The shown texts of the rows, top to bottom, the payable last.
    QStringList shownNumbers() const;
    QColor bandColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<widgets::TextDataField*> rows_;
    QWidget* band_;
    widgets::TextDataField* payable_;
};

}  // namespace bill
