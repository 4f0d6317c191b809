/*
 * Makes the three buttons of an opened bill in the interface language current at construction.
 * Each callback is moved into its own button, so the widget keeps only the button pointers its
 * getters hand out.
 */
#include "bill_row_actions.h"

#include <QHBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/drop_buttons.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"

namespace bill {

BillRowActions::BillRowActions(std::function<void()> edit, std::function<void()> print,
                               std::function<void()> remove, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("billRowActions"));
    const auto& texts = app::AppLocalizations::current();
    edit_ = widgets::DropButtons{texts.edit(), QStringLiteral("edit"), colors::kOrangeAccent, std::move(edit)}.make();
    print_ = widgets::DropButtons{texts.pdf(), QStringLiteral("picture_as_pdf"), colors::kTeal, std::move(print)}.make();
    delete_ =
        widgets::DropButtons{texts.deleteItem(), QStringLiteral("delete"), QColor(0xF4, 0x43, 0x36), std::move(remove)}
            .make();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(36, 4, 12, 4);
    row->setSpacing(8);
    // The stretch takes up the spare width ahead of the buttons, which gathers them at the row's
    // end, on the left in a right-to-left layout.
    row->addStretch(1);
    for (QAbstractButton* b : {edit_, print_, delete_}) row->addWidget(b);
}

}  // namespace bill
