#include "to_do_tile.h"

#include <QMouseEvent>
#include <QPainter>

#include "to_do_tile_painter.h"

namespace note {

ToDoTile::ToDoTile(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setCursor(Qt::PointingHandCursor);
}

void ToDoTile::setParams(Params params) {
    params_ = std::move(params);
    update();
}

QSize ToDoTile::sizeHint() const { return {360, ToDoTilePainter::kHeight}; }

void ToDoTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ToDoTilePainter(params_.data, font(), layoutDirection()).paint(painter, rect(), hovered_);
}

void ToDoTile::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the tile and released outside does nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    const ToDoTilePainter painter(params_.data, font(), layoutDirection());
    if (painter.checkBoxArea(rect()).contains(event->position())) {
        // The tile does not flip its own state; the tick changes once setParams brings new data.
        if (params_.onCheck) params_.onCheck(!params_.data.checked);
    } else if (!params_.data.checked && params_.onTap) {
        params_.onTap();
    }
}

void ToDoTile::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void ToDoTile::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

}  // namespace note
