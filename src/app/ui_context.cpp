#include "ui_context.h"

#include <QObject>

#include "common/persian_digits.h"

namespace app {

QObject* UiContext::lifetime() { return dynamic_cast<QObject*>(this); }

void showSnackBar(UiContext& context, const QString& text, SnackType type) {
    context.queueSnackBar(common::toPersianDigits(text), type);
}

}  // namespace app
