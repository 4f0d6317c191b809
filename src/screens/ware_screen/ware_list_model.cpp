/*
 * Presents the prepared wares as a filtered list and paints them as tiles. The model keeps
 * positions into the source's list instead of wares: a new query or a change in the source runs
 * refilter, which replaces the positions inside a model reset. The delegate asks for a row's data
 * through the model's roles when it paints, and draws it in one of three styles. The selection and
 * the shown ware are marks laid over the rows, and changing them does not filter again.
 */
#include "ware_list_model.h"

#include <QListView>
#include <QPainter>

#include "app/l10n/shown_digits.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "widgets/ware_tiles.h"

namespace ware {

WareListModel::WareListModel(std::shared_ptr<PreparedWareSource> source, QObject* parent)
    : QAbstractListModel(parent), source_(std::move(source)) {
    // Positions read before a change no longer hold: the rows are made again
    // before the list paints.
    connect(source_.get(), &PreparedWareSource::changed, this, [this] {
        steps_.clear();
        // The rows are made before storedChanged goes out, so a listener that reads the row count
        // sees the new one.
        refilter();
        emit storedChanged();
    });
}

WareListModel::~WareListModel() = default;

const PreparedWares& WareListModel::prepared() const { return source_->wares(); }

void WareListModel::setQuery(WareQuery query) {
    query_ = std::move(query);
    refilter();
}

void WareListModel::refilter() {
    beginResetModel();
    // The positions are indexes into prepared().wares() and hold only for the list they were
    // filtered from. The reset around them makes views drop the indexes they kept.
    positions_ = steps_.filter(prepared(), query_);
    endResetModel();
}

// The selection is kept as a pointer and not owned, so it must live as long as the model may be
// asked for data. With no rows there is no first or last index to report, and the signal is left
// out.
void WareListModel::setMarks(const WareSelection* selection, std::string shownId) {
    selection_ = selection;
    shownId_ = std::move(shownId);
    if (!positions_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole, ShownRole});
}

int WareListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

QModelIndex WareListModel::index(int row, int column, const QModelIndex& parent) const {
    const bool held = row >= 0 && std::size_t(row) < positions_.size() && column == 0 && !parent.isValid();
    return held ? createIndex(row, column) : QModelIndex();
}

WarePtr WareListModel::wareAt(int row) const {
    // Callers may pass -1, the row of an invalid index, and get null. Otherwise the row goes
    // through the positions: with positions 4, 7, 9, row 1 is the ware at place 7.
    if (row < 0 || row >= rowCount()) return nullptr;
    return prepared().wares()[positions_[static_cast<std::size_t>(row)]];
}

WareList WareListModel::shown() const {
    WareList out;
    out.reserve(positions_.size());
    const WareList& wares = prepared().wares();
    for (const uint32_t position : positions_) out.push_back(wares[position]);
    return out;
}

QVariant WareListModel::data(const QModelIndex& index, int role) const {
    const WarePtr ware = wareAt(index.row());
    if (!ware) return {};
    const std::string id = ware->wareID.value_or("");
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(ware->wareName.value_or(""));
        // The ware travels as a plain const void pointer, and paint must read it back as that same
        // type. It carries no ownership, so use it at once and do not store it.
        case WareRole: return QVariant::fromValue(static_cast<const void*>(ware.get()));
        case SelectedRole: return selection_ && selection_->contains(id);
        // A ware without an id reads as an empty string here. Without the first test it would
        // count as shown whenever no ware is.
        case ShownRole: return !shownId_.empty() && id == shownId_;
        case NumberRole: return app::shownDigits(QString::number(index.row() + 1));
        default: return {};
    }
}

WareTileDelegate::WareTileDelegate(std::function<QString()> currency, QObject* parent)
    : QStyledItemDelegate(parent), currency_(std::move(currency)) {}

QSize WareTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const auto* view = qobject_cast<const QListView*>(option.widget);
    if (style_ == QLatin1String("grid")) {
        // The cell the list gives each card; the card is centred in it.
        const QSize cell = view ? view->gridSize() : QSize();
        return cell.isValid() ? cell : QSize(CatalogTile::kWidth, CatalogTile::kHeight);
    }
    // A row is as wide as the list shows: a wider hint (the width of an
    // earlier layout) would make the list scroll sideways.
    const int shown = view ? view->viewport()->width() : option.rect.width();
    const int width = shown > 0 ? shown : 400;
    if (style_ == QLatin1String("list")) return {width, WareTile::kHeight};
    return {width, WareTileModern::height(width)};
}

void WareTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* ware = static_cast<const model::Ware*>(index.data(WareListModel::WareRole).value<const void*>());
    if (!ware) return;
    const bool shown = index.data(WareListModel::ShownRole).toBool();
    const TileState state{.ware = ware,
                          .accent = shown ? kShownColor : kMainColor,
                          .highlighted = shown,
                          .selected = index.data(WareListModel::SelectedRole).toBool(),
                          .number = index.data(WareListModel::NumberRole).toString(),
                          .currency = currency_ ? currency_() : QString()};
    painter->setLayoutDirection(option.direction);
    if (style_ == QLatin1String("grid")) {
        // QRect::center() rounds down, hence the + 1. In a cell from 0 to 199 the centre is 99, so
        // a card 160 wide starts at 99 + 1 - 80 = 20 and leaves 20 pixels on both sides.
        const QRect card(option.rect.center().x() + 1 - CatalogTile::kWidth / 2, option.rect.top(), CatalogTile::kWidth,
                         option.rect.height());
        CatalogTile::paint(*painter, card, state);
    } else if (style_ == QLatin1String("list")) {
        WareTile::paint(*painter, option.rect, state);
    } else {
        WareTileModern::paint(*painter, option.rect, state);
    }
}

}  // namespace ware
