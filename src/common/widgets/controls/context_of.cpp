/*
 * Climbs from a widget, itself included, through its parents to the nearest app::UiContext.
 */
#include "context_of.h"

#include <QWidget>

#include "app/ui_context.h"

namespace widgets {

app::UiContext* contextOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* context = dynamic_cast<app::UiContext*>(w)) return context;
    return nullptr;
}

}  // namespace widgets
