#include "ui_context.h"

#include <QObject>

#include "l10n/shown_digits.h"

namespace app {

QObject* UiContext::lifetime() { return dynamic_cast<QObject*>(this); }

// A message's digits follow the page's language, as everything else it shows.
void showSnackBar(UiContext& context, const QString& text, SnackType type) {
    context.queueSnackBar(shownDigits(text), type);
}

}  // namespace app
