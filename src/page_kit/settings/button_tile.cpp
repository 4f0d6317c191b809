/*
 * Makes the outlined button before the row exists and gives it to the Field base, which sets it at
 * the end of the row. The tile keeps a typed pointer to that same widget, so its text can be
 * changed later without building the row again.
 */
#include "button_tile.h"

#include "common/widgets/brand.h"
#include "common/widgets/controls/action_button.h"

namespace settings_kit {

namespace {

widgets::ActionButton* outlinedButton(const QString& text, std::function<void()> onPressed) {
    auto* button = new widgets::ActionButton({.onPressed = std::move(onPressed),
                                              .label = text,
                                              .backgroundColor = Qt::white,
                                              .borderColor = widgets::kBrandColor,
                                              .iconColor = widgets::kBrandColor,
                                              .height = ButtonTile::kButtonHeight,
                                              .borderRadius = 8,
                                              .textColor = widgets::kBrandColor,
                                              .fontSize = 12,
                                              .elevation = 0,
                                              .hoverElevation = 1});
    button->setMinimumWidth(ButtonTile::kMinButtonWidth);
    return button;
}

}  // namespace

// The button is created inside the base initialiser, so `child()` is the way to get it back; the
// cast holds because outlinedButton returns an ActionButton.
ButtonTile::ButtonTile(Params params, QWidget* parent)
    : Field(params.label, outlinedButton(params.buttonText, std::move(params.onPressed)), parent),
      button_(static_cast<widgets::ActionButton*>(child())) {}

void ButtonTile::setButtonText(const QString& text) {
    // Works on a copy of the whole parameter set, so the press handler, colours and sizes stay as
    // they were when the text changes.
    widgets::ActionButton::Params params = button_->params();
    params.label = text;
    button_->setParams(std::move(params));
}

}  // namespace settings_kit
