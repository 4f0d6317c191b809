#pragma once

#include <QWidget>
#include <functional>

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

// The details of the shown customer beside the list on medium and wide
// windows, with "حذف" and "ویرایش". After its delete it calls `afterDelete`.
class CustomerInfoPanelDesktop final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 550;

    CustomerInfoPanelDesktop(CustomerPtr customer, app::Page& page, const app::UserProvider& users,
                             const services::ShopData& data, std::function<void()> afterDelete,
                             QWidget* parent = nullptr);

    void setCustomer(CustomerPtr customer);
    CustomerInfoView* view() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CustomerInfoView* view_;
};

}  // namespace customer
