/*
 * Turns the three lists of a book account into one searched and sorted run of rows for a list
 * view. refresh() asks LedgerTools for that run, where each entry holds a kind and an index into
 * the list of that kind, and data() follows the entry back to its record and formats the value for
 * the role asked. Since entries point into the lists by index, a list that was changed needs a
 * refresh() before rows are read again. The search text and the sort label are kept here, so a
 * refresh after an edit keeps the filter and the order.
 */
#include "book_items_model.h"

#include "app/l10n/pay_method.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "screens/bill_screen/shared/parts/shopping_list.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "screens/ledger_screen/services/ledger_tools.h"

namespace ledger {

namespace {

namespace colors = bill::colors;
using Kind = LedgerItem::Kind;

// A missing date gives an empty text instead of a formatted default.
QString dateText(const std::optional<model::DateTime>& date) {
    return date ? app::shownDigits(common::DateTimeFormatter::formatDate(common::toQDateTime(*date))) : QString();
}

// Isolated left to right, so that a minus stays in front of its digits.
QString amountText(double amount) { return QChar(0x2066) + app::shownDigits(common::addSeparator(amount)) + QChar(0x2069); }

// Matches the stored method exactly; a method not listed, and the empty string that stands for a
// missing one, ends at the general payments icon.
QString paymentIcon(const std::string& method) {
    if (method == "cheque") return QStringLiteral("account_balance");
    if (method == "atm") return QStringLiteral("point_of_sale");
    if (method == "discount") return QStringLiteral("local_offer");
    return QStringLiteral("payments");
}

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

}  // namespace

// The first refresh() dereferences all three list pointers at once, so they must be set here and
// must outlive the model.
BookItemsModel::BookItemsModel(Lists lists, QObject* parent) : QAbstractListModel(parent), lists_(lists) { refresh(); }

void BookItemsModel::setSearch(const QString& search) {
    search_ = search;
    refresh();
}

void BookItemsModel::setSortLabel(const QString& label) {
    label_ = label;
    refresh();
}

// Search text, sort label and list contents can each move rows anywhere, so the whole model is
// reset instead of single rows being reported. The reset also invalidates the indexes a view
// holds, its current row included.
void BookItemsModel::refresh() {
    beginResetModel();
    shown_ = LedgerTools::sortAllTypes({*lists_.payments, *lists_.lines, *lists_.bills}, search_, label_);
    endResetModel();
}

// The list is flat: a valid parent is one of its rows, and rows have no children.
int BookItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_.size()); }

QColor BookItemsModel::bandOf(const LedgerItem& item) const {
    switch (item.kind) {
        case Kind::payment: return colors::kTeal;
        // The colour of a line depends on its sum, so the record itself is looked up: a sum of -50
        // gives red, while 0 or 50 gives orange.
        case Kind::line: return (*lists_.lines)[item.index].sum() < 0 ? colors::kRedAccent : colors::kOrangeAccent;
        case Kind::bill: return colors::kIndigoAccent;
    }
    return colors::kTeal;
}

QVariant BookItemsModel::data(const QModelIndex& index, int role) const {
    // This check keeps the row within shown_, as itemAt() would throw for a row past the end.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LedgerItem item = itemAt(index.row());
    // The number is the place in the shown order and not a property of the item: row 0 shows 1,
    // and the same item gets another number after a new sort or search.
    if (role == widgets::CaptionRole) return app::shownDigits(QString::number(index.row() + 1));
    if (role == widgets::WaveColorRole) return bandOf(item);
    switch (item.kind) {
        case Kind::payment: return paymentData((*lists_.payments)[item.index], role);
        case Kind::line: return lineData((*lists_.lines)[item.index], role);
        case Kind::bill: return billData((*lists_.bills)[item.index], role);
    }
    return {};
}

QVariant BookItemsModel::paymentData(const model::Payment& payment, int role) const {
    switch (role) {
        case widgets::IconRole: return widgets::materialIcon(paymentIcon(payment.method.value_or("")), colors::kTeal);
        case widgets::TitleRole:
            return app::PayMethod::title(text(payment.method));
        case widgets::SubtitleRole: return text(payment.description);
        case widgets::TrailingValueRole: return dateText(payment.deliveryDate);
        // A missing amount is shown as 0, not as an empty place.
        case widgets::TrailingSecondLineRole: return amountText(payment.amount.value_or(0).toDouble());
        default: return {};
    }
}

QVariant BookItemsModel::lineData(const model::Purchase& line, int role) const {
    switch (role) {
        case widgets::IconRole:
            // The same test on the sum as in bandOf(), so that icon and band agree in colour; a
            // change to one belongs in the other too.
            return widgets::materialIcon(QStringLiteral("shopping_basket"),
                                         line.sum() < 0 ? colors::kRedAccent : colors::kOrangeAccent);
        case widgets::TitleRole: return text(line.wareName);
        case widgets::SubtitleRole: return bill::ShoppingList::subtitleOf(line);
        case widgets::TrailingValueRole: return dateText(line.deliveryDate);
        case widgets::TrailingSecondLineRole: return amountText(line.sum());
        default: return {};
    }
}

QVariant BookItemsModel::billData(const model::Bill& bill, int role) const {
    switch (role) {
        case widgets::IconRole: return widgets::materialIcon(QStringLiteral("receipt_long"), colors::kIndigoAccent);
        case widgets::TitleRole: {
            const auto& person = bill.customer;
            return app::AppLocalizations::current().billOf(person ? text(person->name) + u' ' + text(person->lastName) : QString());
        }
        case widgets::SubtitleRole: {
            // A bill of older data may have no number: the label stands alone.
            const QString number = bill.billNumber ? QString::number(*bill.billNumber) : QString();
            return app::AppLocalizations::current().billNumberRow() + u' ' + app::shownDigits(number);
        }
        case widgets::TrailingValueRole: return dateText(bill.billDate);
        case widgets::TrailingSecondLineRole: return amountText(bill.payable().toDouble());
        default: return {};
    }
}

}  // namespace ledger
