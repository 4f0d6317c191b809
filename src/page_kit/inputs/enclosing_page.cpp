/*
 * Walks up the parent chain, starting with the widget itself, to the nearest page.
 */
#include "enclosing_page.h"

#include "app/shell/page.h"

namespace widgets {

app::Page* enclosingPage(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* page = qobject_cast<app::Page*>(w)) return page;
    return nullptr;
}

}  // namespace widgets
