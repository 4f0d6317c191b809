/*
 * Serves the customers to a list view one row and one role at a time, making each text from the
 * record when it is asked for. setCustomers replaces all rows at once, and data looks each row up
 * through customerAt, so a row out of range gives an empty value.
 */
#include "customer_list_model.h"

#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"
#include "common/time/record_date.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"

namespace customer {

CustomerListModel::CustomerListModel(QObject* parent)
    : QAbstractListModel(parent), person_(widgets::materialIcon(QStringLiteral("person"), QColor(0x3F, 0x51, 0xB5))) {}

// The swap must stay between the two reset calls, which tell attached views to drop the indexes
// they hold into the old rows.
void CustomerListModel::setCustomers(CustomerRows customers) {
    beginResetModel();
    rows_ = std::move(customers);
    endResetModel();
}

CustomerPtr CustomerListModel::customerAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)] : nullptr;
}

// A valid parent is a row, and rows have no children in this flat list.
int CustomerListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant CustomerListModel::data(const QModelIndex& index, int role) const {
    const CustomerPtr customer = customerAt(index.row());
    if (!customer) return {};
    switch (role) {
        case widgets::TitleRole:
            return QString::fromStdString(customer->fullName());
        case widgets::SubtitleRole:
            return QString::fromStdString(customer->nickName.value_or(""));
        case widgets::IconRole:
            return person_;
        // The caption is the row's place counted from 1, so row 0 shows 1 and a customer's number
        // changes with the order.
        case widgets::CaptionRole:
            return app::shownDigits(QString::number(index.row() + 1));
        case widgets::TrailingValueRole:
            // The creation date is optional and must be checked before it is read. Without one the
            // text is empty.
            return customer->createDate
                       ? app::longJalaliDate(common::toQDateTime(*customer->createDate))
                       : QString();
        case widgets::TrailingSecondLineRole:
            return app::shownDigits(QString::fromStdString(customer->phone.value_or("")));
        default:
            return {};
    }
}

}  // namespace customer
