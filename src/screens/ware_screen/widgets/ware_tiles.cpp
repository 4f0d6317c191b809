/*
 * Paints wares straight onto a painter, as three styles of list tile and a price block that they
 * share. A tile gets its cell and a TileState, draws the card first, then the accent, pictures and
 * texts over it, stacking texts by the height drawLines gives back. WareTile and WareTileModern
 * work out their boxes for a right-to-left row and pass them through Sides just before drawing;
 * CatalogTile uses Sides only to align its texts. Cards of one plain colour and the modern shapes
 * come from caches, so whatever changes their look must be part of the key.
 */
#include "ware_tiles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextOption>
#include <cmath>

#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/persian_digits.h"
#include "common/shape/modern_shapes_painter.h"
#include "common/widgets/cached_look.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"
#include "ware_picture.h"

namespace ware {

namespace {

const QColor kBlueGrey{0x60, 0x7D, 0x8B};
const QColor kRed{0xE5, 0x39, 0x35};
const QColor kRedAccent{0xFF, 0x52, 0x52};
const QColor kTealAccent{0x64, 0xFF, 0xDA};
const QColor kBlue{0x21, 0x96, 0xF3};
constexpr int kBadgeHeight = 20;

// Sizes are in pixels because the boxes the text goes into are fixed in pixels too.
QFont sized(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

bool persian() { return app::AppLocalizations::current().language() == QLocale::Persian; }

// A name is the shop's own text: a Persian page shows its digits in Persian,
// an English one as they were typed.
QString nameText(const model::Ware& ware) {
    const QString name = QString::fromStdString(ware.wareName.value_or(""));
    return persian() ? common::toPersianDigits(name) : name;
}

// The tiles are worked out as they stand in a right-to-left row, with texts
// at absolute sides (a plain AlignRight would turn left on a right-to-left
// painter); `Sides` mirrors them for a left-to-right page.
constexpr Qt::Alignment kStartSide = Qt::AlignAbsolute | Qt::AlignRight;
constexpr Qt::Alignment kEndSide = Qt::AlignAbsolute | Qt::AlignLeft;

// In a left-to-right page each box is mirrored about the cell's middle and
// the start and end sides swap, so an English tile reads from the left.
struct Sides {
    QRect cell;
    bool rtl;

    // QRect::right() is the last pixel inside the box, so no correction is needed. In a cell from
    // 0 to 99, a box at 70 and 20 wide has right 89 and moves to 0 + 99 - 89 = 10, keeping its 10
    // px margin on the other side.
    QRect operator()(const QRect& box) const {
        return rtl ? box : QRect(cell.left() + cell.right() - box.right(), box.top(), box.width(), box.height());
    }
    // QRectF::right() is left plus width, one more than a QRect's, hence the + 1. The same box at
    // 70, 20 wide, has right 90 and lands on 0 + 99 + 1 - 90 = 10, just as the whole-pixel version
    // does.
    QRectF operator()(const QRectF& box) const {
        return rtl ? box : QRectF(cell.left() + cell.right() + 1 - box.right(), box.top(), box.width(), box.height());
    }
    Qt::Alignment start() const { return rtl ? kStartSide : kEndSide; }
    Qt::Alignment end() const { return rtl ? kEndSide : kStartSide; }
};

// A Persian page is laid out from the right even if the painter was not given that direction.
// PriceHolder::paint makes the same test, and the two must agree or the price would stand on the
// wrong side of its tile.
Sides sidesOf(const QPainter& painter, const QRect& cell) {
    return {cell, painter.layoutDirection() == Qt::RightToLeft || persian()};
}

// Text in the rect, wrapped to at most `lines` lines and cut with an
// ellipsis; read in its own direction whatever the page's, so a Persian name
// on an English page reads right to left and is cut at its own end. The
// height it takes.
int drawLines(QPainter& painter, const QRect& rect, const QString& text, const QFont& font, const QColor& color,
              int lines, Qt::Alignment align = kStartSide) {
    // An empty text takes no height, so what is stacked below it moves up.
    if (text.isEmpty()) return 0;
    // Only the rect's top left corner and width are used, which is why callers can pass a height
    // of 0 and learn the real one from the result. That is rounded up, so the next text never
    // starts inside this one.
    const widgets::TextBlock block(
        text, {.font = font, .maxLines = lines, .direction = painter.layoutDirection(), .alignment = align}, rect.width());
    block.draw(painter, rect.topLeft(), color);
    return int(std::ceil(block.height()));
}

void badge(QPainter& painter, const QRect& rect, const QColor& fill) {
    QPainterPath path;
    path.addRoundedRect(rect, 5, 5);
    painter.fillPath(path, fill);
}

void drawWareCard(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill, const QPen& border,
                  const QColor& shadow) {
    // The widest ring is drawn first and is the faintest, so the overlap darkens towards the card.
    // Each grows by i on every side and sits 2 px lower: the ring for i = 3 reaches 3 px out at
    // the sides, 1 above and 5 below, at a quarter of the shadow's alpha.
    for (int i = 3; i >= 1; --i) {  // a soft shadow in three rings
        QPainterPath ring;
        ring.addRoundedRect(rect.adjusted(-i, -i + 2, i, i + 2), radius + i, radius + i);
        painter.fillPath(ring, withAlpha(shadow, shadow.alphaF() / (i + 1)));
    }
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, fill);
    if (border.style() != Qt::NoPen) {
        painter.setPen(border);
        painter.drawPath(path);
    }
}

// A list repaints every tile it shows for each key typed or sort chosen, and
// the card's four antialiased rounded fills took a quarter of a tile's paint:
// so each look is drawn once into a picture and copied after. A gradient
// gets it drawn.
void card(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill, const QPen& border,
          const QColor& shadow) {
    // The key below names the fill by its single colour, which could not tell one gradient from
    // another.
    if (fill.style() != Qt::SolidPattern) return drawWareCard(painter, rect, radius, fill, border, shadow);
    // The key must hold everything drawWareCard draws by, apart from the rect, which is handed
    // over separately. A new setting left out of it would give one card the cached look of
    // another.
    const QString look = QStringLiteral("ware-card %1 %2 %3 %4")
                             .arg(radius)
                             .arg(fill.color().rgba(), 0, 16)
                             .arg(border.style() == Qt::NoPen
                                      ? QStringLiteral("-")
                                      : QStringLiteral("%1/%2").arg(border.color().rgba(), 0, 16).arg(border.widthF()))
                             .arg(shadow.rgba(), 0, 16);
    // The shadow reaches furthest below the card, 3 + 2 = 5 px, so 8 leaves some room. Wider rings
    // or a larger offset need a larger pad, or the picture would cut them off.
    constexpr int kPad = 8;  // the shadow's rings and the border's half width
    widgets::paintCachedLook(painter, rect, kPad, look, [&](QPainter& onto, const QRectF& at) {
        drawWareCard(onto, at, radius, fill, border, shadow);
    });
}

// The blobs of the modern tile, clipped to its rounded card: the same for
// every row of one size and colour, so drawn once into a cached picture
// rather than filling clipped, smoothed paths for each row painted.
QPixmap modernShapes(const QSize& size, const QColor& accent, qreal pixelRatio) {
    const QString key = QStringLiteral("ware-modern-shapes-%1x%2-%3-%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(accent.rgba())
                            .arg(pixelRatio);
    QPixmap layer;
    if (QPixmapCache::find(key, &layer)) return layer;
    // The image has real device pixels while the painter goes on counting in logical ones: a
    // 300x110 tile at a ratio of 2 gets 600x220 pixels and is still drawn as 300x110. The ratio is
    // part of the key, so screens of different density don't share a picture.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is moved into the pixmap; an image
        // must not be given away while it is being painted on.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(QPointF(0, 0), QSizeF(size));
        QPainterPath clip;
        clip.addRoundedRect(area, 8, 8);
        painter.setClipPath(clip);
        widgets::ModernShapesPainter(accent).paint(painter, area);
    }
    layer = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, layer);
    return layer;
}

}  // namespace

PriceHolder::PriceHolder(const model::Ware& ware, QString currency, QWidget* parent)
    : QWidget(parent), ware_(ware), currency_(std::move(currency)) {
    // The height is fixed at the size hint, which depends on whether the ware shows a discount;
    // only the width gives way to the layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString PriceHolder::discountText(const model::Ware& ware) {
    return app::shownDigits(common::DoubleFormatting::withoutTrailingZeros(ware.discount.value_or(0))) + "%";
}
QString PriceHolder::finalPriceText(const model::Ware& ware) {
    return app::shownDigits(common::addSeparator(ware.saleConverted().toDouble()));
}
QString PriceHolder::struckPriceText(const model::Ware& ware) {
    return app::shownDigits(common::addSeparator(ware.selectedSale().toDouble()));
}

// Must match what paint takes up, since tiles reserve this much before they draw: 26 for the price
// row alone, or 24 + 26 = 50 with the discount row above it.
int PriceHolder::height(const model::Ware& ware) { return (showsDiscount(ware) ? kBadgeHeight + 4 : 0) + kBadgeHeight + 6; }

QSize PriceHolder::sizeHint() const { return {140, height(ware_)}; }

void PriceHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), ware_, currency_);
}

// Draws the discount row, if there is one, and the price row under it, and gives back the height
// used. Horizontal positions are counted from the start edge and turned into real ones by place.
int PriceHolder::paint(QPainter& painter, const QRect& rect, const model::Ware& ware, const QString& currency) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft || persian();
    int y = rect.top();
    // The + 1 is there because QRect::right() is the last pixel inside. In a rect from 0 to 139, a
    // box 30 wide at x = 0 starts at 139 - 0 - 30 + 1 = 110 from the right, or at 0 from the left.
    const auto place = [&](int x, int width) {  // from the start edge
        return rtl ? rect.right() - x - width + 1 : rect.left() + x;
    };
    if (showsDiscount(ware)) {
        const QString discount = discountText(ware);
        // Measured in the same 9 px font the text is drawn with below; the 10 is the padding, 5 on
        // each side.
        const int badgeWidth = QFontMetrics(sized(9)).horizontalAdvance(discount) + 10;
        const QRect discountBadge(place(0, badgeWidth), y + 2, badgeWidth, kBadgeHeight - 4);
        badge(painter, discountBadge, kRed);
        painter.setFont(sized(9));
        painter.setPen(Qt::white);
        painter.drawText(discountBadge, Qt::AlignCenter, discount);
        QFont struck = sized(13);
        struck.setStrikeOut(true);
        painter.setFont(struck);
        painter.setPen(kBlueGrey);
        const int x = badgeWidth + 6;
        painter.drawText(QRect(place(x, rect.width() - x), y, rect.width() - x, kBadgeHeight),
                         Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         struckPriceText(ware));
        y += kBadgeHeight + 4;
    }
    const QString price = finalPriceText(ware);
    const QFont symbolFont = sized(8);
    const int symbolWidth = QFontMetrics(symbolFont).horizontalAdvance(currency) + 2;
    // What is left for the price badge once the currency and a gap of 5 are set aside, and never
    // under 30: a width of 105 with a symbol width of 20 leaves 80.
    const int room = std::max(30, rect.width() - symbolWidth - 5);
    // The price starts at 16 px and shrinks a pixel at a time until it fits the room with its 12
    // of padding, but not below 9.
    int pixels = 16;
    while (pixels > 9 && QFontMetrics(sized(pixels, QFont::DemiBold)).horizontalAdvance(price) + 12 > room) --pixels;
    // At the smallest size the price may still be too wide, so the badge is held to the room and
    // the currency keeps its place beside it.
    const int badgeWidth = std::min(room, QFontMetrics(sized(pixels, QFont::DemiBold)).horizontalAdvance(price) + 12);
    const QRect priceBadge(place(0, badgeWidth), y, badgeWidth, kBadgeHeight + 4);
    badge(painter, priceBadge, Qt::black);
    painter.setFont(sized(pixels, QFont::DemiBold));
    painter.setPen(Qt::white);
    painter.drawText(priceBadge, Qt::AlignCenter, price);
    painter.setFont(symbolFont);
    painter.setPen(kBlueGrey);
    painter.drawText(QRect(place(badgeWidth + 5, symbolWidth), y, symbolWidth, kBadgeHeight + 4), Qt::AlignCenter,
                     currency);
    painter.restore();
    return y + kBadgeHeight + 6 - rect.top();
}

QString WareTile::quantityText(const model::Ware& ware) {
    double quantity = ware.quantity ? ware.quantity->toDouble() : 0;
    // A whole quantity is written with one decimal and other ones are rounded to two: 5 gives 5.0
    // and 2.346 gives 2.35. A ware without a quantity counts as 0.
    QString number = QString::number(quantity, 'f', quantity == std::floor(quantity) ? 1 : 2);
    if (number.contains(QLatin1Char('.')) && !number.endsWith(QLatin1String(".0")))
        while (number.endsWith(QLatin1Char('0'))) number.chop(1);
    return app::shownDigits(number) + QStringLiteral("  ") + app::unitTranslate(QString::fromStdString(ware.unit.value_or("")));
}

QString WareTile::discountText(const model::Ware& ware) {
    // The Persian row puts the sign first; an English one reads "5%" as
    // English writes it.
    const QString number = app::shownDigits(common::DoubleFormatting::withoutTrailingZeros(ware.discount.value_or(0)));
    return persian() ? QLatin1Char('%') + number : number + QLatin1Char('%');
}

void WareTile::paint(QPainter& painter, const QRect& cell, const TileState& s) {
    const model::Ware& ware = *s.ware;
    const Sides m = sidesOf(painter, cell);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A selected tile stands 20 px in from the start edge and runs out to the end edge, so it
    // looks pushed out of the row; the others keep an even margin of 8. What follows is placed
    // from this frame and moves with it.
    const QRect frame = s.selected ? cell.adjusted(0, 0, -20, -3) : cell.adjusted(8, 2, -8, -2);
    card(painter, m(frame), 5, s.highlighted ? QColor(255, 255, 255, 217) : QColor(Qt::white),
         QPen(s.selected ? kBlue : QColor(0xBD, 0xBD, 0xBD), 1), QColor(0, 0, 0, 20));
    // The coloured band behind the row's start.
    QPainterPath clip;
    // The band is a plain rectangle, so it is clipped to the card's rounded outline to keep its
    // corners from sticking out.
    clip.addRoundedRect(m(frame), 5, 5);
    painter.setClipPath(clip);
    QRect band(frame.right() - 6, frame.top(), 6, frame.height());
    painter.fillRect(m(band), s.selected ? kTealAccent : s.accent);
    painter.setClipping(false);

    const QColor text = s.selected ? kBlue : QColor(Qt::black);
    const QColor soft = s.selected ? kBlue : QColor(0, 0, 0, 138);
    const QRect inner = frame.adjusted(10, 6, -14, -6);
    // Leading: the box icon over the number.
    const QRect leading(inner.right() - 30, inner.top() + 6, 30, inner.height() - 12);
    widgets::paintMaterialIcon(painter, m(QRect(leading.left() + 5, leading.top(), 20, 20)), QStringLiteral("inventory_2"),
                               s.selected ? kBlue : s.accent);
    painter.setFont(sized(12));
    painter.setPen(s.selected ? kBlue : QColor(0, 0, 0, 97));
    painter.drawText(m(QRect(leading.left(), leading.top() + 22, 30, 18)), Qt::AlignCenter, s.number);

    const bool trailing = cell.width() >= kTrailingWidth;
    const int trailingWidth = trailing ? 130 : 0;
    // The name gets what the side columns leave: 38 is the icon's 30 and a gap of 8. An inner
    // width of 360 leaves 322, or 192 when the 130 px column of quantity and price is shown. Cells
    // narrower than kTrailingWidth drop that column so the name stays readable.
    const QRect middle(inner.left() + trailingWidth, inner.top(), inner.width() - 38 - trailingWidth, inner.height());
    const int used = drawLines(painter, m(QRect(middle.left(), middle.top(), middle.width(), 40)),
                               QString::fromStdString(ware.wareName.value_or("")), sized(15), text, 2, m.start());
    // Placed by the height the name really took, so the category moves up under a name of one
    // line.
    drawLines(painter, m(QRect(middle.left(), middle.top() + used + 2, middle.width(), 18)),
              QString::fromStdString(ware.category.value_or("")), sized(12), soft, 1, m.start());
    if (trailing) {
        const QRect end(inner.left(), inner.top(), trailingWidth, inner.height());
        const QString quantityLabel = app::AppLocalizations::current().quantityLabel();
        painter.setFont(sized(12));
        painter.setPen(soft);
        painter.drawText(m(QRect(end.left(), end.top() + 4, end.width(), 20)), m.end() | Qt::AlignVCenter,
                         quantityLabel + quantityText(ware));
        const QString priceLabel = app::AppLocalizations::current().saleLabel();
        QString line = priceLabel + QLatin1Char(' ') + PriceHolder::finalPriceText(ware);
        painter.setFont(sized(14));
        painter.setPen(s.selected ? kBlue : QColor(Qt::black));
        const QRect priceRow(end.left(), end.top() + 30, end.width(), 22);
        painter.drawText(m(priceRow), m.end() | Qt::AlignVCenter, line);
        if (PriceHolder::showsDiscount(ware)) {
            const QString discount = discountText(ware);
            const int width = QFontMetrics(sized(8)).horizontalAdvance(discount) + 8;
            const int lineWidth = QFontMetrics(sized(14)).horizontalAdvance(line);
            const QRect red = m(QRect(end.left() + lineWidth + 4, priceRow.top() + 4, width, 14));
            badge(painter, red, kRed);
            painter.setFont(sized(8));
            painter.setPen(Qt::white);
            painter.drawText(red, Qt::AlignCenter, discount);
        }
    }
    painter.restore();
}

void CatalogTile::paint(QPainter& painter, const QRect& cell, const TileState& s) {
    const model::Ware& ware = *s.ware;
    const Sides m = sidesOf(painter, cell);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame = cell.adjusted(8, 8, -8, -8);
    // A gradient fill makes card draw this tile's ground directly each time, not from the cached
    // look.
    QLinearGradient fill(frame.topLeft(), frame.bottomRight());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(0xEE, 0xEE, 0xEE));
    card(painter, frame, 5, fill, s.selected ? QPen(kRedAccent, 2) : QPen(Qt::NoPen),
         s.selected ? withAlpha(kRedAccent, 0.5) : QColor(0, 0, 0, 40));
    QPainterPath clip;
    clip.addRoundedRect(frame, 5, 5);
    painter.setClipPath(clip);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 6), s.selected ? kRedAccent : s.accent);
    painter.setClipping(false);
    // A square as wide as the card allows, so its height follows from the cell's width and the
    // texts start below it.
    const QRect picture(frame.left() + 6, frame.top() + 10, frame.width() - 12, frame.width() - 12);
    WarePicture::paint(painter, picture, ware.imagePath, 4);
    QRect text(frame.left() + 8, picture.bottom() + 8, frame.width() - 16, 0);
    int y = text.top();
    y += drawLines(painter, QRect(text.left(), y, text.width(), 0),
                   nameText(ware), sized(13), Qt::black, 2, m.start());
    y += 4;
    y += drawLines(painter, QRect(text.left(), y, text.width(), 0), QString::fromStdString(ware.description.value_or("")),
                   sized(10), kBlueGrey, 2, m.start());
    y += 6;
    // The price block follows the texts but is kept inside the card, at least 4 px above its
    // bottom. With the bottom at 300 and a block 50 high, it starts at 246 at the latest, however
    // long the texts are.
    PriceHolder::paint(painter, QRect(text.left(), std::min(y, frame.bottom() - PriceHolder::height(ware) - 4),
                                      text.width(), PriceHolder::height(ware)),
                       ware, s.currency);
    painter.restore();
}

// Tied to the sizes in paint, which picks its compact ones by the same limit. Of 104 px, the
// margins leave 104 - 8 - 20 = 76, where picture and group take 67; of 118 they leave 86, where
// these take 77. The stock line and a discounted price take 22 + 50 = 72 in both. Larger contents
// need a larger height here.
int WareTileModern::height(int width) { return width < kCompactBelow ? 104 : 118; }

QString WareTileModern::stockText(const model::Ware& ware) {
    return app::shownDigits(
        common::DoubleFormatting::withoutTrailingZeros(ware.quantity ? ware.quantity->toDouble() : 0));
}

void WareTileModern::paint(QPainter& painter, const QRect& cell, const TileState& s) {
    const model::Ware& ware = *s.ware;
    const bool compact = cell.width() < kCompactBelow;
    const bool narrow = cell.width() < kVeryNarrowBelow;
    const Sides m = sidesOf(painter, cell);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame = s.selected ? cell.adjusted(0, 0, -20, -3) : cell.adjusted(8, 4, -8, -4);
    const QRect shown = m(frame);
    if (s.selected) {
        QLinearGradient fill(shown.topLeft(), shown.bottomRight());
        fill.setColorAt(0, withAlpha(s.accent, 0.15));
        fill.setColorAt(0.5, withAlpha(s.accent, 0.05));
        fill.setColorAt(1, Qt::white);
        card(painter, shown, 8, fill, QPen(withAlpha(s.accent, 0.3), 2), withAlpha(s.accent, 0.3));
    } else {
        card(painter, shown, 8, s.highlighted ? QColor(0xB2, 0xDF, 0xDB, 166) : QColor(Qt::white), Qt::NoPen,
             QColor(0, 0, 0, 20));
    }
    // Drawn over the card and before the texts, so the shapes stay in the background. Mirroring
    // keeps a box's size, so frame.size() fits the mirrored card as well.
    painter.drawPixmap(shown.topLeft(), modernShapes(frame.size(), s.accent, painter.device()->devicePixelRatioF()));
    if (s.selected) {
        QPainterPath clip;
        clip.addRoundedRect(shown, 8, 8);
        painter.setClipPath(clip);
        // The gradient runs straight down, so only the y of its ends matters and the frame's
        // corners serve without being mirrored.
        QLinearGradient strip(frame.topLeft(), frame.bottomLeft());
        strip.setColorAt(0, s.accent);
        strip.setColorAt(1, withAlpha(s.accent, 0.4));
        painter.fillRect(m(QRect(frame.left(), frame.top(), 5, frame.height())), strip);
        painter.setClipping(false);
    }

    const QRect inner = frame.adjusted(compact ? 10 : 12, compact ? 10 : 12, -(compact ? 10 : 12), -(compact ? 10 : 12));
    // The edge up to which the texts may reach. It moves inwards once the picture column is
    // placed; in a very narrow cell, which has no picture, it stays at the inner edge.
    int right = inner.right();
    const QColor soft = s.selected ? withAlpha(s.accent, 0.8) : QColor(0, 0, 0, 138);
    if (!narrow) {
        const int column = compact ? 55 : 70;
        const int side = compact ? 50 : 60;
        // The picture is centred in its column: 60 in a column of 70 leaves 5 on each side.
        const QRect picture(right - column + (column - side) / 2, inner.top(), side, side);
        WarePicture::paint(painter, m(picture), ware.imagePath, 8);
        QFont group = sized(compact ? 8 : 9, s.selected ? QFont::DemiBold : QFont::Normal);
        painter.setFont(group);
        painter.setPen(soft);
        widgets::drawTextLine(painter, m(QRect(right - column, picture.bottom() + 4, column, 14)),
                              QString::fromStdString(ware.category.value_or("")), group, soft, painter.layoutDirection(),
                              Qt::AlignHCenter);
        right -= column + (compact ? 8 : 12);
    }
    // A very narrow cell also drops the stock and price column, leaving the full inner width to
    // the name and description.
    const int endColumn = narrow ? 0 : (compact ? 85 : 105);
    // The + 1 is there because right is the last pixel inside. With an inner box from 0 to 299 at
    // full size, the picture column moves right to 299 - 82 = 217, the texts start at 105 + 8 =
    // 113, and the width is 217 - 113 + 1 = 105.
    const QRect middle(inner.left() + endColumn + (narrow ? 0 : 8), inner.top(),
                       right - inner.left() - endColumn - (narrow ? 0 : 8) + 1, inner.height());
    int y = middle.top();
    y += drawLines(painter, m(QRect(middle.left(), y, middle.width(), 0)), QString::fromStdString(ware.wareName.value_or("")),
                   sized(compact ? 13 : 15, QFont::DemiBold), s.selected ? withAlpha(s.accent, 0.9) : QColor(0, 0, 0, 222),
                   2, m.start());
    // The description hangs 4 px below the name's real height, so a short name leaves it more
    // room.
    if (ware.description && !ware.description->empty())
        drawLines(painter, m(QRect(middle.left(), y + 4, middle.width(), 0)), QString::fromStdString(*ware.description),
                  sized(compact ? 10 : 11), s.selected ? withAlpha(s.accent, 0.7) : QColor(0, 0, 0, 138), 3, m.start());
    if (!narrow) {
        const QRect end(inner.left(), inner.top(), endColumn, inner.height());
        const QString stock = app::AppLocalizations::current().stockLabel() + stockText(ware);
        const QFont stockFont = sized(compact ? 10 : 11);
        painter.setFont(stockFont);
        painter.setPen(s.selected ? s.accent : QColor(0x42, 0x42, 0x42));
        // On the same side as the price holder under it: the painter's start.
        painter.drawText(m(QRect(end.left(), end.top(), end.width(), 18)), Qt::AlignLeading | Qt::AlignVCenter,
                         QFontMetrics(stockFont).elidedText(stock, Qt::ElideRight, end.width()));
        // Only the column's box is mirrored here; PriceHolder then places its badges from the
        // start edge of that box by itself.
        PriceHolder::paint(painter, m(QRect(end.left(), end.top() + 22, end.width(), PriceHolder::height(ware))), ware,
                           s.currency);
    }
    if (s.selected) {
        // The check mark sits in the start corner, where the picture is too, so it is drawn last
        // to lie on top.
        const QRectF check = m(QRectF(frame.right() - 8 - 18, frame.top() + 8, 18, 18));
        painter.setBrush(s.accent);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(check);
        widgets::paintMaterialIcon(painter, check.adjusted(3, 3, -3, -3), QStringLiteral("check"), Qt::white);
    }
    painter.restore();
}

}  // namespace ware
