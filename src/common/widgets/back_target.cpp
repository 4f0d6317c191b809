/*
 * Climbs the parent chain from the widget's parent, so a widget is not its own back target.
 */
#include "back_target.h"

#include <QWidget>

namespace widgets {

BackTarget* backTargetOf(QWidget* widget) {
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* target = dynamic_cast<BackTarget*>(up)) return target;
    return nullptr;
}

}  // namespace widgets
