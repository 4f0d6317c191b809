#pragma once

#include <QAbstractListModel>

#include "services/custom_order.h"

namespace ware {

// The rows of the custom order page over its working order: one row per
// ware in the flat view; in the grouped view a heading row before each
// group's wares. Wares are dragged in the flat view, whole groups (by their
// heading) in the grouped view when there are two or more. A drop moves the
// working order only.
class SortWareModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { kIsHeading = Qt::UserRole + 1, kGroupRole, kDraggable };

    explicit SortWareModel(CustomOrder& order, QObject* parent = nullptr);

    bool grouped() const { return grouped_; }
    void setGrouped(bool grouped);
    // The rows built again from the working order.
    void reload();

    // A drag of row `from` dropped before row `before` (rowCount for the end);
    // the row the carried one stands on afterwards.
    int dropRow(int from, int before);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        int group = -1;    // the heading's group, in the grouped view
        WarePtr ware;      // none on a heading
        QString heading;
    };

    CustomOrder& order_;
    bool grouped_ = false;
    int groupCount_ = 0;
    std::vector<Row> rows_;
};

}  // namespace ware
