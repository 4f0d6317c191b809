#include "sort_list_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "common/widgets/brand.h"

namespace ware {

namespace {

constexpr int kEdge = 24;        // how near an edge the pointer scrolls the list on
constexpr int kScrollStep = 12;
constexpr qreal kMarkWidth = 2.5;

}  // namespace

SortListView::SortListView(Drop onDrop, QWidget* parent)
    : QListView(parent), onDrop_(std::move(onDrop)) {
    // The view carries rows itself: a platform drag would need a pointer the
    // platform follows, which not every platform offers.
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

void SortListView::mousePressEvent(QMouseEvent* event) {
    QListView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.flags().testFlag(Qt::ItemIsDragEnabled)) {
        pressed_ = index.row();
        pressPoint_ = event->position().toPoint();
    }
}

void SortListView::mouseMoveEvent(QMouseEvent* event) {
    // A pressed row that may be carried: the selection stays on it.
    if (!pressed_) return QListView::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    if (!carrying_ && (point - pressPoint_).manhattanLength() < QApplication::startDragDistance()) return;
    carrying_ = true;
    scrollNearEdge(point);
    before_ = placeAt(point);
    viewport()->update();
}

void SortListView::mouseReleaseEvent(QMouseEvent* event) {
    const bool dropped = carrying_ && event->button() == Qt::LeftButton;
    const int from = pressed_.value_or(-1);
    const int before = placeAt(event->position().toPoint());
    stop();
    if (dropped) return drop(from, before);
    QListView::mouseReleaseEvent(event);
}

bool SortListView::event(QEvent* event) {
    // While a row is carried, Escape ends the carry, not the page.
    if (event->type() == QEvent::ShortcutOverride && carrying_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void SortListView::keyPressEvent(QKeyEvent* event) {
    if (carrying_ && event->key() == Qt::Key_Escape) return stop();
    const bool alt = event->modifiers() == Qt::AltModifier;
    if (alt && event->key() == Qt::Key_Up) return step(-1);
    if (alt && event->key() == Qt::Key_Down) return step(1);
    QListView::keyPressEvent(event);
}

void SortListView::drop(int from, int before) {
    const int now = onDrop_(from, before);
    setCurrentIndex(model()->index(now, 0));
}

void SortListView::step(int direction) {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !current.flags().testFlag(Qt::ItemIsDragEnabled)) return;
    // The rows that move: wares one by one, or groups by their headings.
    std::vector<int> movable;
    for (int row = 0; row < model()->rowCount(); ++row)
        if (model()->index(row, 0).flags().testFlag(Qt::ItemIsDragEnabled)) movable.push_back(row);
    const auto at = std::find(movable.begin(), movable.end(), current.row()) - movable.begin();
    const auto count = static_cast<std::ptrdiff_t>(movable.size());
    if (direction < 0 && at > 0) drop(current.row(), movable[std::size_t(at - 1)]);
    if (direction > 0 && at + 1 < count)
        drop(current.row(), at + 2 < count ? movable[std::size_t(at + 2)] : model()->rowCount());
}

void SortListView::focusOutEvent(QFocusEvent* event) {
    stop();
    QListView::focusOutEvent(event);
}

void SortListView::stop() {
    pressed_.reset();
    carrying_ = false;
    viewport()->update();
}

int SortListView::placeAt(const QPoint& point) const {
    const int rows = model() ? model()->rowCount() : 0;
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) {
        // Above the first row: first; anywhere else off the rows: last.
        const bool above = rows > 0 && point.y() < visualRect(model()->index(0, 0)).top();
        return above ? 0 : rows;
    }
    const QRect row = visualRect(index);
    return point.y() < row.center().y() ? index.row() : index.row() + 1;
}

void SortListView::scrollNearEdge(const QPoint& point) {
    QScrollBar* bar = verticalScrollBar();
    if (point.y() < kEdge) bar->setValue(bar->value() - kScrollStep);
    else if (point.y() > viewport()->height() - kEdge) bar->setValue(bar->value() + kScrollStep);
}

void SortListView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (!carrying_) return;
    const int rows = model()->rowCount();
    if (rows == 0) return;
    // The line between the rows the carried one would go between.
    const QRect near = visualRect(model()->index(std::min(before_, rows - 1), 0));
    const int y = before_ < rows ? near.top() : near.bottom() + 1;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(widgets::kBrandColor, kMarkWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(near.left() + 8, y), QPointF(near.right() - 8, y));
}

}  // namespace ware
