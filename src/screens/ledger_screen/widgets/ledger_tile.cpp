/*
 * Draws account rows straight from the model's roles and creates real widgets just for the action
 * buttons. Painting, button placement and hit testing share one card geometry, so a click lands on
 * what was drawn; `sizeHint` has to use the same margins and heights. Positions are worked out
 * left to right and then mirrored inside the card for right-to-left pages. Taps and button presses
 * leave as signals carrying the account's id, which stays meaningful when rows move.
 */
#include "ledger_tile.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/drop_buttons.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/text_block.h"
#include "screens/ledger_screen/parts/ledger_list_model.h"

namespace ledger {

namespace {

constexpr int kSideMargin = 8;
constexpr int kMargin = 3;
// Space above and below a selected card. It has to exceed the 4 pixels the shadow drops, or the
// shadow would run into the next row.
constexpr int kSelectedMargin = 10;
constexpr int kBandWidth = 6;
constexpr qreal kRadius = 12;
const QColor kBlueAccent(0x44, 0x8A, 0xFF);
const QColor kTileRed(0xF4, 0x43, 0x36);
const QColor kOutline(0xE0, 0xE0, 0xE0);
const QColor kGrey(0x75, 0x75, 0x75);

QFont sized(QFont font, int pixels, QFont::Weight weight = QFont::Normal) {
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace

LedgerTile::LedgerTile(QObject* parent) : QStyledItemDelegate(parent) {}

// An item at (0, 100), 400 wide, selected and not expanded gives a card at (8, 110) of 384 by 60;
// expanding it makes the card 102 high.
QRect LedgerTile::cardRect(const QRect& item, bool selected, bool expanded) {
    const int margin = selected ? kSelectedMargin : kMargin;
    return QRect(item.left() + kSideMargin, item.top() + margin, item.width() - 2 * kSideMargin,
                 kHeight + (expanded ? kActionsHeight : 0));
}

// As high as the unexpanded card, so the action row never belongs to the arrow. In a card at x 8,
// 384 wide, the arrow starts at 14, or at 350 once mirrored.
QRect LedgerTile::arrowRect(const QRect& card, Qt::LayoutDirection direction) {
    const QRect logical(card.left() + kBandWidth, card.top(), kArrowWidth, kHeight);
    return QStyle::visualRect(direction, card, logical);
}

QSize LedgerTile::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = index.data(SelectedRole).toBool();
    const bool expanded = index.data(ExpandedRole).toBool();
    const int margin = selected ? kSelectedMargin : kMargin;
    // The margin counts twice, above and below: 66 for a plain row, 80 when selected, 122 when
    // selected and expanded. A change of either role therefore changes the row's height.
    return {option.rect.width(), kHeight + (expanded ? kActionsHeight : 0) + 2 * margin};
}

void LedgerTile::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = index.data(SelectedRole).toBool();
    const bool expanded = index.data(ExpandedRole).toBool();
    const QColor band = index.data(BandColourRole).value<QColor>();
    const Qt::LayoutDirection direction = option.direction;
    const QRect card = cardRect(option.rect, selected, expanded);
    const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, card, logical); };

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setLayoutDirection(direction);
    QPainterPath shape;
    // The half-pixel inset centres the 1 pixel outline on whole pixels, which keeps it sharp under
    // antialiasing and inside the card.
    shape.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    // Four faint copies, dropped 4 to 1 pixels, overlap most right under the card, so the shadow
    // fades downwards. They go first, and the white fill then covers all but their lower edge.
    if (selected)
        for (int i = 4; i > 0; --i)
            painter->fillPath(shape.translated(0, i), QColor(0, 0, 0, 10));
    painter->fillPath(shape, Qt::white);
    // The clip rounds the band's square corners. It is undone before the outline is drawn, since
    // it would cut off the outer half of the pen.
    painter->save();
    painter->setClipPath(shape);
    painter->fillRect(visual(QRect(card.left(), card.top(), kBandWidth, card.height())), band);
    painter->restore();
    painter->setPen(selected ? QPen(band, 2) : QPen(kOutline, 1));
    painter->drawPath(shape);

    // Already mirrored by `arrowRect`; passing it through `visual` as well would move it back to
    // the wrong side.
    const QRect arrow = arrowRect(card, direction);
    widgets::materialIcon(expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"), kGrey)
        .paint(painter, arrow.adjusted(8, 18, -8, -18));

    const QFont base = option.font;
    const int textStart = card.left() + kBandWidth + kArrowWidth;
    const QRect number(textStart, card.top(), 34, kHeight);
    painter->setPen(kGrey);
    painter->setFont(sized(base, 13, QFont::DemiBold));
    painter->drawText(visual(number), Qt::AlignCenter, index.data(NumberRole).toString());

    // The due date and the balance take the room they need (up to half the
    // card: "Settlement date: 1403/05/12" is longer than its Persian), the
    // names the rest.
    const int needed = qMax(QFontMetrics(sized(base, 11)).horizontalAdvance(index.data(DueTextRole).toString()),
                            QFontMetrics(sized(base, 14, QFont::DemiBold))
                                .horizontalAdvance(index.data(PayableTextRole).toString())) + 2;
    // At least a third of the card but no more than 170, widened to the text up to half the card.
    // For a card 384 wide that is 128 for short texts, 150 for a text needing 150, and 192 for one
    // needing 250.
    const int endWidth = qMax(qMin(170, card.width() / 3), qMin(needed, card.width() / 2));
    const int middleStart = number.right() + 6;
    const QRect middle(middleStart, card.top() + 8, card.right() - endWidth - middleStart - 8, kHeight - 16);
    const QRect end(card.right() - endWidth - 10, card.top() + 8, endWidth, kHeight - 16);
    // Turned into actual sides here: on a right-to-left page the leading side comes back as right,
    // matching the mirrored boxes.
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeft);
    const Qt::Alignment trailing = QStyle::visualAlignment(direction, Qt::AlignRight);
    // Each text in its own direction whatever the page's: a Persian name on
    // an English page reads right to left and is cut at its own end.
    const auto line = [&](const QRect& box, bool top, const QString& text, const QFont& font, const QColor& colour,
                          Qt::Alignment align) {
        // The halves meet without overlapping: a box from 8 with height 44 splits into 8 to 29 and
        // 30 to 51.
        const QRect half(box.left(), top ? box.top() : box.center().y() + 1, box.width(), box.height() / 2);
        widgets::drawTextLine(*painter, visual(half), text, font, colour, direction, align);
    };
    line(middle, true, index.data(NickNameRole).toString(), sized(base, 14, QFont::DemiBold), QColor(0, 0, 0, 222),
         leading);
    line(middle, false, index.data(FullNameRole).toString(), sized(base, 12), QColor(0, 0, 0, 160), leading);
    line(end, true, index.data(DueTextRole).toString(), sized(base, 11), kGrey, trailing);
    line(end, false, index.data(PayableTextRole).toString(), sized(base, 14, QFont::DemiBold), band, trailing);
    painter->restore();
}

// The buttons keep the id read now instead of the index, which can go stale while the bar is open.
// They hold the delegate by plain pointer, so it must outlive the bar.
QWidget* LedgerTile::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const QString id = index.data(LedgerIdRole).toString();
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("ledgerTileActions"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 4, 12, 6);
    row->setSpacing(8);
    row->addStretch(1);
    // This override is const while signals are not, hence the cast.
    auto* self = const_cast<LedgerTile*>(this);
    row->addWidget(widgets::DropButtons{app::AppLocalizations::current().showAccount(), QStringLiteral("list"), kBlueAccent,
                                        [self, id] { emit self->viewRequested(id); }}
                       .make());
    row->addWidget(widgets::DropButtons{app::AppLocalizations::current().deleteItem(), QStringLiteral("delete"), kTileRed,
                                        [self, id] { emit self->deleteRequested(id); }}
                       .make());
    return bar;
}

// Starts right below the 60 pixel head of the card and stops one pixel short of its bottom,
// leaving that row to the outline.
void LedgerTile::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const QRect card = cardRect(option.rect, index.data(SelectedRole).toBool(), true);
    editor->setGeometry(card.left() + kBandWidth + 1, card.top() + kHeight, card.width() - kBandWidth - 2,
                        kActionsHeight - 1);
}

bool LedgerTile::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    // Acts on the release of the left button inside the card. Other events, and releases in the
    // margins between cards, return false and stay unhandled here.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QRect card = cardRect(option.rect, index.data(SelectedRole).toBool(), index.data(ExpandedRole).toBool());
    if (!card.contains(mouse->position().toPoint())) return false;
    // Copied before emitting, because a slot may change the model and leave the index stale.
    const QString id = index.data(LedgerIdRole).toString();
    // The arrow lies within the card, so it is tested first; the rest of the card, including its
    // expanded part, counts as a plain tap.
    if (arrowRect(card, option.direction).contains(mouse->position().toPoint()))
        emit arrowTapped(id);
    else
        emit tapped(id);
    return true;
}

}  // namespace ledger
