#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <map>
#include <optional>

#include "model/purchase.h"
#include "model/ware.h"
#include "screens/bill_screen/shared/panels/line_fields.h"
#include "screens/bill_screen/services/form_number.h"

namespace bill {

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
        LineFieldsSetup fields;
        double defaultTax = 0;  // the shop's, for a line without tax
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

    const LineFields& fields() const { return fields_; }

private:
    LineFields::Params fieldParams(std::function<void(const model::Ware&)> onWarePicked);
    void refill();
    // A counter's text written into the line by `write`, or its error shown.
    void counterChanged(LineFields::Counter counter, const QString& text,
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
    std::map<LineFields::Counter, QString> errors_;
    // Last: the fields' hooks reach every member above.
    LineFields fields_;
};

}  // namespace bill
