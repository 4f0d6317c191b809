#pragma once

#include <QAbstractListModel>
#include <vector>

#include "screens/settings_screen/services/bug_log.h"

namespace settings {

// The rows of the error log: an amber error icon, the entry's title and,
// under it, its error text (empty lines for what the entry lacks), and at
// the end the short date over the time. Only painted rows are asked for
// their texts.
class BugListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<BugPtr> entries);
    const BugPtr& entryAt(int row) const { return entries_.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<BugPtr> entries_;
};

}  // namespace settings
