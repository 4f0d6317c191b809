/*
 * Draws one row of a sortable list by hand: a rounded card, an optional drag handle, then the text
 * in the room that is left. What kind of row it is, whether it can be dragged and its group come
 * from the model's roles. The same heading role sets the row's height in sizeHint and its look in
 * paint, so the two must keep reading the same one.
 */
#include "sort_row_delegate.h"

#include <QPainter>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"
#include "screens/ware_screen/sort_ware_model.h"

namespace ware {

namespace {

constexpr int kPadding = 12;
constexpr int kHandle = 22;

}  // namespace

QSize SortRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool heading = index.data(SortWareModel::kIsHeading).toBool();
    return {0, heading ? kHeadingHeight : kRowHeight};  // as wide as the list
}

void SortRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The view paints its rows with one painter, so the direction, pen and brush set here must be
    // put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool heading = index.data(SortWareModel::kIsHeading).toBool();
    const bool draggable = index.data(SortWareModel::kDraggable).toBool();
    const bool rtl = option.direction == Qt::RightToLeft;
    painter->setLayoutDirection(option.direction);
    QRectF card = QRectF(option.rect).adjusted(6, 3, -6, -3);
    painter->setPen(Qt::NoPen);
    painter->setBrush(heading ? QColor(0xE3, 0xEA, 0xF2) : QColor(Qt::white));
    painter->drawRoundedRect(card, 10, 10);
    // The chosen row, the one carried or moved from the keyboard, is ringed.
    const bool chosen = option.state.testFlag(QStyle::State_Selected);
    // Ware cards are white and need an outline to show their edge; a heading has its own fill and
    // gets one only when chosen.
    if (!heading || chosen) {
        painter->setPen(chosen ? QPen(widgets::kBrandColor, 1.5) : QPen(QColor(0xCF, 0xD8, 0xDC), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(card, 10, 10);
    }

    // The text box shrinks as things are placed in it. In a left-to-right row 300 wide the card
    // spans 6 to 294 and the text 18 to 282; a handle takes 260 to 282, which leaves the text 18
    // to 252.
    QRectF text = card.adjusted(kPadding, 0, -kPadding, 0);
    if (draggable) {
        const QRectF handle(rtl ? text.left() : text.right() - kHandle, card.center().y() - kHandle / 2.0, kHandle, kHandle);
        widgets::paintMaterialIcon(*painter, handle, QStringLiteral("drag_handle"), QColor(0x78, 0x90, 0x9C));
        (rtl ? text.setLeft(handle.right() + 8) : text.setRight(handle.left() - 8));
    }
    // Names and groups read in their own direction whatever the page's, at its start side.
    const Qt::Alignment start = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    QFont font = option.font;
    font.setPixelSize(heading ? 14 : 13);
    font.setWeight(heading ? QFont::DemiBold : QFont::Normal);
    const QColor colour = heading ? widgets::kBrandColor : QColor(0x26, 0x32, 0x38);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (heading) {
        widgets::drawTextLine(*painter, text, name, font, colour, option.direction, start);
    } else {
        QFont small = font;
        small.setPixelSize(10);
        const QString group = index.data(SortWareModel::kGroupRole).toString();
        // The group may take at most a third of the text's width, so that a long one can't crowd
        // out the name. With 300 to share, a group measuring 60 gets 64, and one measuring 150 is
        // held to 100.
        const int groupWidth = std::min(QFontMetrics(small).horizontalAdvance(group) + 4, int(text.width() / 3));
        QRectF nameBox = text;
        (rtl ? nameBox.setLeft(text.left() + groupWidth + 8) : nameBox.setRight(text.right() - groupWidth - 8));
        const qreal nameWidth = widgets::drawTextLine(*painter, nameBox, name, font, colour, option.direction, start);
        // The group follows the name's drawn width, not the far edge of its box: a name 90 wide
        // puts the group 98 in from the start side.
        QRectF rest = text;
        (rtl ? rest.setRight(text.right() - nameWidth - 8) : rest.setLeft(text.left() + nameWidth + 8));
        widgets::drawTextLine(*painter, rest, group, small, QColor(0x78, 0x90, 0x9C), option.direction, start);
    }
    painter->restore();
}

}  // namespace ware
