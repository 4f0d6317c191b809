/*
 * Shows the selected bill as a white rounded card with three buttons above a scrolling list of its
 * details. The card shares ownership of the bill on show, and setBill() swaps it together with the
 * rows. The buttons read the current bill when clicked and pass only its id to BillActions.
 */
#include "bill_info_panel.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "bill_actions.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/label_value_rows.h"
#include "common/widgets/wrap_layout.h"
#include "screens/bill_screen/services/bill_info.h"
#include "screens/bill_screen/services/bill_list_state.h"

namespace bill {

namespace {

widgets::ActionButton* button(const QString& label, const QString& icon, const QColor& colour) {
    return new widgets::ActionButton(
        {.icon = icon, .label = label, .backgroundColor = colour, .height = 36, .fontSize = 13});
}

}  // namespace

// The click handlers keep a reference to actions, so that object must outlive the panel. The bill
// must not be null, because setBill() reads it at once.
BillInfoPanelDesktop::BillInfoPanelDesktop(std::shared_ptr<const model::Bill> bill, const BillActions& actions,
                                           std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      bill_(std::move(bill)),
      delete_(button(app::AppLocalizations::current().deleteItem(), QStringLiteral("delete"), QColor(0xF4, 0x43, 0x36))),
      edit_(button(app::AppLocalizations::current().edit(), QStringLiteral("edit"), QColor(0xFF, 0xC1, 0x07))),
      print_(button(app::AppLocalizations::current().print(), QStringLiteral("print"), QColor(0x1D, 0xE9, 0xB6))),
      scroll_(new QScrollArea) {
    setObjectName(QStringLiteral("billSidePanel"));
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    auto* buttons = new widgets::WrapLayout(6);
    buttons->setRowAlignment(Qt::AlignTrailing);
    for (QAbstractButton* b : {delete_, edit_, print_}) buttons->addWidget(b);
    column->addLayout(buttons);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Left unfilled so that the viewport does not cover the card drawn in paintEvent().
    scroll_->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);
    setBill(bill_);

    // The buttons name the bill by its id: the actions look it up again.
    connect(delete_, &QAbstractButton::clicked, this, [this, &actions, onClose = std::move(onClose)] {
        // confirmDelete() takes the callback by value, so each click passes a copy and onClose
        // stays usable for another try after a cancelled delete.
        actions.confirmDelete(bill::idOf(*bill_), onClose);
    });
    connect(edit_, &QAbstractButton::clicked, this, [this, &actions] { actions.edit(bill::idOf(*bill_)); });
    connect(print_, &QAbstractButton::clicked, this, [this, &actions] { actions.print(bill::idOf(*bill_)); });
}

// The scroll area deletes its former widget in setWidget(), so a pointer taken earlier from rows()
// must not be used after this call.
void BillInfoPanelDesktop::setBill(std::shared_ptr<const model::Bill> bill) {
    bill_ = std::move(bill);
    rows_ = new widgets::LabelValueRows(bill::billInfoRows(*bill_));
    rows_->setObjectName(QStringLiteral("billInfoRows"));
    scroll_->setWidget(rows_);  // the rows shown before go with their widget
    // Must follow setWidget(), which switches the widget's background filling on.
    rows_->setAutoFillBackground(false);  // the card's white shows through
}

void BillInfoPanelDesktop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 1));
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps the one-pixel outline whole: at a width of 500 the line runs from
    // 0.5 to 499.5, and the pen covers 0 to 500.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

}  // namespace bill
