/*
 * Shows a bill as label and value rows and leads on to its editor. The rows are text made once
 * from the record at construction, so later changes to the bill do not reach an open dialog. The
 * click handler shares ownership of the bill and passes that same record on as the one to edit.
 */
#include "bill_info_panel.h"

#include <QPointer>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "app/shell/role_check.h"
#include "common/number_format.h"
#include "common/phone_list.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/label_value_rows.h"
#include "long_date.h"
#include "model/bill.h"
#include "screens/bill_screen/bill_routes.h"

namespace note {

namespace {

QWidget* rowsOf(const model::Bill& bill) {
    // A bill without a customer is shown through a blank person, so the rows below need no case of
    // their own for it.
    const model::User person = bill.customer.value_or(model::User{});
    const auto text = [](const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); };
    const auto& texts = app::AppLocalizations::current();
    return new widgets::LabelValueRows(
        {{texts.billRemaining(), app::shownDigits(common::addSeparator(bill.payable().toDouble()))},
         {texts.counterParty(), QString::fromStdString(person.fullName())},
         {texts.customerNickName(), text(person.nickName)},
         {texts.phoneNumber(), text(person.phone)},
         {texts.otherPhones(), app::shownPhones(common::otherPhones(person))},
         {texts.billNumber(), bill.billNumber ? app::shownDigits(QString::number(*bill.billNumber)) : QString()},
         {texts.billIssuedDate(), longJalaliDate(bill.billDate)},
         {texts.sortSettled(), longJalaliDate(bill.dueDate)},
         // Bills of older versions may have no modification date: the row stays empty.
         {texts.sortEdited(), longJalaliDate(bill.modifiedDate)}});
}

}  // namespace

BillInfoPanel::BillInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::Bill> bill)
    : BillInfoPanel(setup, page, std::move(bill),
                    new widgets::ActionButton(
                        {.icon = QStringLiteral("edit"), .label = app::AppLocalizations::current().viewBill(), .height = 40, .fontSize = 14})) {}

// The button is made by the public constructor because it is needed twice: the base lists it among
// its actions, and its click is connected here.
BillInfoPanel::BillInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::Bill> bill,
                             QAbstractButton* view)
    : widgets::CustomDialog(
          {.title = app::AppLocalizations::current().issuedBillDetails(), .body = rowsOf(*bill), .actions = {view}}),
      view_(view) {
    QPointer<app::Page> onPage(&page);
    // Dialogs stand above every page of the window, so this one closes
    // before the editor opens rather than staying over it.
    connect(view, &QAbstractButton::clicked, this, [this, onPage, &users = setup.users, bill] {
        // The page is held weakly and may be gone by the time of the click; without it or its
        // navigator there is nowhere to open the editor. The role check comes before the closing,
        // so a refusal leaves this dialog open.
        app::Navigator* navigator = onPage ? onPage->navigator() : nullptr;
        if (!navigator || !app::mayOpen(*navigator, users, bill::kAddBillRoute, true)) return;
        closeWith(QString());
        navigator->push(bill::kAddBillRoute, bill::BillEditorArgs{.oldBill = bill});
    });
}

}  // namespace note
