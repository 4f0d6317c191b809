/*
 * Holds a text and signals only real changes, so a listener setting it back cannot loop.
 */
#include "text_controller.h"

namespace widgets {

TextController::TextController(QString text, QObject* parent) : QObject(parent), text_(std::move(text)) {}

bool TextController::setText(const QString& text) {
    if (text == text_) return false;
    text_ = text;
    emit textChanged(text_);
    return true;
}

}  // namespace widgets
