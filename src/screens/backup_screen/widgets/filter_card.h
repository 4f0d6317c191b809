#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;

namespace widgets {
class CSwitch;
}

namespace backup {

// A card whose first row holds a filter icon, the title and a switch; while
// the switch is on, a divider and the children follow under that row.
class FilterCard final : public QWidget {
    Q_OBJECT
public:
    FilterCard(const QString& title, bool value, std::function<void(bool)> onChanged, QList<QWidget*> children,
               QWidget* parent = nullptr);

    bool value() const { return value_; }
    void setValue(bool value);
    void setTitle(const QString& title);
    widgets::CSwitch* toggle() const { return switch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    bool value_;
    std::function<void(bool)> onChanged_;
    QLabel* icon_;
    QLabel* title_;
    widgets::CSwitch* switch_;
    QWidget* body_;
};

}  // namespace backup
