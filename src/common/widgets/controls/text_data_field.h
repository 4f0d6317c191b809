#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace widgets {

// A label at one end of a row and a sum at the other, grouped by thousands
// in Persian digits without decimals: one row of a bill's totals.
class TextDataField final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        double number = 0;
        QColor color = Qt::black;
    };

    explicit TextDataField(Params params, QWidget* parent = nullptr);

    void setNumber(double number);
    QString shownNumber() const;

private:
    QLabel* number_;
};

}  // namespace widgets
