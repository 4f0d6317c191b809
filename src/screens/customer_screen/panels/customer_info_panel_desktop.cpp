/*
 * Shows one customer's details beside the list, on a painted card with delete and edit buttons.
 * The panel is kept while the customer changes: setCustomer() passes the new one to the view, and
 * the buttons ask the view for it when pressed.
 */
#include "customer_info_panel_desktop.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/brand.h"
#include "customer_actions.h"
#include "customer_info_view.h"
#include "services/shop_data.h"

namespace customer {

CustomerInfoPanelDesktop::CustomerInfoPanelDesktop(CustomerPtr customer, app::Page& page,
                                                   const app::UserProvider& users, const services::ShopData& data,
                                                   std::function<void()> afterDelete, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("customerSidePanel"));
    setMaximumWidth(kWidth);
    const CustomerStore store(data);
    const auto& texts = app::AppLocalizations::current();
    // The handlers read view_->customer() at the press instead of capturing the constructor's
    // customer, which would go on naming the first one after setCustomer(). view_ is set only
    // below, which works because they capture `this`.
    std::vector<InfoButton> buttons{
        {texts.deleteItem(), QStringLiteral("delete"), QColor(0xE5, 0x39, 0x35),
         [this, &page, &users, store, afterDelete = std::move(afterDelete)] {
             // Passed as a copy, so the button still has its callback if the first question is
             // declined.
             confirmCustomerDelete(page, users, store, view_->customer(), afterDelete);
         }},
        {texts.edit(), QStringLiteral("edit"), widgets::kBrandColor,
         [this, &page, &users, store] { openCustomerEditor(page, users, store, view_->customer()); }}};
    view_ = new CustomerInfoView(std::move(customer), std::move(buttons));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the viewport from covering the card that paintEvent() draws beneath it.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(scroll);
}

void CustomerInfoPanelDesktop::setCustomer(CustomerPtr customer) { view_->setCustomer(std::move(customer)); }

void CustomerInfoPanelDesktop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    // The half pixel puts the 1-wide outline on whole pixels: in a width of 400 it runs at 4.5 and
    // 395.5, covering 4 to 5 and 395 to 396.
    painter.drawRoundedRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5), 20, 20);
}

}  // namespace customer
