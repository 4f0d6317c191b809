/*
 * Serves bills to a list view, with an extra actions row after each opened bill. While none is
 * opened, places_ is empty and a row number is the bill's position; otherwise places_ maps every
 * row to a bill and a kind, and placeOf() hides the difference. setBills() first lets takeByStep()
 * express the new list as one small change, so the view can keep its selection and scroll
 * position, and resets the model when that fails.
 */
#include "bill_list_model.h"

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "common/balance.h"
#include "services/lists/row_step.h"
#include "screens/bill_screen/services/bill_list_state.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"

namespace bill {

// The icons are made once here, because data() is asked for them again and again while rows are
// painted.
BillListModel::BillListModel(QObject* parent)
    : QAbstractListModel(parent),
      saleIcon_(widgets::materialIcon(QStringLiteral("receipt_long"), QColor(0x3F, 0x51, 0xB5))),
      costIcon_(widgets::materialIcon(QStringLiteral("receipt_long"), colors::kOrangeAccent)) {}

void BillListModel::setBills(BillRows bills, const IsOpened& isOpened) {
    // A step is tried only when places_ is empty and no predicate is given, since takeByStep()
    // replaces bills_ alone and would leave places_ out of date.
    if (places_.empty() && !isOpened && takeByStep(bills)) return;
    beginResetModel();
    bills_ = std::move(bills);
    places_.clear();
    bool anyOpened = false;
    const BillRows& shown = bills_;
    // The search stops at the first opened bill. If there is none, places_ stays empty and rows
    // map straight to bills.
    for (uint32_t i = 0; i < shown.size() && isOpened && !anyOpened; ++i) anyOpened = isOpened(idOf(*shown[i]));
    if (anyOpened) {
        places_.reserve(shown.size() + 1);
        for (uint32_t i = 0; i < shown.size(); ++i) {
            // With bills A, B and C and only B opened, the rows become {0, false}, {1, false}, {1,
            // true}, {2, false}.
            places_.push_back({i, false});
            if (isOpened(idOf(*shown[i]))) places_.push_back({i, true});
        }
    }
    endResetModel();
}

bool BillListModel::takeByStep(BillRows& bills) {
    // Places among the same bills are told apart by the places alone, side by side.
    const lists::RowStep step = bills_.all == bills.all ? lists::rowStep(*bills_.positions, *bills.positions)
                                                        : lists::rowStep(bills_, bills);
    switch (step.kind) {
        case lists::RowStep::same:
            bills_ = std::move(bills);  // the same rows; the older list may go
            return true;
        case lists::RowStep::inserted:
            // bills_ must change between the begin and end calls: views and persistent indexes
            // expect the old row count before them and the new one after.
            beginInsertRows({}, step.to, step.to);
            bills_ = std::move(bills);
            endInsertRows();
            break;
        case lists::RowStep::removed:
            beginRemoveRows({}, step.from, step.from);
            bills_ = std::move(bills);
            endRemoveRows();
            break;
        case lists::RowStep::changed:
            // The row count stays the same, so no begin and end pair is needed; dataChanged below
            // announces the row.
            bills_ = std::move(bills);
            break;
        case lists::RowStep::moved:
            // Qt takes the destination as the row to insert before, counted before the move:
            // moving row 1 to 3 passes 4, while moving 3 to 1 passes 1.
            beginMoveRows({}, step.from, step.from, {}, step.to > step.from ? step.to + 1 : step.to);
            bills_ = std::move(bills);
            endMoveRows();
            break;
        case lists::RowStep::other:
            // `bills` has not been moved from on this path, so setBills() can still use it for the
            // reset.
            return false;
    }
    // The rows show their place in the list: every row after the first one
    // touched may have another number now.
    const int first = std::min(step.from, step.to);
    // A move from 1 to 3 renumbers only rows 1 to 3, whereas an insertion or removal renumbers
    // down to the end. rowCount() already counts the new list, so it gives -1 once the only row is
    // removed, and nothing is announced.
    const int last = step.kind == lists::RowStep::moved     ? std::max(step.from, step.to)
                     : step.kind == lists::RowStep::changed ? step.from
                                                            : rowCount() - 1;
    if (first <= last) emit dataChanged(index(first), index(last));
    return true;
}

// Does no range check; callers make sure that the row exists.
BillListModel::Place BillListModel::placeOf(int row) const {
    return places_.empty() ? Place{uint32_t(row), false} : places_[std::size_t(row)];
}

BillListModel::BillPtr BillListModel::billAt(int row) const {
    // An actions row yields the bill it belongs to, and a row outside the list yields null.
    return row >= 0 && row < rowCount() ? bills_[placeOf(row).bill] : nullptr;
}

bool BillListModel::isActionsRow(int row) const { return row >= 0 && row < rowCount() && placeOf(row).actions; }

std::vector<int> BillListModel::actionRows() const {
    std::vector<int> rows;
    for (std::size_t row = 0; row < places_.size(); ++row)
        if (places_[row].actions) rows.push_back(int(row));
    return rows;
}

int BillListModel::rowOf(const std::string& id) const {
    for (int row = 0; row < rowCount(); ++row) {
        const Place place = placeOf(row);
        // Actions rows are skipped, so the result is the bill's own row.
        if (!place.actions && idOf(*bills_[place.bill]) == id) return row;
    }
    return -1;
}

int BillListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return int(places_.empty() ? bills_.size() : places_.size());
}

QModelIndex BillListModel::index(int row, int column, const QModelIndex& parent) const {
    const std::size_t rows = places_.empty() ? bills_.size() : places_.size();
    const bool held = row >= 0 && std::size_t(row) < rows && column == 0 && !parent.isValid();
    return held ? createIndex(row, column) : QModelIndex();
}

QVariant BillListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (row < 0 || row >= rowCount()) return {};
    const Place place = placeOf(row);
    const model::Bill& bill = *bills_[place.bill];
    if (role == ActionsRole) return place.actions;
    // An actions row answers ActionsRole and nothing else.
    if (place.actions) return {};
    // Takes the place of a missing customer. It is declared as a separate variable because `party`
    // refers to it until the function returns.
    const model::User none;
    const model::User& party = bill.customer ? *bill.customer : none;
    switch (role) {
        case OpenedRole:
            // An opened bill is recognised by the actions row right after it; the bounds test
            // covers the last row.
            return !places_.empty() && std::size_t(row + 1) < places_.size() && places_[std::size_t(row) + 1].actions;
        case widgets::TitleRole:
            return QString::fromStdString(party.fullName());
        case widgets::SubtitleRole:
            return QString::fromStdString(party.nickName.value_or(""));
        case widgets::IconRole:
            return bill.type == "cost" ? costIcon_ : saleIcon_;
        case widgets::CaptionRole:
            // Numbered by bill, not by row: with the first bill opened, the second sits in row 2
            // and still shows 2, where row + 1 would give 3.
            return app::shownDigits(QString::number(place.bill + 1));
        case widgets::TrailingValueRole:
            return app::AppLocalizations::current().billRowNumber() +
                   (bill.billNumber ? app::shownDigits(QString::number(*bill.billNumber)) : QString());
        case widgets::TrailingSecondLineRole:
            return app::shownDigits(common::addSeparator(bill.payable().toDouble()));
        case widgets::WaveColorRole:
        case widgets::BorderColorRole:
            return colors::balanceColor(common::balanceOf(bill.payable().toDouble()));
        default:
            return {};
    }
}

}  // namespace bill
