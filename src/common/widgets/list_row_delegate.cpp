/*
 * Draws the items of a view as rows. listRowAt turns the model's roles into a ListRow, and
 * ListRowPainter draws it over a TileCard in the card look or over a hover wash in the plain one.
 * sizeHint and paint both go through rowRect and hand the painter the same options, font and
 * direction; if they differed, the measured height would not suit what is drawn.
 */
#include "list_row_delegate.h"

#include <QAbstractScrollArea>
#include <QPainter>

#include "brand.h"
#include "common/shape/with_opacity.h"
#include "list_row_painter.h"
#include "tile_card.h"

namespace widgets {
namespace {

constexpr int kFallbackWidth = 360;
const QColor kHoverWash = withOpacity(kBrandColor, 14 / 255.0);

std::optional<QColor> selectedOutline(const ListRow& row, const QModelIndex& index) {
    const QVariant outline = index.data(BorderColorRole);
    if (!row.selected || !outline.isValid()) return std::nullopt;
    return outline.value<QColor>();
}

}  // namespace

// A role the model leaves unanswered becomes an empty text, a null icon or an invalid colour,
// which the painter takes as absent. The selection is not a role: paint() fills it in from the
// view's state.
ListRow listRowAt(const QModelIndex& index) {
    return {.icon = index.data(IconRole).value<QIcon>(),
            .subtitle = index.data(SubtitleRole).toString(),
            .title = index.data(TitleRole).toString(),
            .trailingValue = index.data(TrailingValueRole).toString(),
            .trailingLabel = index.data(TrailingLabelRole).toString(),
            .trailingSecondLine = index.data(TrailingSecondLineRole).toString(),
            .caption = index.data(CaptionRole).toString(),
            .iconColor = index.data(IconColorRole).value<QColor>()};
}

ListRowDelegate::ListRowDelegate(Look look, QObject* parent)
    : QStyledItemDelegate(parent), look_(look), waveColor_(kBrandColor) {
    if (look_ == Look::card) options_ = {.leadingNeedsIcon = true, .secondLineLeftToRight = true};
}

// Asks for no repaint, so a view already on screen shows the change when it next paints.
void ListRowDelegate::setWave(const QColor& color, qreal height) {
    waveColor_ = color;
    waveHeight_ = height;
}

void ListRowDelegate::setSelectedLook(const QColor& wave, const QColor& border) {
    selectedWave_ = wave;
    selectedBorder_ = border;
}

// The height of a wrapped row depends on its width, so the viewport's width is preferred; the
// option's rectangle serves when the widget is no scroll area.
int ListRowDelegate::rowWidth(const QStyleOptionViewItem& option) const {
    if (const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget))
        return view->viewport()->width();
    return option.rect.isValid() ? option.rect.width() : kFallbackWidth;
}

QRect ListRowDelegate::rowRect(const QRect& item) const {
    return look_ == Look::card ? item.marginsRemoved(TileCard::margins()) : item;
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = rowWidth(option);
    const ListRow row = listRowAt(index);
    // Only the width matters here, so the height can be 0. The card's top and bottom margins are
    // added back below.
    const int inner = rowRect(QRect(0, 0, width, 0)).width();
    const int height = ListRowPainter(row, options_, option.font, option.direction).heightForWidth(inner);
    return look_ == Look::card ? QSize(width, height + TileCard::margins().top() + TileCard::margins().bottom())
                               : QSize(width, height);
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    ListRow row = listRowAt(index);
    row.selected = option.state.testFlag(QStyle::State_Selected);
    const QRect rect = rowRect(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (look_ == Look::card) {
        const qreal windowWidth = option.widget ? option.widget->window()->width() : rect.width();
        const bool selectedLook = row.selected && selectedWave_;
        const QVariant band = index.data(WaveColorRole);
        // The selected look wins over the model's band, and the band over the delegate's own
        // colour. With a selected look the model's border role is not asked either.
        TileCard{.waveColor = selectedLook ? *selectedWave_ : band.isValid() ? band.value<QColor>() : waveColor_,
                 .waveHeight = waveHeight_,
                 .windowWidth = windowWidth,
                 .focused = option.state.testFlag(QStyle::State_HasFocus),
                 .border = selectedLook ? selectedBorder_ : selectedOutline(row, index)}
            .paint(*painter, rect);
    } else if (option.state.testFlag(QStyle::State_MouseOver) && !row.selected) {
        // A selected row is left out because ListRowPainter lays its own wash over the same
        // rectangle.
        painter->setPen(Qt::NoPen);
        painter->setBrush(kHoverWash);
        painter->drawRoundedRect(QRectF(rect).adjusted(2, 1, -2, -1), 10, 10);
    }
    // Comes last, so that the texts and the icon lie on top of the card or wash.
    ListRowPainter(row, options_, option.font, option.direction).paint(*painter, rect);
    painter->restore();
}

}  // namespace widgets
