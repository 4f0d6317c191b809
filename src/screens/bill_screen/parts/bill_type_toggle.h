#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace widgets {
class CustomAlert;
class CustomToggleButton;
}  // namespace widgets

namespace bill {

// The bill's type as two buttons, "فاکتور خرید" and "فاکتور فروش". A press
// (on the lit button too) asks "تغییر فاکتور از … به …" first; only "بله"
// hands the chosen type on.
class BillTypeToggle final : public QWidget {
    Q_OBJECT
public:
    explicit BillTypeToggle(std::function<void(const QString& type)> onChanged, QWidget* parent = nullptr);

    void setType(const QString& type);
    const QString& type() const { return type_; }
    widgets::CustomToggleButton* buttons() const { return buttons_; }

    // The button's label of a type: "فاکتور " and the type's label.
    static QString labelOf(const QString& type);
    // What a press of the type opens.
    widgets::CustomAlert* ask(const QString& chosen);

private:
    std::function<void(const QString&)> onChanged_;
    QString type_;
    widgets::CustomToggleButton* buttons_;
};

}  // namespace bill
