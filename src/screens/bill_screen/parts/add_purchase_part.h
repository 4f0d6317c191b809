#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <map>
#include <optional>

#include "model/purchase.h"
#include "model/ware.h"
#include "screens/bill_screen/services/form_number.h"

class QLabel;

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
class DropListModel;
class TextController;
class WareSuggestionTextField;
}  // namespace widgets

namespace bills {

class DateRow;

// The full picker's inline editor of the selected line. Unlike the line
// dialog it has no save: each change is written into its copy of the line at
// once and handed to `onChange`; the price when the user taps outside it.
// The picker hands the selected line back with setLine after every change,
// and the editor refills its fields from it, leaving alone a counter that is
// being typed in. A text that holds no number shows its error and changes
// nothing. Without a line the fields change nothing.
class AddPurchasePart final : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        const services::WareIndex& wares;                    // the name suggestions
        const app::UserProvider* users = nullptr;            // the price's currency
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
        double defaultTax = 0;                               // the shop's, for a line without tax
    };

    static constexpr int kWidth = 450;
    static constexpr int kControlWidth = 200;

    // `onChange` hears the line after each change written into it;
    // `onWarePicked` the ware of a name suggestion picked, which the picker
    // takes as a tap on its chip (typing a name alone changes no line).
    AddPurchasePart(const Setup& setup, bool isCost, std::function<void(const model::Purchase&)> onChange,
                    std::function<void(const model::Ware&)> onWarePicked, QWidget* parent = nullptr);
    ~AddPurchasePart() override;

    // The selected line, or none: the fields are refilled from it.
    void setLine(std::optional<model::Purchase> line);
    const std::optional<model::Purchase>& line() const { return line_; }
    bool returned() const { return returned_; }

    // Writes the price field into the line, as a tap outside it does.
    void commitPrice();

    widgets::WareSuggestionTextField* nameField() const { return name_; }
    widgets::CustomTextField* priceField() const { return price_; }
    widgets::CounterTextfield* quantityField() const { return quantity_; }
    widgets::CounterTextfield* taxField() const { return tax_; }          // none on a cost line
    widgets::CounterTextfield* discountField() const { return discount_; }  // none on a cost line
    widgets::DropListModel* unitList() const { return unit_; }
    widgets::CSwitch* returnedSwitch() const { return returnedSwitch_; }  // none on a cost line
    DateRow* dateRow() const { return date_; }
    // The errors of the counters, as shown under them; empty when none.
    QString countersError() const;

private:
    void build(const Setup& setup, std::function<void(const model::Ware&)> onWarePicked);
    void refill();
    // A counter's text written into the line by `write`, or its error shown.
    void counterChanged(const QString& label, const QString& text,
                        const std::function<void(model::Purchase&, double)>& write);
    void setReturned(bool on);
    void changed();

    bool isCost_;
    double defaultTax_;
    std::function<void(const model::Purchase&)> onChange_;
    std::optional<model::Purchase> line_;
    FormNumber priceNumber_;
    bool returned_ = false;
    QString unitKey_ = QStringLiteral("piece");
    QDateTime delivery_;

    widgets::TextController* nameText_;
    widgets::TextController* priceText_;
    widgets::WareSuggestionTextField* name_ = nullptr;
    widgets::CustomTextField* price_ = nullptr;
    widgets::CounterTextfield* quantity_ = nullptr;
    widgets::CounterTextfield* tax_ = nullptr;
    widgets::CounterTextfield* discount_ = nullptr;
    widgets::DropListModel* unit_ = nullptr;
    widgets::CSwitch* returnedSwitch_ = nullptr;
    DateRow* date_ = nullptr;
    QLabel* countersError_ = nullptr;
    std::map<QString, QString> errors_;  // by counter label
};

}  // namespace bills
