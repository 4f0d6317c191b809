/*
 * Stacks an optional toggle, a snippet bar and a text field over one shared text controller. A
 * click on the toggle changes nothing here: it calls onToggle, and the owner answers with setOpen,
 * which keeps the flag and has apply redraw. The text lives in the controller, so closing the
 * field hides it without clearing it.
 */
#include "description_field.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/control_colors.h"
#include "common/widgets/material_icon.h"
#include "description_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"

namespace widgets {

DescriptionField::DescriptionField(Params params, const SnippetStore& store, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // When no toggle is wanted toggle_ stays null, and the owner's setOpen is what opens or closes
    // the field.
    if (params_.showToggle) {
        toggle_ = new QToolButton(this);
        toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle_->setAutoRaise(true);
        toggle_->setText(app::AppLocalizations::current().description());
        toggle_->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 13px; }").arg(kTeal.name()));
        connect(toggle_, &QToolButton::clicked, this, [this] {
            if (params_.onToggle) params_.onToggle();
        });
        column->addWidget(toggle_, 0, Qt::AlignLeft);
    }
    // A tapped snippet takes the place of the text already there. The controller must be set and
    // must outlive the field.
    const auto choose = [this](const QString& text) { params_.controller->setText(text); };
    bar_ = new DescriptionBar({.controller = params_.controller, .tag = params_.tag, .isPrivate = params_.isPrivate,
                               .onChoose = choose},
                              store, this);
    column->addWidget(bar_);
    const QString label = params_.label.isEmpty() ? app::AppLocalizations::current().description() : params_.label;
    field_ = new widgets::CustomTextField({.label = label,
                                           .controller = params_.controller,
                                           .maxLines = params_.lines,
                                           .maxLength = kMaxLength},
                                          this);
    column->addWidget(field_);
    // Comes last because apply needs bar_ and field_ in place; it brings the icon and the
    // visibility in line with the initial open flag.
    apply();
}

void DescriptionField::setOpen(bool open) {
    params_.open = open;
    apply();
}

void DescriptionField::apply() {
    if (toggle_)
        toggle_->setIcon(widgets::materialIcon(params_.open ? QStringLiteral("indeterminate_check_box")
                                                            : QStringLiteral("add_box"),
                                               kTeal));
    // The toggle itself stays visible when closed, so that it can be clicked to open the field
    // again.
    bar_->setVisible(params_.open);
    field_->setVisible(params_.open);
}

}  // namespace widgets
