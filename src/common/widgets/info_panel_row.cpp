#include "info_panel_row.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "app/l10n/shown_digits.h"
#include "plain_label.h"

namespace widgets {

namespace {

constexpr int kRowGap = 10;

}  // namespace

InfoPanelRow::InfoPanelRow(const std::optional<QString>& value, const QString& label, QWidget* parent)
    : QWidget(parent),
      label_(new widgets::PlainLabel(app::shownDigits(label))),
      value_(new widgets::PlainLabel(app::shownDigits(value.value_or(QString())))) {
    setObjectName(QStringLiteral("infoPanelRow"));
    label_->setObjectName(QStringLiteral("infoLabel"));
    label_->setLayoutDirection(Qt::RightToLeft);
    label_->setStyleSheet(QStringLiteral("color: #757575;"));
    QFont small = label_->font();
    small.setPointSize(12);
    label_->setFont(small);
    label_->setAlignment(Qt::AlignTop | Qt::AlignRight);
    label_->setWordWrap(true);  // a long label takes two lines in a narrow panel

    value_->setObjectName(QStringLiteral("infoValue"));
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value_->setWordWrap(true);
    alignValue();
    value_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    limitValueLines();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, kRowGap + 1);  // the space under the content, then the line
    row->setSpacing(kRowGap);
    row->addWidget(label_, 0, Qt::AlignTop);
    row->addWidget(value_, 1, Qt::AlignTop);
    setContentsMargins(0, 0, 0, kRowGap);  // the space under the line
}

// The text past the seventh line is clipped, not removed, so a selection
// still copies all of it.
void InfoPanelRow::limitValueLines() {
    value_->setMaximumHeight(QFontMetrics(value_->font()).lineSpacing() * kMaxValueLines);
}

// The value keeps to the row's end in either direction, whatever its own
// text's: the left on a Persian page, the right on an English one.
void InfoPanelRow::alignValue() {
    value_->setAlignment(Qt::AlignTop | Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight));
}

// A wrapping label asks for less than its one line: the label keeps its one
// line ("First phone number:") while it takes at most half the row, and
// wraps only past that.
void InfoPanelRow::resizeEvent(QResizeEvent* event) {
    const int oneLine = QFontMetrics(label_->font()).horizontalAdvance(label_->text()) + 2;
    label_->setMinimumWidth(std::min(oneLine, std::max(0, width() / 2 - kRowGap)));
    QWidget::resizeEvent(event);
}

void InfoPanelRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) limitValueLines();
    if (event->type() == QEvent::LayoutDirectionChange) alignValue();
    QWidget::changeEvent(event);
}

void InfoPanelRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int y = height() - contentsMargins().bottom() - 1;
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.drawLine(0, y, width(), y);
}

}  // namespace widgets
