#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "screens/customer_screen/parts/customer_picture.h"
#include "screens/customer_screen/services/prepared_customers.h"

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace widgets {
class EmptyHolder;
}

namespace customer {

// One of the two buttons of a customer's details.
struct InfoButton {
    QString label;
    QString icon;
    QColor color;
    std::function<void()> onPressed;
};

// What the details dialog and the side panel show of one customer: the
// picture with the names, the avatar and the two buttons on a frosted band,
// then one row per detail.
class CustomerInfoView final : public QWidget {
    Q_OBJECT
public:
    inline static const QString kLoadFailedTitle = QStringLiteral("InfoPanelDesktop widget load image error");

    CustomerInfoView(CustomerPtr customer, std::vector<InfoButton> buttons, QWidget* parent = nullptr);

    // Shows the customer as stored now.
    void setCustomer(CustomerPtr customer);
    const CustomerPtr& customer() const { return customer_; }
    const CustomerPicture& picture() const { return picture_; }
    QAbstractButton* button(const QString& label) const;
    QStringList rowTexts() const;

private:
    class Header;

    void refresh();

    CustomerPtr customer_;
    CustomerPicture picture_;
    Header* header_;
    QLabel* fullName_;
    QLabel* nickName_;
    widgets::EmptyHolder* broken_;
    std::vector<QAbstractButton*> buttons_;
    QWidget* rows_;
    QVBoxLayout* rowLayout_;
};

}  // namespace customer
