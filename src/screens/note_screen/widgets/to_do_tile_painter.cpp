/*
 * Draws a reminder card and tells where its check box takes taps. Both paths start from the same
 * inset card rectangle and place their parts by distance from the start side, so one set of sums
 * serves left-to-right and right-to-left rows. The painter is a light object meant for one use: it
 * holds a reference to the data and changes nothing in it.
 */
#include "to_do_tile_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"

namespace note {

namespace {

constexpr qreal kMargin = 6;
constexpr qreal kRadius = 12;
constexpr qreal kPadding = 12;
constexpr qreal kCheckSize = 22;
constexpr qreal kIconSize = 30;
const QColor kDeepPurple(0x67, 0x3A, 0xB7);
const QColor kLightGrey(0xBD, 0xBD, 0xBD);
const QColor kBorderGrey(0xE0, 0xE0, 0xE0);

// The rect mirrored for right-to-left rows: x counts from the start side.
QRectF fromStart(const QRectF& outer, qreal x, qreal y, qreal w, qreal h, Qt::LayoutDirection direction) {
    // With outer from 0 to 100, x 10 and w 20, the left edge is 10 in a left-to-right row and 100
    // - 10 - 20 = 70 in a right-to-left one.
    const qreal left = direction == Qt::RightToLeft ? outer.right() - x - w : outer.left() + x;
    return {left, outer.top() + y, w, h};
}

QFont sized(QFont font, int pixels, QFont::Weight weight = QFont::Normal) {
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace

// Only a reference to the data is kept, so the data must outlive the painter; a temporary passed
// here would dangle once the statement ends.
ToDoTilePainter::ToDoTilePainter(const ToDoTileData& data, const QFont& font, Qt::LayoutDirection direction)
    : data_(data), font_(font), direction_(direction) {}

// An empty result leaves the fallback to the caller: paint() takes deep purple for the border,
// light grey for the icon and near black for the title.
std::optional<QColor> ToDoTilePainter::colourOf(ToDoKind kind) {
    if (kind == ToDoKind::stock) return QColor(0xF4, 0x43, 0x36);
    return std::nullopt;
}

QString ToDoTilePainter::iconOf(ToDoKind kind) {
    switch (kind) {
        case ToDoKind::note: return QStringLiteral("sticky_note_2");
        case ToDoKind::stock: return QStringLiteral("warehouse");
        case ToDoKind::cheque: return QStringLiteral("money");
        case ToDoKind::ledger: return QStringLiteral("menu_book");
        case ToDoKind::bill: return QStringLiteral("receipt_long");
    }
    // Reached only by a value outside the listed kinds. With no default in the switch, compilers
    // can warn when a new kind lacks an icon.
    return {};
}

// A 360 by 84 tile gives a card of 348 by 78: 6 off each side, 3 off top and bottom.
QRectF ToDoTilePainter::card(const QRectF& rect) const { return rect.adjusted(kMargin, kMargin / 2, -kMargin, -kMargin / 2); }

QRectF ToDoTilePainter::checkBoxArea(const QRectF& rect) const {
    if (!data_.showCheckBox) return {};
    const QRectF inner = card(rect);
    // Larger than the drawn box so that it is easy to hit: 12 + 22 + 12 = 46 wide, over the full
    // height of the card.
    return fromStart(inner, 0, 0, kPadding * 2 + kCheckSize, inner.height(), direction_);
}

void ToDoTilePainter::paint(QPainter& painter, const QRectF& rect, bool hovered) const {
    const QRectF inner = card(rect);
    const std::optional<QColor> colour = colourOf(data_.kind);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    if (!data_.checked) {  // raised: a soft shadow under the card
        // Three faint copies, 3, 2 and 1 pixels lower, overlap most right below the card, so the
        // shadow fades outwards. The lowest reaches 3 pixels down, just what card() leaves free
        // under it; a larger offset would spill out of the tile.
        for (int i = 3; i >= 1; --i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, hovered ? 14 : 9));
            painter.drawRoundedRect(inner.translated(0, i), kRadius + i, kRadius + i);
        }
    }
    painter.setBrush(data_.checked ? QColor(0xFA, 0xFA, 0xFA) : QColor(Qt::white));
    painter.setPen(QPen(data_.checked ? kBorderGrey : colour.value_or(kDeepPurple), data_.checked ? 1 : 1.4));
    painter.drawRoundedRect(inner, kRadius, kRadius);

    // Where the text begins, counted from the start side: 12 without a check box, 12 + 22 + 12 =
    // 46 with one.
    qreal start = kPadding;
    if (data_.showCheckBox) {
        const QRectF box = fromStart(inner, kPadding, (inner.height() - kCheckSize) / 2, kCheckSize, kCheckSize, direction_);
        painter.setPen(QPen(data_.checked ? kDeepPurple : QColor(0x75, 0x75, 0x75), 2));
        painter.setBrush(data_.checked ? kDeepPurple : QColor(Qt::transparent));
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 3, 3);
        if (data_.checked) widgets::paintMaterialIcon(painter, box.adjusted(3, 3, -3, -3), QStringLiteral("check"), Qt::white);
        start += kCheckSize + kPadding;
    }
    const QRectF icon = fromStart(inner, inner.width() - kPadding - kIconSize, (inner.height() - kIconSize) / 2, kIconSize,
                                  kIconSize, direction_);
    widgets::paintMaterialIcon(painter, icon, iconOf(data_.kind),
                               data_.checked ? kBorderGrey : colour.value_or(kLightGrey));

    // On a 348 wide card with a check box this is 348 - 46 - 24 - 30 = 248, so the text ends at
    // 294, 12 before the icon at 306. The floor of 1 keeps the width positive on very narrow
    // tiles.
    const qreal textWidth = std::max<qreal>(inner.width() - start - kPadding * 2 - kIconSize, 1);
    widgets::TextBlock::Style style;
    style.direction = direction_;
    style.alignment = Qt::AlignLeading;
    style.maxLines = 1;
    style.font = sized(font_, 14, QFont::DemiBold);
    const widgets::TextBlock title(data_.title, style, textWidth);
    style.maxLines = 2;
    style.font = sized(font_, 11);
    const widgets::TextBlock subtitle(data_.subtitle, style, textWidth);
    // Title, a gap of 4 and subtitle are centred as one block, so a one-line subtitle moves the
    // title down.
    const qreal textHeight = title.height() + 4 + subtitle.height();
    const QRectF texts = fromStart(inner, start, (inner.height() - textHeight) / 2, textWidth, textHeight, direction_);
    const QColor titleColour = data_.checked ? QColor(0x9E, 0x9E, 0x9E) : colour.value_or(QColor(0x21, 0x21, 0x21));
    title.draw(painter, texts.topLeft(), titleColour);
    subtitle.draw(painter, texts.topLeft() + QPointF(0, title.height() + 4),
                  data_.checked ? QColor(0xBD, 0xBD, 0xBD) : QColor(0x61, 0x61, 0x61));
    painter.restore();
}

}  // namespace note
