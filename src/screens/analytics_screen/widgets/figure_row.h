#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

namespace analytics {

// One row of a totals card: the label at the start, the amount and its
// currency at the end, a thin light line under both. Label and amount wrap
// onto a second line when the card is too narrow.
class FigureRow final : public QWidget {
    Q_OBJECT
public:
    explicit FigureRow(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // The amount in the interface language's digits; none: near black.
    void setValue(const QString& value, const QString& currency, std::optional<QColor> color = std::nullopt);
    QString value() const;
    QColor valueColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void alignLabel();

    QLabel* label_;
    QLabel* value_;
    QLabel* currency_;
};

}  // namespace analytics
