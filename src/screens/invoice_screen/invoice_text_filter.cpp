/*
 * Builds the dialog in which the user picks what the invoice text contains. Constant tables pair a
 * flag of InvoiceTextSwitches with its label, and the constructor turns each row into a switch. A
 * switch writes straight into the caller's object and then calls follow, which brings the other
 * controls into line. The apply button therefore only closes the dialog, and the caller's switches
 * must outlive it.
 */
#include "invoice_text_filter.h"

#include <QFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/custom_button.h"

namespace invoice {

namespace {

using Flag = bool printing::InvoiceTextSwitches::*;

// Both fields are member pointers, applied to an object only on use, so the tables stay constant
// whatever the language and whichever switches are edited.
struct Row {
    Flag flag;
    app::TextEntry label;
};

using Texts = app::AppLocalizations;
// Kept apart from the blocks because it governs them and must stay usable while they are disabled.
const Row kTotalOnly{&printing::InvoiceTextSwitches::totalOnly, &Texts::invoiceTotalOnly};
const Row kBlocks[] = {{&printing::InvoiceTextSwitches::shop, &Texts::invoiceShopBlock},
                       {&printing::InvoiceTextSwitches::customer, &Texts::invoiceCustomerBlock},
                       {&printing::InvoiceTextSwitches::items, &Texts::invoiceItemsBlock}};
const Row kItemParts[] = {{&printing::InvoiceTextSwitches::unitPrice, &Texts::invoiceUnitPrice},
                          {&printing::InvoiceTextSwitches::quantity, &Texts::count},
                          {&printing::InvoiceTextSwitches::lineSum, &Texts::invoiceLineSum}};
const Row kLastBlocks[] = {{&printing::InvoiceTextSwitches::payment, &Texts::invoicePaymentBlock},
                           {&printing::InvoiceTextSwitches::address, &Texts::invoiceAddress}};

// The base class wants its body before this class can lay anything out, so it gets an empty widget
// that the constructor fills through body().
QWidget* makeBody() { return new QWidget; }

}  // namespace

InvoiceTextFilter::InvoiceTextFilter(printing::InvoiceTextSwitches& switches, QWidget* parent)
    : CustomDialog({.title = title(),
                    .body = makeBody(),
                    .actions = {new widgets::CustomButton(
                        {.label = app::AppLocalizations::current().apply(), .width = 120})}},
                   parent),
      switches_(switches) {
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    const auto& texts = app::AppLocalizations::current();
    // The handler stores the flag before calling follow, which reads it. The label is fixed here,
    // in the language current when the dialog is built.
    auto add = [&](const Row& row, QVBoxLayout* into) {
        const QString label = (texts.*(row.label))();
        auto* control = new widgets::CSwitch({.value = switches_.*(row.flag),
                                              .onChanged = [this, flag = row.flag](bool on) {
                                                  switches_.*flag = on;
                                                  follow();
                                              },
                                              .label = label});
        into->addWidget(control);
        rows_.push_back({row.flag, control, label});
    };
    add(kTotalOnly, layout);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    for (const Row& row : kBlocks) add(row, layout);
    itemGroup_ = new QWidget;
    auto* group = new QVBoxLayout(itemGroup_);
    group->setContentsMargins(0, 0, 16, 0);  // set in on the start side, the right
    for (const Row& row : kItemParts) add(row, group);
    layout->addWidget(itemGroup_);
    for (const Row& row : kLastBlocks) add(row, layout);

    // Found by type alone, so this counts on the apply button being the first CustomButton under
    // the dialog; another one placed before it would get the handler instead.
    auto* apply = findChild<widgets::CustomButton*>();
    apply->setParams([&] {
        auto params = apply->params();
        params.onPressed = [this] { closeWith(true); };
        return params;
    }());
    // The switches may arrive in any state, so the controls are matched to them before the first
    // showing.
    follow();
}

QString InvoiceTextFilter::title() { return app::AppLocalizations::current().invoiceViewFilter(); }

// Wants the exact label as it was when the dialog was built; gives null when no row has it.
widgets::CSwitch* InvoiceTextFilter::switchNamed(const QString& label) const {
    for (const SwitchRow& row : rows_)
        if (row.label == label) return row.control;
    return nullptr;
}

// Changes only what can be seen and used, never a value, so earlier choices return when totalOnly
// goes off again. With totalOnly on, the item group is hidden and the five block switches are
// disabled. With totalOnly and items both off, the group is visible but its three switches are
// disabled.
void InvoiceTextFilter::follow() {
    const bool blocks = !switches_.totalOnly;
    itemGroup_->setVisible(blocks);
    for (const SwitchRow& row : rows_) {
        if (row.flag == kTotalOnly.flag) continue;
        const bool itemPart = std::any_of(std::begin(kItemParts), std::end(kItemParts),
                                          [&](const Row& part) { return part.flag == row.flag; });
        row.control->setEnabled(itemPart ? switches_.items : blocks);
    }
}

}  // namespace invoice
