/*
 * Shows a list of rows under a header that folds and unfolds them on a left click. Both row
 * setters end in rowsChanged(), which updates the placeholder and calls fold(); fold() sets the
 * arrow and brings the scroll area to the height bodyHeight() gives. A click animates that height,
 * while new rows, a resized window or showing the box set it at once.
 */
#include "folding_list_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVariantAnimation>
#include <algorithm>

#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/controls/label_font.h"
#include "common/widgets/plain_label.h"

namespace bill {

FoldingListBox::FoldingListBox(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    // 450 wide, or the window's width when that is less.
    setMaximumWidth(kWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    header_ = new QWidget(this);
    header_->setCursor(Qt::PointingHandCursor);
    // The header is a plain widget without a click signal, so its clicks are caught in
    // eventFilter().
    header_->installEventFilter(this);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(widgets::formLabel(params_.name, 17, Qt::black, header_));
    total_ = widgets::formLabel(QString(), 15, Qt::black, header_);
    row->addWidget(total_);
    row->addStretch();
    count_ = widgets::formLabel(QString(), 15, QColor(0, 0, 0, 138), header_);
    row->addWidget(count_);
    arrow_ = new widgets::PlainLabel(header_);
    row->addWidget(arrow_);
    column->addWidget(header_);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_ = new QWidget(scroll_);
    rowsLayout_ = new QVBoxLayout(content_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(4);
    placeholder_ = new widgets::EmptyHolder(
        {.message = params_.emptyText, .icon = widgets::materialIcon(params_.emptyIcon, QColor(0, 0, 0, 97)),
         .height = 120},
        content_);
    rowsLayout_->addWidget(placeholder_);
    // Keeps the rows at the top when the folded height is more than they need, as with a short
    // list in a tall window.
    rowsLayout_->addStretch();
    scroll_->setWidget(content_);
    column->addWidget(scroll_);

    // The rows take exactly their height, whatever the layout around them
    // would give: a wrap of boxes would otherwise leave them their hint.
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kFoldMs);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& height) { scroll_->setFixedHeight(height.toInt()); });
    // Comes last because fold() uses the arrow, content, scroll area and animation made above.
    fold(false);
}

// Both values come from the caller and are not worked out from the rows, so changing the rows
// leaves the header as it was.
void FoldingListBox::setHeader(double total, int count) {
    total_->setText(app::shownDigits(common::addSeparator(total)));
    count_->setText(app::shownDigits(QString::number(count)));
}

QString FoldingListBox::totalText() const { return total_->text(); }
QString FoldingListBox::countText() const { return count_->text(); }

// The old rows are dropped before the new ones are taken, so `rows` must not hold a row that is
// already shown: it would be deleted later.
void FoldingListBox::setRows(const QList<widgets::CustomTile*>& rows) {
    dropRowsFrom(0);
    for (widgets::CustomTile* row : rows) appendRow(row);
    rowsChanged();
}

// With 3 rows and a count of 5, nothing is dropped and make(3) and make(4) run; with a count of 2,
// the last row goes and make is not called.
void FoldingListBox::setRowCount(int count, const std::function<widgets::CustomTile*(int place)>& make) {
    dropRowsFrom(count);
    for (int place = int(rows_.size()); place < count; ++place) appendRow(make(place));
    rowsChanged();
}

void FoldingListBox::dropRowsFrom(int place) {
    // Taking from the end keeps the places of the rows that stay; a negative place counts as 0 and
    // empties the list.
    while (rows_.size() > std::max(place, 0)) {
        widgets::CustomTile* old = rows_.takeLast();
        rowsLayout_->removeWidget(old);
        old->hide();
        old->deleteLater();  // later: the row may be the one whose action is running
    }
}

void FoldingListBox::appendRow(widgets::CustomTile* row) {
    row->setParent(content_);
    // The row count is the index just before the placeholder and the stretch: with two rows, the
    // new one goes in at 2 and pushes both down.
    rowsLayout_->insertWidget(int(rows_.size()), row);
    // Changing a widget's parent hides it, so the row has to be shown again.
    row->show();
    rows_.append(row);
}

void FoldingListBox::rowsChanged() {
    placeholder_->setVisible(rows_.isEmpty());
    fold(false);
}

void FoldingListBox::toggleFolded() {
    folded_ = !folded_;
    fold(true);
}

int FoldingListBox::bodyHeight() const {
    if (folded_) {
        const QWidget* w = window();
        // The fraction is cut off: a window 805 high with a share of 0.3 gives 241.
        return int((w ? w->height() : 800) * params_.foldedShare);
    }
    return content_->sizeHint().height();
}

void FoldingListBox::fold(bool animated) {
    arrow_->setPixmap(widgets::materialIcon(folded_ ? QStringLiteral("keyboard_arrow_down")
                                                    : QStringLiteral("keyboard_arrow_up"),
                                            Qt::black)
                          .pixmap(24, 24));
    const int target = bodyHeight();
    // Stopped first, or a running animation would overwrite the height set below. A new one starts
    // from the present height, so a click halfway turns back without a jump.
    animation_->stop();
    if (!animated) {
        scroll_->setFixedHeight(target);
        return;
    }
    animation_->setStartValue(scroll_->height());
    animation_->setEndValue(target);
    animation_->start();
}

void FoldingListBox::showEvent(QShowEvent* event) {
    // The folded share follows the window's height, so the window is watched
    // once the box sits in it.
    if (window() != watchedWindow_) {
        // A box moved to another window must no longer react to the old one's resizing.
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    fold(false);
    QWidget::showEvent(event);
}

bool FoldingListBox::eventFilter(QObject* watched, QEvent* event) {
    // Only the folded height depends on the window. A running animation is left alone, as
    // fold(false) would cut it short.
    if (watched == watchedWindow_ && event->type() == QEvent::Resize && folded_ &&
        animation_->state() != QAbstractAnimation::Running)
        fold(false);
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        toggleFolded();
        // The click ends here, while a window's resize goes on to the window itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace bill
