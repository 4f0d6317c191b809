#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "model/user.h"

class QBoxLayout;

namespace app {
class UserProvider;
}
namespace common {
class JalaliDatePicker;
}
namespace widgets {
class ActionButton;
class CustomToggleButton;
class DateRow;
class TitleText;
}
namespace customer {
class CustomerInfoHolder;
}

namespace ledger {

class LedgerEditorState;

// The controls over a book account: its type, its counter-party, its dates
// and the buttons that add wares, a bill or a payment. The editor shows them
// in its side bar, or on a narrow window at the top of its column; they
// report what the user asked for and show the editor's state as it is told.
class LedgerHeader final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::function<void(const std::string& type)> onTypePressed{};
        std::function<void(const std::shared_ptr<const model::User>&)> onCounterPartyChanged{};
        std::function<void(const QDateTime&)> onDueDateChosen{};
        std::function<void()> onAddWares{};
        std::function<void()> onAddBill{};
        std::function<void()> onAddPayment{};
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    };

    LedgerHeader(Params params, const app::UserProvider& users, QWidget* parent = nullptr);

    void refresh(const LedgerEditorState& state);
    // Side by side buttons on a narrow window, one above the other in a side bar.
    void setNarrow(bool narrow);

    widgets::CustomToggleButton* typeToggle() const { return typeToggle_; }
    customer::CustomerInfoHolder* counterPartyCard() const { return card_; }
    widgets::TitleText* ledgerDateText() const { return ledgerDate_; }
    widgets::TitleText* modifiedDateText() const { return modifiedDate_; }
    widgets::DateRow* dueDateRow() const { return dueDate_; }
    widgets::ActionButton* addWaresButton() const { return addWares_; }
    widgets::ActionButton* addBillButton() const { return addBill_; }
    widgets::ActionButton* addPaymentButton() const { return addPayment_; }

private:
    widgets::ActionButton* actionButton(const QString& icon, const QString& label, const std::function<void()>& onPressed);

    Params params_;
    widgets::CustomToggleButton* typeToggle_;
    customer::CustomerInfoHolder* card_;
    widgets::TitleText* ledgerDate_;
    widgets::TitleText* modifiedDate_;
    widgets::DateRow* dueDate_;
    QBoxLayout* buttons_;
    widgets::ActionButton* addWares_;
    widgets::ActionButton* addBill_;
    widgets::ActionButton* addPayment_;
};

}  // namespace ledger
