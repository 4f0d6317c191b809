/*
 * Paints one operator tile straight from the list model's prepared data. The card is laid out from
 * its start side, left or right by the layout direction: marker strip, picture, then two lines of
 * text. Each line has a start part, name or type, and an end part, date or phone.
 */
#include "user_tile_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"
#include "operator_list_model.h"

namespace user {

namespace {

constexpr int kPicture = 70;
constexpr int kPadding = 12;
constexpr int kMarker = 6;

}  // namespace

// The width follows the room within 260 to 400: 500 gives 400, 320 gives 320, 200 gives 260. A
// rectangle with no width yet gives the full 400.
QSize UserTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // A narrow window gets a tile as wide as it has room for.
    const int room = option.rect.width() > 0 ? option.rect.width() : kWidth;
    return {std::min(kWidth, std::max(room, 260)), kHeight};
}

void UserTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const OperatorListModel*>(index.model());
    // The tile's data is not reachable through roles, so with another kind of model nothing is
    // painted.
    if (!model) return;
    const int row = index.row();
    const auto& tile = model->tileAt(row);
    const bool chosen = model->isChosen(row);
    const bool rtl = option.direction == Qt::RightToLeft;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half the spacing is taken from each side, so neighbouring cards end up 10 apart: a 400 by 96
    // cell holds a 390 by 86 card.
    const QRectF card = QRectF(option.rect).adjusted(kSpacing / 2.0, kSpacing / 2.0, -kSpacing / 2.0, -kSpacing / 2.0);
    const qreal radius = chosen ? 18 : 10;
    QPainterPath outline;
    outline.addRoundedRect(card, radius, radius);
    painter->fillPath(outline, Qt::white);
    painter->setPen(QPen(chosen ? widgets::kBrandColor : QColor(0, 0, 0, 40), chosen ? 2.5 : 1));
    painter->drawPath(outline);

    if (model->isSignedIn(row)) {
        painter->save();
        // The clip makes the bar follow the card's rounded corners; the inner save and restore
        // keep it from cutting what is drawn later.
        painter->setClipPath(outline);
        const QRectF marker = rtl ? QRectF(card.right() - kMarker, card.top(), kMarker, card.height())
                                  : QRectF(card.left(), card.top(), kMarker, card.height());
        painter->fillRect(marker, widgets::kBrandColor);
        painter->restore();
    }

    // The marker's width is left free even without a marker, so the picture stays put when the
    // sign-in changes. Left to right in a 400 wide cell at 0, the card starts at 5, the picture
    // spans 23 to 93 and the text 105 to 383.
    const qreal pictureX = rtl ? card.right() - kPadding - kMarker - kPicture : card.left() + kPadding + kMarker;
    const QRectF picture(pictureX, card.center().y() - kPicture / 2.0, kPicture, kPicture);
    if (!tile.picture.isNull()) {
        tile.picture.paintCover(*painter, picture, 10);
    } else {
        painter->fillPath([&] {
            QPainterPath circle;
            circle.addEllipse(picture);
            return circle;
        }(), QColor(0, 0, 0, 15));
        widgets::materialIcon(QStringLiteral("person"), QColor(0, 0, 0, 110))
            .paint(painter, picture.adjusted(14, 14, -14, -14).toRect());
    }

    const qreal textLeft = rtl ? card.left() + kPadding : picture.right() + kPadding;
    const qreal textRight = rtl ? picture.left() - kPadding : card.right() - kPadding;
    const QRectF text(textLeft, card.top() + kPadding, textRight - textLeft, card.height() - 2 * kPadding);
    // Left and right are already chosen for the direction here; AlignAbsolute stops Qt from
    // mirroring them a second time.
    const Qt::Alignment start = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    const Qt::Alignment end = (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute;

    QFont font = option.font;
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    const QRectF top(text.left(), text.top(), text.width(), text.height() / 2);
    const QRectF bottom(text.left(), text.center().y(), text.width(), text.height() / 2);
    // The name and the type in their own direction whatever the page's, at its start side.
    const auto startPart = [&](const QRectF& row, qreal share) {
        return rtl ? QRectF(row.right() - row.width() * share, row.top(), row.width() * share, row.height())
                   : QRectF(row.left(), row.top(), row.width() * share, row.height());
    };
    widgets::drawTextLine(*painter, startPart(top, 0.6), tile.name, font, QColor(0x26, 0x32, 0x38), option.direction,
                          start);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    // drawText uses the painter's own font and pen, while drawTextLine is handed its own, so both
    // must be set before the date.
    painter->setFont(font);
    painter->setPen(QColor(0, 0, 0, 140));
    painter->drawText(top, end | Qt::AlignVCenter, tile.date);
    widgets::drawTextLine(*painter, startPart(bottom, 0.5), tile.type, font, widgets::kBrandColor, option.direction,
                          start);
    painter->setPen(QColor(0, 0, 0, 160));
    painter->drawText(bottom, end | Qt::AlignVCenter, tile.phone);
    painter->restore();
}

}  // namespace user
