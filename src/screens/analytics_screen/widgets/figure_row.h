#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

namespace analytics {

// One row of a totals card or of a legend: the label at the start (after a
// colour mark, in a legend), the amount and its currency at the end, a thin
// light line under both. The label wraps onto a second line when the card is
// too narrow; the amount is never cut.
class FigureRow final : public QWidget {
    Q_OBJECT
public:
    explicit FigureRow(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // The colour mark before the label; none until set.
    void setSwatch(const QColor& color);
    // The amount in the interface language's digits; none: near black.
    void setValue(const QString& value, const QString& currency, std::optional<QColor> color = std::nullopt);
    QString value() const;
    QColor valueColor() const;
    QLabel* valueLabel() const { return value_; }
    QColor swatchColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void alignLabel();

    QWidget* swatch_;
    QLabel* label_;
    QLabel* value_;
    QLabel* currency_;
};

}  // namespace analytics
