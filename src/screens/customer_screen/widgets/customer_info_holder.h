#pragma once

#include <QWidget>
#include <any>
#include <functional>

#include "screens/customer_screen/parts/customer_picture.h"
#include "screens/customer_screen/services/prepared_customers.h"

class QVBoxLayout;
class QBoxLayout;

namespace app {
class UserProvider;
}
namespace widgets {
class ActionButton;
class ElidedLabel;
}

namespace customer {

// The counter-party card of the bill and book-account editors. It holds no
// record and writes none: the editor hands it the current counter-party and
// hears of every choice through `onCustomerChanged` (none when the
// counter-party was removed), then builds it anew with the new value.
// Empty, it offers to choose one from the customer list; filled, it shows
// the customer and, when asked, opens the details with the counter-party
// buttons on a tap.
class CustomerInfoHolder final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        CustomerPtr customer{};
        std::function<void(const CustomerPtr&)> onCustomerChanged{};
        bool showDetailsOnTap = false;
    };

    inline static const QString kPickerKey = QStringLiteral("addBook");

    CustomerInfoHolder(Params params, const app::UserProvider& users, QWidget* parent = nullptr);

    void setParams(Params params);
    const Params& params() const { return params_; }

    bool isFilled() const { return params_.customer != nullptr; }
    widgets::ActionButton* chooseButton() const { return choose_; }
    // The texts of the filled face, top to bottom.
    QStringList shownTexts() const;

    // The empty face's button: the customer list as a picker.
    void chooseCustomer();
    // A tap on the filled face.
    void openDetails();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Avatar;

    void refresh();
    void arrange();
    void handleDetailsResult(const std::any& result);

    Params params_;
    const app::UserProvider& users_;
    CustomerPicture picture_;
    widgets::ActionButton* choose_;
    QWidget* filled_;
    QBoxLayout* filledLayout_;
    Avatar* avatar_;
    // Each one line, cut with an ellipsis; the phones between whole numbers.
    widgets::ElidedLabel* fullName_;
    widgets::ElidedLabel* nickName_;
    widgets::ElidedLabel* phones_;
    widgets::ElidedLabel* description_;
};

}  // namespace customer
