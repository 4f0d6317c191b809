/*
 * Turns the text's digits Persian, finds the overlay host of the context's window and hands the
 * message to its bar slot, falling back to the debug log when there is no window.
 */
#include "message_bar.h"

#include "common/persian_digits.h"
#include "overlay_host.h"
#include "services/logging.h"
#include "snack_bar_slot.h"

namespace widgets {

namespace {

using services::lcMessages;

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
