/*
 * Checks a typed group name and hands it to the group provider. The button and the Enter key both
 * end in submit(), where the field's validator compares the name with the provider's groups. Only
 * a name that passes is added, selected and given back as the dialog's result. The provider is
 * held by reference and must outlive the dialog.
 */
#include "create_group_panel.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/provider/ware_provider.h"
#include "common/widgets/controls/action_button.h"
#include "page_kit/inputs/custom_text_field.h"

namespace ware {

namespace {

QString createTitle() {
    const auto& t = app::AppLocalizations::current();
    return t.addItem(t.category());
}

// Runs inside the base class initializer, before field_ is set, so the panel pointer is only
// stored for the click.
widgets::ActionButton* submitButton(CreateGroupPanel* panel) {
    auto* button = new widgets::ActionButton(
        {.onPressed = [panel] { panel->submit(); }, .icon = QStringLiteral("add"), .label = createTitle()});
    button->setObjectName(QStringLiteral("createGroup"));
    return button;
}

}  // namespace

CreateGroupPanel::CreateGroupPanel(app::WareProvider& groups, QWidget* parent)
    : widgets::CustomDialog({.title = createTitle(), .body = new QWidget, .actions = {submitButton(this)}}, parent),
      groups_(groups) {
    setObjectName(QStringLiteral("createGroupPanel"));
    const auto& t = app::AppLocalizations::current();
    setLayoutDirection(t.language() == QLocale::Persian ? Qt::RightToLeft : Qt::LeftToRight);
    field_ = new widgets::CustomTextField({.label = t.categoryName(),
                                           .maxLength = 50,
                                           .isRequired = true,
                                           .validator = [this](const QString& name) -> std::optional<QString> {
                                               // The groups are read at each check, not once when
                                               // the dialog opens, so a group added meanwhile is
                                               // refused too. The match is exact: with "Tools"
                                               // present, "tools" passes.
                                               if (!groups_.categories().contains(name)) return std::nullopt;
                                               const auto& texts = app::AppLocalizations::current();
                                               return texts.repeated(texts.category());
                                           }});
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 8, 0, 8);
    column->addWidget(field_);
    // Enter adds the group as the button does.
    connect(field_->lineEditor(), &QLineEdit::returnPressed, this, &CreateGroupPanel::submit);
}

void CreateGroupPanel::submit() {
    if (!field_->validate()) return;
    // Taken as a copy because the field is emptied before the name goes to closeWith().
    const QString name = field_->text();
    groups_.addGroup(name);
    groups_.updateSelectedGroup(name);
    field_->controller()->clear();
    closeWith(name);
}

}  // namespace ware
