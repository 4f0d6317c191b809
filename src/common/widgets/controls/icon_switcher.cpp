/*
 * Steps through a fixed list of icons, one per left click or press of Space or Enter, and reports
 * the new entry's key. Mouse and keyboard both end in advance, which moves the index, starts the
 * swap animation and calls the owner. The animation only drives a number from 0 to 1, from which
 * paintEvent sizes the old and the new icon.
 */
#include "icon_switcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

#include "common/widgets/material_icon.h"
#include "common/widgets/soft_shadow.h"

namespace widgets {

namespace {

constexpr int kSwapMs = 150;

}  // namespace

// With three entries 0 leads to 1 and 2 back to 0. An empty list gives 0 instead of dividing by
// zero.
int IconSwitcher::nextIndex(int current, int count) { return count > 0 ? (current + 1) % count : 0; }

// The entries are copied out of the parameters, so later parameters can replace the rest without
// making the current index invalid.
IconSwitcher::IconSwitcher(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), iconList_(params_.icons), scale_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    scale_->setDuration(kSwapMs);
    scale_->setStartValue(0.0);
    scale_->setEndValue(1.0);
    connect(scale_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        swap_ = value.toReal();
        update();
    });
}

void IconSwitcher::setParams(Params params) {
    params_ = std::move(params);
    // Size, padding, margin and shadow all enter the size hint, and the fixed size policy makes
    // the layout follow it.
    updateGeometry();
    update();
}

QString IconSwitcher::currentKey() const {
    return iconList_.empty() ? QString() : iconList_[static_cast<size_t>(currentIndex_)].first;
}

int IconSwitcher::haloRoom() const {
    if (!params_.shadow) return 0;
    return static_cast<int>(std::ceil(params_.shadow->blurRadius + params_.shadow->spreadRadius));
}

// The halo's room counts on both sides: the defaults give 30 + 10 of padding + 2 * 18 of halo =
// 76. iconRect takes the same amounts off again and must match.
QSize IconSwitcher::sizeHint() const {
    const QMargins& m = params_.margin;
    const QMargins& p = params_.padding;
    const int room = 2 * haloRoom();
    return {params_.size + p.left() + p.right() + m.left() + m.right() + room,
            params_.size + p.top() + p.bottom() + m.top() + m.bottom() + room};
}

QRectF IconSwitcher::iconRect() const {
    const int room = haloRoom();
    return QRectF(rect())
        .marginsRemoved(QMarginsF(params_.margin))
        .marginsRemoved(QMarginsF(room, room, room, room))
        .marginsRemoved(QMarginsF(params_.padding));
}

void IconSwitcher::advance() {
    if (iconList_.empty()) return;
    // Kept for the painting, which still shows the old icon while it shrinks.
    previousIndex_ = currentIndex_;
    currentIndex_ = nextIndex(currentIndex_, static_cast<int>(iconList_.size()));
    if (isVisible()) {
        // Starting an animation that is still running has no effect, so it is stopped first and a
        // quick second tap begins a new swap.
        scale_->stop();
        scale_->start();
    }
    update();
    // Called last, when the index is already the new one and currentKey agrees with what is
    // reported.
    if (params_.onChanged) params_.onChanged(currentKey());
}

void IconSwitcher::mousePressEvent(QMouseEvent* event) {
    // The widget that accepts the press gets the release; other buttons are left to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void IconSwitcher::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) advance();
}

void IconSwitcher::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        advance();
        return;
    }
    QWidget::keyPressEvent(event);
}

void IconSwitcher::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = iconRect().marginsAdded(QMarginsF(params_.padding));
    if (params_.shadow) {
        const qreal spread = params_.shadow->spreadRadius;
        const QRectF halo = box.adjusted(-spread, -spread, spread, spread);
        SoftShadow{params_.shadow->color, QPointF(), params_.shadow->blurRadius / 2}.paint(painter, halo,
                                                                                         halo.height() / 2);
    }
    if (hasFocus()) {
        painter.setPen(QPen(params_.color, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
    }
    if (iconList_.empty()) return;
    auto paintScaled = [&](int index, qreal scale) {
        if (scale <= 0) return;
        const QRectF full = iconRect();
        // Scales about the centre: at a quarter of the swap an icon of 30 is drawn at 22.5 for the
        // old entry and 7.5 for the new.
        const QSizeF size = full.size() * scale;
        const QRectF scaled(full.center() - QPointF(size.width() / 2, size.height() / 2), size);
        paintMaterialIcon(painter, scaled, iconList_[static_cast<size_t>(index)].second, params_.color);
    };
    // The old icon shrinks away while the new one grows in.
    if (swap_ < 1) paintScaled(previousIndex_, 1 - swap_);
    paintScaled(currentIndex_, swap_);
}

}  // namespace widgets
