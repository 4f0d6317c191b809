#include "ui_context.h"

#include "common/persian_digits.h"

namespace app {

void showSnackBar(UiContext& context, const QString& text, SnackType type) {
    context.queueSnackBar(common::toPersianDigits(text), type);
}

}  // namespace app
