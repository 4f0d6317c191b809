#include "message_bar.h"

#include <QLoggingCategory>

#include "common/persian_digits.h"
#include "overlay_host.h"
#include "snack_bar_slot.h"

namespace widgets {

namespace {

// Debug lines for whoever turns the category on (QT_LOGGING_RULES); silent by default.
Q_LOGGING_CATEGORY(lcMessages, "tarvo.messages", QtWarningMsg)

}  // namespace

void showSnackBar(QWidget* context, const QString& text, app::SnackType type) {
    const QString shown = common::toPersianDigits(text);
    OverlayHost* host = OverlayHost::of(context ? context : OverlayHost::currentWindow());
    if (!host) {
        qCDebug(lcMessages).noquote() << "message with no window to show it in:" << shown;
        return;
    }
    host->snackBars().show(shown, type, context);
}

}  // namespace widgets
