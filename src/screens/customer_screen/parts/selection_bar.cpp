/*
 * Shows how many customers are selected and passes clicks on its two buttons to the callbacks
 * given at construction. The owner reports each new count through setCount, which animates the
 * height only when the bar has to appear or vanish. The bar does not change the count itself when
 * a button is clicked.
 */
#include "selection_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVariantAnimation>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"

namespace customer {

namespace {

QToolButton* barButton(const QString& icon, const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The icon's name doubles as the object name, so the two buttons can be found as "close" and
    // "delete".
    button->setObjectName(icon);
    button->setIcon(widgets::materialIcon(icon, color));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

SelectionBar::SelectionBar(std::function<void()> onClear, std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent),
      clear_(barButton(QStringLiteral("close"), Qt::white, this)),
      delete_(barButton(QStringLiteral("delete"), QColor(0xFF, 0x8A, 0x80), this)),
      countLabel_(new widgets::PlainLabel(this)),
      fold_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("selectionBar"));
    countLabel_->setStyleSheet(QStringLiteral("color: white; font-size: 15px; font-weight: 600;"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(clear_);
    row->addWidget(countLabel_);
    row->addStretch();
    row->addWidget(delete_);
    // Both callbacks are called unchecked and so must not be empty, as calling an empty
    // std::function throws.
    connect(clear_, &QAbstractButton::clicked, this, [onClear = std::move(onClear)] { onClear(); });
    connect(delete_, &QAbstractButton::clicked, this, [onDelete = std::move(onDelete)] { onDelete(); });
    fold_->setDuration(200);
    // Each step fixes the height anew, so a layout around the bar makes or takes back the room
    // gradually.
    connect(fold_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& height) { setFixedHeight(height.toInt()); });
    // The bar starts folded, in step with a count of 0. The first setCount above 0 opens it.
    setFixedHeight(0);
    retranslate();
}

void SelectionBar::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    const std::pair<QAbstractButton*, QString> names[] = {{clear_, texts.customerCancelSelection()},
                                                          {delete_, texts.deleteItem()}};
    // The buttons show icons only, so these names are their only words, for tooltips and for
    // screen readers.
    for (const auto& [button, name] : names) {
        button->setAccessibleName(name);
        button->setToolTip(widgets::plainToolTip(name));
    }
    // The count is written again as well, because its digits depend on the language.
    countLabel_->setText(app::shownDigits(QString::number(count_)));
}

void SelectionBar::setCount(int count) {
    const bool wasShown = count_ > 0;
    count_ = count;
    countLabel_->setText(app::shownDigits(QString::number(count)));
    // From 2 to 3 only the number changes; from 0 to 1 the bar unfolds and from 1 to 0 it folds.
    if (wasShown == (count > 0)) return;
    fold_->stop();
    // Starting from the present height avoids a jump when the direction turns midway: a bar folded
    // down to 30 grows from 30 to 50.
    fold_->setStartValue(height());
    fold_->setEndValue(count > 0 ? kHeight : 0);
    fold_->start();
}

void SelectionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(widgets::brandGradient(rect()));
    // The inset leaves a margin around the rounded shape: at the full height of 50 it is 50 - 2 -
    // 4 = 44 high.
    painter.drawRoundedRect(QRectF(rect()).adjusted(6, 2, -6, -4), 14, 14);
}

}  // namespace customer
