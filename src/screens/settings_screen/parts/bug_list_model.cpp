/*
 * Serves the log's rows to a view from a vector of shared entries. The vector is only ever
 * replaced as a whole, and each text is made when its role is asked for, so nothing is cached that
 * could go stale.
 */
#include "bug_list_model.h"

#include <QColor>
#include <QIcon>

#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"

namespace settings {

namespace {

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

}  // namespace

void BugListModel::setEntries(std::vector<BugPtr> entries) {
    // The swap must stay between the two reset calls: they make views drop indexes into the old
    // rows.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// A flat list: a valid parent is a row, and rows have no children.
int BugListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant BugListModel::data(const QModelIndex& index, int role) const {
    // Past this check the row is a valid place in the vector.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const model::Bug& bug = *entries_[std::size_t(index.row())];
    static const QColor kAmber(0xFF, 0xC1, 0x07);
    switch (role) {
        case widgets::TitleRole: return text(bug.title);
        case widgets::SubtitleRole: return text(bug.errorText);
        case widgets::IconRole: return widgets::materialIcon(QStringLiteral("error"), kAmber);
        case widgets::IconColorRole: return kAmber;
        // At the row's end: the icon's column is too narrow for a date.
        case widgets::TrailingValueRole: {
            const auto at = BugLog::dateOf(bug);
            return at ? BugLog::shortDate(*at) : QString();
        }
        case widgets::TrailingSecondLineRole: {
            const auto at = BugLog::dateOf(bug);
            return at ? BugLog::timeText(*at) : QString();
        }
        default: return {};
    }
}

}  // namespace settings
