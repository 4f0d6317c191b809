/*
 * Keeps the suggested wares as rows of a list view and paints each as one rounded row with the
 * ware's name. setWares() swaps all the rows inside a model reset; the view then asks data() for
 * each name, which the delegate cuts to the row's width and draws. The view refuses focus, so
 * arrow keys reach it only through step(), which moves the current row and scrolls to it.
 */
#include "suggestion_list.h"

#include <QPainter>
#include <QStyle>

#include "common/widgets/plain_label.h"

namespace widgets {

const QColor SuggestionDelegate::kNameColor{0x60, 0x7D, 0x8B};

namespace {

constexpr int kNameSize = 12;
constexpr int kListSide = 12;

}  // namespace

void SuggestionModel::setWares(WareList wares) {
    // The reset also clears the view's current index, so a new list starts with no row marked and
    // step() begins from an end again.
    beginResetModel();
    wares_ = std::move(wares);
    endResetModel();
}

int SuggestionModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(wares_.size());
}

QVariant SuggestionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(wares_.size())) return {};
    // A ware without a name still gets a row, with empty text, so row numbers keep matching
    // positions in wares_.
    const auto& name = wares_[index.row()]->wareName;
    const QString shown = name ? QString::fromStdString(*name) : QString();
    if (role == Qt::DisplayRole) return shown;
    if (role == Qt::ToolTipRole) return plainToolTip(shown);
    return {};
}

QSize SuggestionDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {200, kRowHeight};
}

void SuggestionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF row = QRectF(option.rect).adjusted(4, 1, -4, -1);
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    if (marked) {
        painter->setPen(Qt::NoPen);
        // Selection wins over hover: a row that is both gets alpha 40, a row only under the mouse
        // 22.
        painter->setBrush(QColor(0x60, 0x7D, 0x8B, option.state & QStyle::State_Selected ? 40 : 22));
        painter->drawRoundedRect(row, 6, 6);
    }
    QFont font = option.font;
    font.setPixelSize(kNameSize);
    painter->setFont(font);
    painter->setPen(kNameColor);
    // The row is already 4 inside the item, so 8 more puts the text 12 from the item's edge.
    const QRectF text = row.adjusted(kListSide - 4, 0, -(kListSide - 4), 0);
    const QString name = index.data(Qt::DisplayRole).toString();
    // At the start of the page's reading, each name in its own direction.
    QTextOption layout(QStyle::visualAlignment(option.direction, Qt::AlignLeading) | Qt::AlignVCenter);
    layout.setTextDirection(name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setWrapMode(QTextOption::NoWrap);
    painter->drawText(text, QFontMetrics(font).elidedText(name, Qt::ElideRight, int(text.width())), layout);
    painter->restore();
}

SuggestionList::SuggestionList(QWidget* parent) : QListView(parent), model_(new SuggestionModel(this)) {
    setModel(model_);
    setItemDelegate(new SuggestionDelegate(this));
    setUniformItemSizes(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
}

void SuggestionList::step(int step) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    // With no current row, a step down starts from -1 and lands on 0; a step up starts from
    // `rows`, so of 5 rows it lands on 4. The clamp stops at the ends instead of wrapping: 4 + 1
    // stays 4.
    const int now = currentIndex().isValid() ? currentIndex().row() : (step > 0 ? -1 : rows);
    const QModelIndex next = model_->index(std::clamp(now + step, 0, rows - 1), 0);
    setCurrentIndex(next);
    scrollTo(next);
}

}  // namespace widgets
