/*
 * Puts an eye button inside a text field and keeps the two in step: a click goes to setHidden(),
 * which flips hidden_, passes it on to the field and changes the icon.
 */
#include "pass_text_field.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "common/widgets/material_icon.h"
#include "page_kit/inputs/custom_text_field.h"

namespace user {

PassTextField::PassTextField(Params params, QWidget* parent) : QWidget(parent) {
    eye_ = new QToolButton;
    eye_->setObjectName(QStringLiteral("passwordEye"));
    eye_->setAutoRaise(true);
    eye_->setCursor(Qt::PointingHandCursor);
    // A click on the eye leaves the keyboard with the field, so typing can go on.
    eye_->setFocusPolicy(Qt::NoFocus);
    connect(eye_, &QToolButton::clicked, this, [this] { setHidden(!hidden_); });
    field_ = new widgets::CustomTextField({.label = params.label,
                                           .controller = params.controller,
                                           .maxLength = kMaxLength,
                                           .suffix = eye_,
                                           .isRequired = static_cast<bool>(params.validator),
                                           .validator = params.validator,
                                           .enabled = params.enabled,
                                           .obscureText = true});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field_);
    refreshEye();
}

void PassTextField::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    // Only obscureText changes in the copied params, so the controller, the validator and the
    // label survive the switch.
    auto params = field_->params();
    params.obscureText = hidden;
    field_->setParams(params);
    refreshEye();
}

void PassTextField::refreshEye() {
    // The icon shows what a click will do, not the present state: hidden text gets the open eye.
    eye_->setIcon(widgets::materialIcon(hidden_ ? QStringLiteral("visibility") : QStringLiteral("visibility_off"),
                                        QColor(0, 0, 0, 138)));
}

}  // namespace user
