#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/shell/page.h"
#include "bill_routes.h"
#include "common/screen_type.h"
#include "services/bill_editor_state.h"
#include "services/bill_saver.h"

class QToolButton;

namespace customer {
class CustomerInfoHolder;
}
namespace widgets {
class ActionButton;
class CustomAlert;
class CustomAppBar;
class CustomFloatActionButton;
class DateRow;
class DescriptionField;
class TextController;
class TitleButton;
class TitleText;
}  // namespace widgets

namespace bill {

class BillTotals;
class BillTypeToggle;
class ItemSelectionPart;
class PaymentList;
class ShoppingList;

// The bill editor: one sale or purchase bill made or changed. It works on
// copies (BillEditorState) and writes only when saved: the bill with the
// stock its lines move, as one commit. It closes only once the save succeeded, with the saved
// bill when a book account opened it (a null bill for other callers), and
// with nothing when the user leaves without saving. Windows wide enough put
// the form in a side bar beside the totals and lists; narrower ones stack it
// all.
class AddBill final : public app::Page {
    Q_OBJECT
public:
    AddBill(bill::BillEditorArgs args, bill::BillSetup setup, QWidget* parent = nullptr);
    ~AddBill() override;

    const BillEditorState& state() const { return state_; }
    // The inline ware picker changes the lines here, then calls linesChanged.
    BillEditorState& state() { return state_; }
    bool isWide() const { return layout_ != common::ScreenType::mobile; }

    // "ذخیره": true once the bill was stored and the editor is closing.
    bool save();
    // The back button: leaves at once or asks first.
    void leave();
    // "چاپ و نمایش".
    void printBill();
    // "افزودن کالا": the ware picker's lines merge into the bill's.
    void addWares();
    // "پرداخت جدید".
    void addPayment();
    void editNumber();
    void setType(const QString& type);
    // Lines changed from outside the lists (the inline picker): redraw.
    void linesChanged() { changed(); }

    widgets::CustomAppBar* appBar() const { return appBar_; }
    QToolButton* backButton() const { return back_; }
    widgets::ActionButton* printButton() const { return print_; }
    widgets::CustomFloatActionButton* saveButton() const { return save_; }
    BillTypeToggle* typeToggle() const { return typeToggle_; }
    customer::CustomerInfoHolder* customerCard() const { return card_; }
    widgets::TitleButton* numberRow() const { return number_; }
    widgets::DateRow* billDateRow() const { return billDate_; }          // wide only
    widgets::DateRow* deliveryDateRow() const { return deliveryDate_; }  // narrow only
    widgets::DateRow* dueDateRow() const { return dueDate_; }
    // "تاریخ ثبت:" and "تاریخ ویرایش:" of an opened bill on narrow windows.
    widgets::TitleText* registeredRow() const { return registered_; }
    widgets::TitleText* modifiedRow() const { return modified_; }
    widgets::ActionButton* addWaresButton() const { return addWares_; }
    widgets::ActionButton* addPaymentButton() const { return addPayment_; }
    widgets::DescriptionField* descriptionField() const { return description_; }
    BillTotals* totals() const { return totals_; }
    // The inline ware picker of wide windows; none on narrow ones.
    ItemSelectionPart* inlinePicker() const { return picker_; }
    ShoppingList* lineList() const { return lines_; }
    PaymentList* paymentList() const { return payments_; }

protected:
    // The parts are made anew in the new language; the state keeps the bill.
    void retranslate() override { build(); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QWidget* wideBody();
    QWidget* narrowBody();
    void makeParts();
    void changed();
    void refresh();
    void placeSaveButton();
    std::optional<BillSaveResult> store();
    void closeSaved(const BillSaveResult& saved);
    bool refuseWithoutCustomer(app::SnackType type);

    bill::BillSetup setup_;
    BillSaver saver_;
    BillEditorState state_;
    std::unique_ptr<widgets::TextController> descriptionText_;
    bool descriptionOpen_ = false;
    common::ScreenType layout_ = common::ScreenType::desktop;
    bool built_ = false;

    QWidget* frame_ = nullptr;
    widgets::CustomAppBar* appBar_ = nullptr;
    QToolButton* back_ = nullptr;
    widgets::ActionButton* print_ = nullptr;
    widgets::CustomFloatActionButton* save_ = nullptr;
    BillTypeToggle* typeToggle_ = nullptr;
    customer::CustomerInfoHolder* card_ = nullptr;
    widgets::TitleButton* number_ = nullptr;
    widgets::DateRow* billDate_ = nullptr;
    widgets::DateRow* deliveryDate_ = nullptr;
    widgets::DateRow* dueDate_ = nullptr;
    widgets::TitleText* registered_ = nullptr;
    widgets::TitleText* modified_ = nullptr;
    widgets::ActionButton* addWares_ = nullptr;
    widgets::ActionButton* addPayment_ = nullptr;
    widgets::DescriptionField* description_ = nullptr;
    BillTotals* totals_ = nullptr;
    ItemSelectionPart* picker_ = nullptr;
    ShoppingList* lines_ = nullptr;
    PaymentList* payments_ = nullptr;
};

}  // namespace bill
