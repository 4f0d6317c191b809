/*
 * Holds the operator list in display form, so that painting only reads finished strings and
 * pictures. Setting the operators rebuilds the tiles under a model reset, while the signed-in and
 * chosen marks are kept apart as user ids and compared row by row when asked.
 */
#include "operator_list_model.h"

#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "common/persian_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"

namespace user {

namespace {

constexpr int kPictureSide = 160;

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

}  // namespace

int OperatorListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(tiles_.size());
}

QVariant OperatorListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return tileAt(index.row()).name;
    return {};
}

// The two marks are left alone: being ids and not row numbers, they still fit when the new list
// has another order.
void OperatorListModel::setOperators(const std::vector<OperatorPtr>& users) {
    beginResetModel();
    tiles_.clear();
    tiles_.reserve(users.size());
    for (const auto& user : users) {
        // Digits as the interface language writes them.
        Tile tile{.user = user, .name = text(user->name), .type = app::userTypeTranslate(text(user->userType)), .phone = app::shownDigits(text(user->phone))};
        // The date is brought to ASCII digits first, then to the interface language's. An operator
        // without a creation date keeps an empty text.
        if (user->createDate)
            tile.date = app::shownDigits(common::toAsciiDigits(
                common::DateTimeFormatter::formatDate(common::toQDateTime(*user->createDate))));
        if (user->image && !user->image->empty())
            tile.picture = imaging::Picture::fromFile(QString::fromStdString(*user->image), kPictureSide);
        tiles_.push_back(std::move(tile));
    }
    endResetModel();
}

void OperatorListModel::setSignedIn(const std::string& userId) {
    if (signedIn_ == userId) return;
    signedIn_ = userId;
    // The old and the new row both change their look, so the whole range is announced. With no
    // tiles the last index would be row -1, hence the check.
    if (!tiles_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

void OperatorListModel::setChosen(const std::string& userId) {
    if (chosen_ == userId) return;
    chosen_ = userId;
    if (!tiles_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

bool OperatorListModel::isSignedIn(int row) const {
    // An empty id means nobody. Without the first test, an operator with no id would match it,
    // since both sides would be "".
    return !signedIn_.empty() && tileAt(row).user->userId.value_or("") == signedIn_;
}

bool OperatorListModel::isChosen(int row) const {
    return !chosen_.empty() && tileAt(row).user->userId.value_or("") == chosen_;
}

}  // namespace user
