#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

#include "screens/ware_screen/services/key_column.h"
#include "screens/ware_screen/services/prepared_wares.h"
#include "screens/ware_screen/services/search_steps.h"
#include "screens/ware_screen/services/ware_query.h"
#include "services/record_box.h"
#include "services/ware_index.h"
#include "ware_selection.h"

namespace ware {

// The wares a list shows, as rows of a view: the stored wares prepared once
// per box change and the positions that pass the query, so a keystroke
// filters without copying a ware and a row reads its ware only when painted.
class WareListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { WareRole = Qt::UserRole + 1, SelectedRole, ShownRole, NumberRole };

    explicit WareListModel(QObject* parent = nullptr);
    ~WareListModel() override;

    // The stored wares, in key order: prepared again, then filtered.
    void setWares(const services::WareIndex::Entries& stored);
    // Changes of the box since then: each changed ware alone takes its new
    // place, the other wares keep what was prepared for them.
    void applyChanges(const std::vector<services::RecordChange<model::Ware>>& changes);
    void setQuery(WareQuery query);
    const WareQuery& query() const { return query_; }
    // The marks the tiles show; the rows repaint.
    void setMarks(const WareSelection* selection, std::string shownId);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The view asks for every row's index at each layout: answered without
    // the virtual row and column counts of the base class.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    WarePtr wareAt(int row) const;
    // The wares as shown, in order.
    WareList shown() const;

private:
    void refilter();
    // Waits for the worker preparing the wares' orders: nothing may change
    // them while it reads.
    void settle();

    std::unique_ptr<PreparedWares> prepared_;
    // Every sort order and filter part made on a worker once the list is
    // shown, so that the first sort by a key does not wait for its order.
    QFuture<void> preparing_;
    KeyColumn keys_;  // by position, in key order
    WareQuery query_;
    SearchSteps steps_;
    std::vector<uint32_t> positions_;
    const WareSelection* selection_ = nullptr;
    std::string shownId_;
};

// Paints the rows in the style of the list: "list", "grid" or "modern".
class WareTileDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    WareTileDelegate(std::function<QString()> currency, QObject* parent = nullptr);

    void setStyle(const QString& style) { style_ = style; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QString()> currency_;
    QString style_ = QStringLiteral("modern");
};

}  // namespace ware
