#include "caption_pair.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace analytics {

namespace {

QLabel* label(const QString& text, int size, const QColor& color) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(size);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

CaptionPair::CaptionPair(const QString& firstTitle, const QString& secondTitle, QColor valueColor,
                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent),
      first_(label(QString(), 14, valueColor)),
      second_(label(QString(), 14, valueColor)),
      onTap_(std::move(onTap)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    for (const auto& [title, value] : {std::pair{firstTitle, first_}, std::pair{secondTitle, second_}}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(label(title, 12, Qt::gray));
        column->addWidget(value);
        row->addLayout(column, 1);
    }
    if (onTap_) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void CaptionPair::setValues(const QString& first, const QString& second) {
    first_->setText(first);
    second_->setText(second);
}

QString CaptionPair::firstValue() const { return first_->text(); }
QString CaptionPair::secondValue() const { return second_->text(); }

void CaptionPair::mouseReleaseEvent(QMouseEvent* event) {
    if (onTap_ && rect().contains(event->position().toPoint())) onTap_();
    QWidget::mouseReleaseEvent(event);
}

void CaptionPair::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (onTap_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        onTap_();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace analytics
