/*
 * Clears the keyboard focus when a mouse press reaches this wrapper.
 */
#include "hide_keyboard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace widgets {

HideKeyboard::HideKeyboard(QWidget* child, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

void HideKeyboard::mousePressEvent(QMouseEvent* event) {
    // A field focused in another window keeps its focus; accepting the press below stops it from
    // reaching the parent.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == window()) focused->clearFocus();
    event->accept();
}

}  // namespace widgets
