/*
 * Turns a label, an icon, a colour and an action into a finished button, using the one colour for
 * both icon and outline.
 */
#include "drop_buttons.h"

#include "action_button.h"
#include "control_colors.h"

namespace widgets {

// Each call makes a new button. A parent passed in deletes it; without one the caller has to.
ActionButton* DropButtons::make(QWidget* parent) const {
    auto* button = new ActionButton({.onPressed = action,
                                     .icon = icon,
                                     .label = label,
                                     .backgroundColor = Qt::white,
                                     .borderColor = colour,
                                     .iconColor = colour,
                                     .height = 30,
                                     .textColor = kBlack54,
                                     .elevation = 0,
                                     .hoverElevation = 1},
                                    parent);
    button->setLayoutDirection(Qt::RightToLeft);
    button->setAccessibleName(label);
    return button;
}

}  // namespace widgets
