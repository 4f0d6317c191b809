#include "action_button.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/widgets/material_icon.h"
#include "common/widgets/soft_shadow.h"
#include "spinner.h"

namespace widgets {

namespace {

constexpr int kIconGap = 5;
const QColor kDisabledFill{0xBD, 0xBD, 0xBD};
const QColor kHoverLight{0xE0, 0xE0, 0xE0};
const QColor kHoverDark{0x61, 0x61, 0x61};

}  // namespace

ActionButton::ActionButton(Params params, QWidget* parent)
    : QAbstractButton(parent), params_(std::move(params)), spinner_(nullptr) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!params_.isDisabled && params_.onPressed) params_.onPressed();
    });
    apply();
}

void ActionButton::setParams(Params params) {
    if (params_.countdown && params_.countdown != params.countdown) params_.countdown->deleteLater();
    params_ = std::move(params);
    apply();
}

void ActionButton::setLoading(bool loading) {
    params_.isLoading = loading;
    apply();
}

void ActionButton::setDisabled(bool disabled) {
    params_.isDisabled = disabled;
    apply();
}

void ActionButton::apply() {
    setText(params_.label);
    setToolTip(params_.label);
    setEnabled(!params_.isDisabled);
    QFont f = font();
    f.setPixelSize(params_.fontSize);
    setFont(f);
    if (params_.isLoading && !spinner_) spinner_ = new Spinner(params_.height, Qt::white, 1.5, this);
    if (spinner_) spinner_->setVisible(params_.isLoading);
    if (params_.countdown) {
        params_.countdown->setParent(this);
        params_.countdown->setLayoutDirection(Qt::LeftToRight);
        params_.countdown->setAttribute(Qt::WA_TransparentForMouseEvents);
        params_.countdown->setVisible(!params_.isLoading);
    }
    updateGeometry();
    resizeEvent(nullptr);
    update();
}

QMargins ActionButton::padding() const {
    if (params_.padding) return *params_.padding;
    return params_.label.isEmpty() ? QMargins() : QMargins(8, 0, 8, 0);
}

QSize ActionButton::sizeHint() const {
    int content = 0;
    if (params_.isLoading) {
        content = params_.height;
    } else if (params_.countdown) {
        content = params_.countdown->sizeHint().width();
    } else {
        if (!params_.label.isEmpty()) content += fontMetrics().horizontalAdvance(params_.label);
        if (!params_.icon.isEmpty()) content += (content ? kIconGap : 0) + params_.iconSize;
    }
    const QMargins pad = padding();
    const int inner = params_.width ? *params_.width : qMax(content + pad.left() + pad.right(), params_.height);
    const QMargins& m = params_.margin;
    return {inner + m.left() + m.right(), params_.height + m.top() + m.bottom()};
}

QSize ActionButton::minimumSizeHint() const { return sizeHint(); }

QRect ActionButton::buttonRect() const { return rect().marginsRemoved(params_.margin); }

bool ActionButton::darkTheme() const { return palette().color(QPalette::Window).lightness() < 128; }

QColor ActionButton::currentFill() const {
    if (params_.isDisabled) return kDisabledFill;
    if (underMouse()) return darkTheme() ? kHoverDark : kHoverLight;
    return params_.backgroundColor;
}

qreal ActionButton::currentElevation() const {
    if (params_.isDisabled) return params_.disabledElevation;
    return underMouse() ? params_.hoverElevation : params_.elevation;
}

bool ActionButton::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
    return QAbstractButton::event(event);
}

void ActionButton::resizeEvent(QResizeEvent*) {
    const QRect box = buttonRect();
    if (spinner_) spinner_->move(box.center() - QPoint(spinner_->width() / 2, spinner_->height() / 2));
    if (params_.countdown) {
        const QSize size = params_.countdown->sizeHint().boundedTo(box.size());
        params_.countdown->setGeometry(QRect(box.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
}

void ActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = buttonRect();
    const qreal radius = qMin<qreal>(params_.borderRadius, box.height() / 2);
    const qreal elevation = currentElevation();
    if (elevation > 0) SoftShadow{QColor(0, 0, 0, 60), QPointF(0, elevation / 2), elevation}.paint(painter, box, radius);
    painter.setPen(params_.borderColor ? QPen(*params_.borderColor, 1) : Qt::NoPen);
    painter.setBrush(currentFill());
    painter.drawRoundedRect(box, radius, radius);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), radius, radius);
    }
    if (params_.isLoading || params_.countdown) return;

    // Label first in reading order, then the icon: right to left, the icon
    // ends up on the label's left.
    const QRect content = box.toRect().marginsRemoved(padding());
    const int labelWidth = params_.label.isEmpty() ? 0 : fontMetrics().horizontalAdvance(params_.label);
    const bool hasIcon = !params_.icon.isEmpty();
    const int iconPart = hasIcon ? params_.iconSize + (labelWidth ? kIconGap : 0) : 0;
    const int shownLabel = qMin(labelWidth, qMax(0, content.width() - iconPart));
    const int row = shownLabel + iconPart;
    const int right = content.center().x() + row / 2;
    if (shownLabel > 0) {
        const QRect labelRect(right - shownLabel, content.top(), shownLabel, content.height());
        painter.setPen(params_.isDisabled ? QColor(0, 0, 0, 97) : params_.textColor);
        painter.setFont(font());
        // Widths are whole pixels: a label given its own rounded width is not cut.
        const QString shown = shownLabel < labelWidth
                                  ? fontMetrics().elidedText(params_.label, Qt::ElideRight, shownLabel)
                                  : params_.label;
        painter.drawText(labelRect, Qt::AlignCenter, shown);
    }
    if (hasIcon) {
        const QRect iconRect(right - row, content.center().y() - params_.iconSize / 2, params_.iconSize,
                             params_.iconSize);
        paintMaterialIcon(painter, iconRect, params_.icon, params_.iconColor);
    }
}

}  // namespace widgets
