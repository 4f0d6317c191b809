/*
 * Builds the dialog with one customer's details and the two buttons that suit the place it was
 * opened from. The list's buttons act on the customer through the shared actions, while the
 * counter-party buttons only close the dialog with a result for the opener to act on.
 */
#include "customer_info_panel.h"

#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "common/widgets/brand.h"
#include "customer_actions.h"
#include "customer_info_view.h"
#include "services/shop_data.h"

namespace customer {

namespace {

const QColor kDeleteColor(0xE5, 0x39, 0x35);

// Runs while the dialog is still under construction, so it may only store the reference to the
// panel in the handlers and must not call it.
std::vector<InfoButton> buttonsOf(CustomerInfoPanel& panel, CustomerInfoPanel::Buttons kind, const CustomerPtr& customer,
                                  app::Page& page, const app::UserProvider& users, const services::ShopData* data) {
    const auto& texts = app::AppLocalizations::current();
    if (kind == CustomerInfoPanel::Buttons::counterParty) {
        return {{texts.deleteItem(), QStringLiteral("person_remove"), kDeleteColor,
                 [&panel] { panel.closeWith(CustomerInfoPanel::kDeleteResult); }},
                {texts.changeCounterParty(), QStringLiteral("swap_horiz"), widgets::kBrandColor,
                 [&panel] { panel.closeWith(CustomerInfoPanel::kChangeResult); }}};
    }
    // Reached for the list buttons only, so `data` may be null for the counter-party kind but not
    // here.
    const CustomerStore store(*data);
    return {{texts.deleteItem(), QStringLiteral("delete"), kDeleteColor,
             [&panel, &page, &users, store, customer] {
                 confirmCustomerDelete(page, users, store, customer, [&panel] { panel.closeWith(false); });
             }},
            {texts.edit(), QStringLiteral("edit"), widgets::kBrandColor, [&panel, &page, &users, store, customer] {
                 // The dialog would otherwise stay above the editor's page.
                 panel.dismiss();
                 openCustomerEditor(page, users, store, customer);
             }}};
}

}  // namespace

// view_ is read back from body(), so the static cast holds only as long as the body made here is a
// CustomerInfoView.
CustomerInfoPanel::CustomerInfoPanel(CustomerPtr customer, Buttons buttons, app::Page& page,
                                     const app::UserProvider& users, const services::ShopData* data)
    // The buttons act on this dialog only once it is made and shown.
    : CustomDialog({.width = 500,
                    .body = new CustomerInfoView(customer, buttonsOf(*this, buttons, customer, page, users, data))}),
      view_(static_cast<CustomerInfoView*>(body())) {}

}  // namespace customer
