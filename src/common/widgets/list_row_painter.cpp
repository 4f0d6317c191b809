/*
 * Lays out and draws one list row: an icon column, the title over the subtitle, and a trailing
 * column. layout() does all the measuring for both heightForWidth() and paint(), so the two agree
 * on the height. Positions are worked out left to right and mirrored only when drawn. When paint()
 * is given too little height, it lays the row out again with one-line texts.
 */
#include "list_row_painter.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "icon_tint.h"
#include "text_block.h"

namespace widgets {
namespace {

constexpr int kPaddingX = 12;
constexpr int kPainterPaddingY = 8;
constexpr int kPainterGap = 12;
constexpr int kLeadingWidth = 44;
constexpr int kIconSize = 20;
constexpr int kLineGap = 2;
constexpr int kMinHeight = 56;

const QColor kTitleColor(0x1F, 0x2A, 0x37);
const QColor kSubtitleColor(0x6B, 0x72, 0x80);
const QColor kMutedColor(0x8A, 0x94, 0xA6);
const QColor kSecondLineColor(0x37, 0x41, 0x51);
const QColor kSelectedColor(0x1E, 0x88, 0xE5);

// Three tenths of the row, kept within 96 and 170: a row of 300 gets 96 instead of 90, one of 400
// gets 120, one of 600 gets 170.
int trailingWidth(int rowWidth) { return std::clamp(rowWidth * 3 / 10, 96, 170); }

QFont sized(const QFont& base, int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Turns a left-to-right position around in a right-to-left row: the icon column at x 12, 44 wide,
// moves to 304 in a row of 360.
QRectF mirrored(const QRectF& logical, int width, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return logical;
    return {width - logical.x() - logical.width(), logical.y(), logical.width(), logical.height()};
}

void drawIcon(QPainter& painter, const QIcon& icon, const QRect& rect, const QColor& tint) {
    if (tint.isValid())
        painter.drawPixmap(rect, tintedPixmap(icon, rect.size(), painter.device()->devicePixelRatioF(), tint));
    else
        icon.paint(&painter, rect);
}

}  // namespace

// The texts are optional since each is built only once its style and width are known. Title and
// subtitle are set by every layout; the others must be checked, or guarded by their column's flag,
// before use.
struct ListRowPainter::Layout {
    RowColumns columns;
    int height = 0;
    QRectF leading, middle, trailing;  // left to right; mirrored when painted right to left
    std::optional<TextBlock> title, subtitle, caption, trailingLine, secondLine;
};

ListRowPainter::ListRowPainter(const ListRow& row, const ListRowOptions& options, const QFont& baseFont,
                               Qt::LayoutDirection direction)
    : row_(row), options_(options), baseFont_(baseFont), direction_(direction) {}

// start and end close in as the outer columns take their room, and the middle gets what is left.
// In a row of 360 with both columns, start becomes 68 and end 228, which leaves 160 for the title.
ListRowPainter::Layout ListRowPainter::layout(int width, bool oneLineTexts) const {
    Layout l;
    l.columns = rowColumns(width, row_, options_);
    qreal start = kPaddingX;
    qreal end = width - kPaddingX;
    // AlignAbsolute names a physical side, so a left-to-right phone number in a right-to-left row
    // is asked to keep to the same side as the line above it.
    const Qt::Alignment endSide =
        Qt::AlignAbsolute | (direction_ == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight);

    TextBlock::Style style;
    style.direction = direction_;
    qreal leadingHeight = 0;
    if (l.columns.leading) {
        l.leading = QRectF(start, 0, kLeadingWidth, 0);
        start += kLeadingWidth + kPainterGap;
        // The icon's height counts whenever the column is shown, even for a null icon, so captions
        // stay level between such rows.
        leadingHeight = kIconSize;
        if (!row_.caption.isEmpty()) {
            style.font = sized(baseFont_, 10);
            style.maxLines = 1;
            style.alignment = Qt::AlignHCenter;
            l.caption.emplace(row_.caption, style, kLeadingWidth);
            leadingHeight += kLineGap + l.caption->height();
        }
    }
    qreal trailingHeight = 0;
    if (l.columns.trailing) {
        const int columnWidth = trailingWidth(width);
        l.trailing = QRectF(end - columnWidth, 0, columnWidth, 0);
        end -= columnWidth + kPainterGap;
        style.font = sized(baseFont_, 11);
        style.maxLines = 1;
        style.alignment = endSide;
        // Trimming removes the blank that join leaves when the label or the value is empty.
        const QString line = QStringList{row_.trailingLabel, row_.trailingValue}.join(u' ').trimmed();
        l.trailingLine.emplace(line, style, columnWidth);
        trailingHeight = l.trailingLine->height();
        if (!row_.trailingSecondLine.isEmpty()) {
            // A copy, so that the number's direction and font do not leak into the title and
            // subtitle, which go on using style.
            TextBlock::Style second = style;
            second.maxLines = 2;
            second.direction = options_.secondLineLeftToRight ? Qt::LeftToRight : direction_;
            second.font = sized(baseFont_, 12, QFont::Medium);
            second.font.setPixelSize(fittingPixelSize(row_.trailingSecondLine, second, columnWidth, 12, 9));
            l.secondLine.emplace(row_.trailingSecondLine, second, columnWidth);
            trailingHeight += kLineGap + l.secondLine->height();
        }
    }
    // In a very narrow row end can fall below start; the floor of 1 keeps a negative width from
    // the text blocks.
    const qreal middleWidth = std::max<qreal>(end - start, 1);
    l.middle = QRectF(start, 0, middleWidth, 0);
    style.alignment = Qt::AlignLeading;
    style.font = sized(baseFont_, 14, QFont::DemiBold);
    style.maxLines = oneLineTexts ? 1 : 2;
    l.title.emplace(row_.title, style, middleWidth);
    style.font = sized(baseFont_, 12);
    style.maxLines = oneLineTexts ? 1 : 0;
    l.subtitle.emplace(row_.subtitle, style, middleWidth);
    const qreal middleHeight = l.title->height() + kLineGap + l.subtitle->height();

    const qreal content = std::max({middleHeight, leadingHeight, trailingHeight});
    // Rounded up so that no fraction of a line is lost: content of 47.2 gives 48 + 16 = 64, while
    // content of 30 gives 46 and is raised to 56.
    l.height = std::max(kMinHeight, static_cast<int>(std::ceil(content)) + 2 * kPainterPaddingY);
    // Each column is centred by itself, so a short one sits in the middle beside a tall one: 20
    // high in a row of 56 starts at 18. Until this point the columns have no top or height.
    const auto centre = [&](QRectF& column, qreal columnHeight) {
        column.setTop((l.height - columnHeight) / 2);
        column.setHeight(columnHeight);
    };
    centre(l.leading, leadingHeight);
    centre(l.middle, middleHeight);
    centre(l.trailing, trailingHeight);
    return l;
}

// Measures with the full texts; the one-line form is left to paint(), which alone knows the height
// really given.
int ListRowPainter::heightForWidth(int width) const { return layout(width, false).height; }

void ListRowPainter::paint(QPainter& painter, const QRect& rect) const {
    Layout l = layout(rect.width(), false);
    // Happens when the view gives every row one height and this row's texts wrap to more lines
    // than that allows.
    if (l.height > rect.height()) l = layout(rect.width(), true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Cuts off what is still too tall after the second layout, within any clip the caller has set.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    if (row_.selected) {
        painter.setPen(Qt::NoPen);
        QColor wash = kSelectedColor;
        wash.setAlpha(26);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(2, 1, rect.width() - 4, rect.height() - 2), 10, 10);
    }
    const int width = rect.width();
    // Selection recolours the caption and the trailing line; title, subtitle and second line keep
    // their colours.
    const QColor muted = row_.selected ? kSelectedColor : kMutedColor;

    const QRectF middle = mirrored(l.middle, width, direction_);
    l.title->draw(painter, middle.topLeft(), kTitleColor);
    // The offset repeats the sum behind middleHeight in layout(), so a changed gap has to change
    // in both places.
    l.subtitle->draw(painter, middle.topLeft() + QPointF(0, l.title->height() + kLineGap), kSubtitleColor);

    if (l.columns.leading) {
        const QRectF leading = mirrored(l.leading, width, direction_);
        // Centres the icon across its column: a column from 12 to 56 has its centre at 34, so the
        // icon starts at 24.
        const QRect icon(static_cast<int>(leading.center().x() - kIconSize / 2.0), static_cast<int>(leading.top()),
                         kIconSize, kIconSize);
        if (!row_.icon.isNull()) drawIcon(painter, row_.icon, icon, row_.iconColor);
        if (l.caption) l.caption->draw(painter, QPointF(leading.left(), leading.top() + kIconSize + kLineGap), muted);
    }
    if (l.columns.trailing) {
        const QRectF trailing = mirrored(l.trailing, width, direction_);
        // The column's left corner serves both directions, because the text block was given the
        // full column width and aligns the line inside it.
        l.trailingLine->draw(painter, trailing.topLeft(), muted);
        if (l.secondLine)
            l.secondLine->draw(painter, trailing.topLeft() + QPointF(0, l.trailingLine->height() + kLineGap),
                               kSecondLineColor);
    }
    painter.restore();
}

}  // namespace widgets
