#include "drop_buttons.h"

#include "action_button.h"

namespace widgets {

ActionButton* dropButtons(const QString& label, const QString& icon, const QColor& colour,
                          std::function<void()> action, QWidget* parent) {
    auto* button = new ActionButton({.onPressed = std::move(action),
                                     .icon = icon,
                                     .label = label,
                                     .backgroundColor = Qt::white,
                                     .borderColor = colour,
                                     .iconColor = colour,
                                     .height = 30,
                                     .textColor = QColor(0, 0, 0, 138),
                                     .elevation = 1,
                                     .hoverElevation = 2},
                                    parent);
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

}  // namespace widgets
