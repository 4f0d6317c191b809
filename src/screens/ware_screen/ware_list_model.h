#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

#include "screens/ware_screen/services/prepared_wares.h"
#include "screens/ware_screen/services/search_steps.h"
#include "screens/ware_screen/services/ware_query.h"
#include "services/record_box.h"
#include "services/ware_index.h"
#include "ware_selection.h"

namespace ware {

class PreparedWareSource;

// The wares a list shows, as rows of a view: the stored wares as the
// program's source prepared them, shared with the pickers, and the positions
// that pass the query, so a keystroke filters without copying a ware and a
// row reads its ware only when painted. The rows follow each change the
// source applies.
class WareListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { WareRole = Qt::UserRole + 1, SelectedRole, ShownRole, NumberRole };

    explicit WareListModel(std::shared_ptr<PreparedWareSource> source, QObject* parent = nullptr);
    ~WareListModel() override;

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

signals:
    // The stored wares changed, and the rows were made again from them.
    void storedChanged();

private:
    void refilter();
    const PreparedWares& prepared() const;

    std::shared_ptr<PreparedWareSource> source_;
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
