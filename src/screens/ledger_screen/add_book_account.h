#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/shell/page.h"
#include "common/screen_type.h"
#include "ledger_routes.h"
#include "ledger_setup.h"
#include "services/ledger_editor_state.h"

class QHBoxLayout;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace widgets {
class CustomAlert;
class CustomFloatActionButton;
}
namespace bill {
class ItemSelectionPart;
}

namespace ledger {

class BookPart;
class LedgerHeader;
class LedgerTotals;

// The editor of one book account: its type, counter-party, due date, loose
// lines, payments and bills, with the totals live. Works on a copy; the
// save moves the stock and stores the account, then closes the editor, and
// a failed save is reported with the editor kept as it was. Leaving with
// changes asks whether to save them. Wide and medium windows show the
// controls in a side bar and pick wares inline; narrow ones show the controls
// at the top of one scrolling column.
class AddBookAccount final : public app::Page {
    Q_OBJECT
public:
    AddBookAccount(const LedgerEditorArgs& args, LedgerSetup setup, QWidget* parent = nullptr);
    ~AddBookAccount() override;

    const LedgerEditorState& state() const { return *state_; }

    // The save button: true once the account was stored and the editor closes.
    bool save();
    // The back button, Escape and the system's back: asks first when leaving
    // would lose changes.
    void requestLeave();
    // The type toggle: asks before the type changes.
    void askTypeChange(const std::string& type);
    void changeCounterParty(const LedgerEditorState::CustomerPtr& customer);
    void openWarePicker();
    void openBillEditor();
    void openPaymentDialog();

    LedgerHeader* header() const { return header_; }
    LedgerTotals* totals() const { return totals_; }
    BookPart* bookPart() const { return bookPart_; }
    widgets::CustomFloatActionButton* saveButton() const { return saveButton_; }
    QToolButton* backButton() const { return back_; }
    // The inline ware picker: beside the column on a wide window, under the
    // totals on a medium one, none on a narrow one.
    bill::ItemSelectionPart* warePicker() const { return warePicker_; }
    bool showsSideBar() const;

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class SaveCall { button, leaveQuestion };

    // The page's controls in the language now in use; a second call replaces
    // the first ones, the account staying as it is edited.
    void build();
    QWidget* buildColumn();
    void arrange();
    void placeSaveButton();
    void sizeBookPart();
    // Redraws the header, the totals and the items from the state.
    void refresh();
    bool saveFrom(SaveCall call);
    void editLine(const model::Purchase& line, bool isCost, std::function<void(model::Purchase)> onEdited);
    void editBill(const model::Bill& bill, std::function<void(model::Bill)> onSaved);
    void joinReturnedBill(const model::Bill& bill);

    LedgerSetup setup_;
    std::unique_ptr<LedgerEditorState> state_;
    QWidget* frame_ = nullptr;
    LedgerHeader* header_ = nullptr;
    LedgerTotals* totals_ = nullptr;
    BookPart* bookPart_ = nullptr;
    QScrollArea* sideBar_ = nullptr;
    QVBoxLayout* sideColumn_ = nullptr;
    QScrollArea* columnArea_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* pickerArea_ = nullptr;
    QVBoxLayout* pickerColumn_ = nullptr;
    bill::ItemSelectionPart* warePicker_ = nullptr;
    widgets::CustomFloatActionButton* saveButton_ = nullptr;
    QToolButton* back_ = nullptr;
    std::optional<common::ScreenType> arranged_;
    bool closing_ = false;
};

}  // namespace ledger
