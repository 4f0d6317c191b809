#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include "common/widgets/plain_label.h"

namespace widgets {

// A plain label of a form: one pixel size, one colour.
inline QLabel* formLabel(const QString& text, int pixelSize, const QColor& color, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace widgets
