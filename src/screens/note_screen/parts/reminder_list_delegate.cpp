/*
 * Draws and measures the reminder list row by row and turns mouse releases into signals. Painting,
 * sizing and clicking depend on the row's kind as the model gives it. Painting and hit testing
 * build the tile painter from the same font and direction, so the two must be changed together.
 * The signals carry row numbers, which hold only until the model is refilled.
 */
#include "reminder_list_delegate.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/material_icon.h"
#include "reminder_list_model.h"
#include "screens/note_screen/widgets/to_do_tile_painter.h"

namespace note {

namespace {

using RowKind = ReminderListModel::RowKind;

constexpr int kEmptyDayHeight = 150;
constexpr int kDividerHeight = 44;
constexpr int kEmptyPastHeight = 70;
const QColor kMuted(0, 0, 0, 97);

// Null when the index belongs to another kind of model, such as a proxy; the callers then paint
// nothing, take no height and ignore clicks.
const ReminderListModel* listOf(const QModelIndex& index) {
    return qobject_cast<const ReminderListModel*>(index.model());
}

void paintDivider(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font) {
    QFont small = font;
    small.setPixelSize(13);
    // Leaves 12 pixels between the text and either line. In a row 500 wide starting at 0, a text
    // of 76 gives 100, so the lines run from 16 to 200 and from 300 to 484.
    const qreal textWidth = QFontMetricsF(small).horizontalAdvance(text) + 24;
    const qreal y = rect.center().y();
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.drawLine(QPointF(rect.left() + 16, y), QPointF(rect.center().x() - textWidth / 2, y));
    painter.drawLine(QPointF(rect.center().x() + textWidth / 2, y), QPointF(rect.right() - 16, y));
    painter.setFont(small);
    painter.setPen(QColor(0x61, 0x61, 0x61));
    painter.drawText(rect, Qt::AlignCenter, text);
}

void paintEmpty(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, bool withIcon) {
    QFont small = font;
    small.setPixelSize(13);
    painter.setFont(small);
    painter.setPen(kMuted);
    if (!withIcon) {
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    }
    // Centres icon and text as one block of 68 pixels: 36 for the icon, a gap of 8 and 24 for the
    // text. In a row 150 high the middle is 75, so the icon takes 41 to 77 and the text 85 to 109.
    const QRectF icon(rect.center().x() - 18, rect.center().y() - 34, 36, 36);
    widgets::paintMaterialIcon(painter, icon, QStringLiteral("event_available"), kMuted);
    painter.drawText(QRectF(rect.left(), icon.bottom() + 8, rect.width(), 24), Qt::AlignCenter, text);
}

}  // namespace

void ReminderListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const ReminderListModel* list = listOf(index);
    if (!list) return;
    // The view shares one painter among its rows, so the pen, font and hint set here must not leak
    // into the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (list->kindAt(index.row())) {
        case RowKind::tile:
            ToDoTilePainter(list->tileAt(index.row()), option.font, option.direction)
                .paint(*painter, option.rect, option.state.testFlag(QStyle::State_MouseOver));
            break;
        case RowKind::emptyDay: paintEmpty(*painter, option.rect, index.data().toString(), option.font, true); break;
        case RowKind::divider: paintDivider(*painter, option.rect, index.data().toString(), option.font); break;
        case RowKind::emptyPast:
            paintEmpty(*painter, option.rect, index.data().toString(), option.font, false);
            break;
    }
    painter->restore();
}

QSize ReminderListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const ReminderListModel* list = listOf(index);
    const int width = option.rect.width();
    if (!list) return {width, 0};
    switch (list->kindAt(index.row())) {
        case RowKind::tile: return {width, ToDoTilePainter::kHeight};
        case RowKind::emptyDay: return {width, kEmptyDayHeight};
        case RowKind::divider: return {width, kDividerHeight};
        case RowKind::emptyPast: return {width, kEmptyPastHeight};
    }
    return {width, 0};
}

bool ReminderListDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const ReminderListModel* list = listOf(index);
    if (mouse->button() != Qt::LeftButton || !list || list->kindAt(index.row()) != RowKind::tile) return false;
    // This refers into the model's tile cache, which a refill clears. A slot may refill at once,
    // so the tile must not be read after a signal has gone out.
    const ToDoTileData& tile = list->tileAt(index.row());
    const QRectF box = ToDoTilePainter(tile, option.font, option.direction).checkBoxArea(option.rect);
    if (box.contains(mouse->position()))
        emit checkChanged(index.row(), !tile.checked);
    else if (!tile.checked)
        emit tapped(index.row());
    return true;
}

}  // namespace note
