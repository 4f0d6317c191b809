#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "model/ware.h"

class QLabel;
class QWidget;

namespace app {
class UserProvider;
}
namespace common {
class JalaliDatePicker;
}
namespace services {
class WareIndex;
}
namespace widgets {
class CSwitch;
class CounterTextfield;
class CustomTextField;
class DateRow;
class DropListModel;
class TextController;
class WareSuggestionTextField;
}  // namespace widgets

namespace bill {

// What the line fields are made from.
struct LineFieldsSetup {
    const services::WareIndex& wares;                    // the name suggestions
    const app::UserProvider* users = nullptr;            // the price's currency
    std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
};

// The rows a bill line is edited in, shared by the line dialog and the
// picker's inline editor: name, price, quantity and unit, tax and discount,
// the counters' errors, the delivery date and the returned switch. A cost
// line has no tax, discount or returned switch. The fields only report what
// the user does; what a change means is their owner's.
class LineFields {
public:
    // The counters, whose texts may hold no number.
    enum class Counter { quantity, tax, discount };

    struct Params {
        bool isCost = false;
        int controlWidth = 0;  // of each of two controls side by side
        int spacing = 0;       // between the rows
        widgets::TextController* name = nullptr;
        widgets::TextController* price = nullptr;
        QString unit;
        std::optional<QDateTime> delivery;
        bool returned = false;
        std::function<void(const model::Ware&)> onWarePicked;  // a name suggestion picked
        std::function<void(const QString&)> onNameEdited{};
        std::function<void(const QString&)> onPriceEdited;
        std::function<std::optional<QString>()> priceError;
        std::function<void()> onPriceLeft{};  // a tap outside the price
        std::function<void(const QString&)> onQuantity, onTax, onDiscount, onUnit;
        std::function<void(const QDateTime&)> onDelivery;
        std::function<void(bool)> onReturned;
    };

    // Lays the rows out in a new column on `parent`.
    LineFields(const LineFieldsSetup& setup, Params params, QWidget* parent);

    // The counter's label in the interface language.
    static QString labelOf(Counter counter);
    // "label: error" under the counters, for a counter whose text holds no number.
    static QString counterError(Counter counter, const QString& error);
    // Shows these errors under the counters; none hides the line.
    void showCountersErrors(const QStringList& errors);
    // The errors as shown; empty when none.
    QString countersError() const;

    widgets::WareSuggestionTextField* name = nullptr;
    widgets::CustomTextField* price = nullptr;
    widgets::CounterTextfield* quantity = nullptr;
    widgets::DropListModel* unit = nullptr;
    widgets::CounterTextfield* tax = nullptr;       // none on a cost line
    widgets::CounterTextfield* discount = nullptr;  // none on a cost line
    widgets::DateRow* date = nullptr;
    widgets::CSwitch* returned = nullptr;  // none on a cost line

private:
    QLabel* countersError_ = nullptr;
};

}  // namespace bill
