#pragma once

#include <QString>

#include "common/widgets/custom_dialog.h"
#include "screens/customer_screen/services/prepared_customers.h"

namespace app {
class Page;
class UserProvider;
}  // namespace app
namespace services {
class ShopData;
}

namespace customer {

class CustomerInfoView;

// The details of one customer as a dialog. Opened from the list it offers
// "حذف" and "ویرایش"; opened by the counter-party card (its key) it offers
// "حذف", which closes with kDeleteResult and deletes nothing, and
// "تغییر طرف حساب", which closes with kChangeResult for the card to open
// the picker: a dialog stays above every page, so it cannot stay open under
// the list the way a page would.
class CustomerInfoPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    enum class Buttons { list, counterParty };

    inline static const QString kCounterPartyKey = QStringLiteral("CustomerInfoHolder");
    inline static const QString kDeleteResult = QStringLiteral("delete");
    inline static const QString kChangeResult = QStringLiteral("change");

    // `data` is needed by the list buttons only.
    CustomerInfoPanel(CustomerPtr customer, Buttons buttons, app::Page& page, const app::UserProvider& users,
                      const services::ShopData* data);

    CustomerInfoView* view() const { return view_; }

private:
    CustomerInfoView* view_;
};

}  // namespace customer
