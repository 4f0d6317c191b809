/*
 * Draws a card that folds its children away while its switch is off and changes its look to match.
 * A flip of the switch goes through setValue, which stores the value and calls follow, and then on
 * to the owner's callback. value_ is the one state that follow, for the child widgets, and
 * paintEvent, for the background, both read.
 */
#include "filter_card.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "common/widgets/brand.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"

namespace backup {

namespace {

const QColor kTeal(0x00, 0x96, 0x88);
constexpr qreal kRadius = 12;

}  // namespace

FilterCard::FilterCard(const QString& title, bool value, std::function<void(bool)> onChanged,
                       QList<QWidget*> children, QWidget* parent)
    : QWidget(parent), value_(value), onChanged_(std::move(onChanged)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    icon_ = new widgets::PlainLabel(this);
    icon_->setFixedSize(24, 24);
    title_ = new widgets::PlainLabel(title, this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setWordWrap(true);
    // The value is stored before the callback runs, so an owner that asks value() there already
    // gets the new one.
    switch_ = new widgets::CSwitch({.value = value, .onChanged = [this](bool on) {
                                        setValue(on);
                                        if (onChanged_) onChanged_(on);
                                    }, .activeColor = kTeal},
                                   this);
    head->addWidget(icon_);
    head->addWidget(title_, 1);
    head->addWidget(switch_);
    column->addLayout(head);

    body_ = new QWidget(this);
    auto* inner = new QVBoxLayout(body_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(8);
    auto* divider = new QFrame(body_);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 30);"));
    inner->addWidget(divider);
    // addWidget makes body_ the parent of each child, so hiding body_ hides them all and the card
    // owns them.
    for (QWidget* child : children) inner->addWidget(child);
    column->addWidget(body_);
    // Must come last: follow touches the icon, title and body made above.
    follow();
}

void FilterCard::setValue(bool value) {
    value_ = value;
    switch_->setValue(value);
    follow();
}

void FilterCard::setTitle(const QString& title) { title_->setText(title); }

void FilterCard::follow() {
    const QColor mark = value_ ? kTeal : QColor(Qt::white);
    icon_->setPixmap(widgets::materialIcon(QStringLiteral("filter_alt"), mark).pixmap(24, 24));
    QPalette palette = title_->palette();
    // White text is for the gradient of the off state; on the white card it would vanish.
    palette.setColor(QPalette::WindowText, value_ ? this->palette().color(QPalette::WindowText) : QColor(Qt::white));
    title_->setPalette(palette);
    body_->setVisible(value_);
    update();
}

void FilterCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(value_ ? QPen(QColor(0, 0, 0, 30)) : Qt::NoPen);
    painter.setBrush(value_ ? QBrush(Qt::white) : QBrush(widgets::brandGradient(rect())));
    // The half pixel inset keeps the one pixel outline inside the widget: 100 by 40 is drawn from
    // 0.5 to 99.5 and 39.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

}  // namespace backup
