/*
 * Shows a dialog with one required text field and, on its button, writes the typed group name to
 * each listed ware that the store still has. The constructor keeps the list and fills the field;
 * apply() then checks the field, collects changed copies, writes them, reloads the groups and
 * closes, in that order. The store and the group provider are held by reference, so both must
 * outlive the dialog.
 */
#include "change_group_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/ware_provider.h"
#include "common/widgets/controls/action_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "screens/ware_screen/services/ware_store.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

// Called while the base class is still being built, when the panel's own members do not exist yet,
// so the pointer may only be kept for the click and not used here.
widgets::ActionButton* applyButton(GroupManagePanel* panel) {
    auto* button = new widgets::ActionButton({.onPressed = [panel] { panel->apply(); },
                                              .icon = QStringLiteral("check_circle"),
                                              .label = app::AppLocalizations::current().apply()});
    button->setObjectName(QStringLiteral("applyGroup"));
    return button;
}

QString titleText() {
    const auto& t = app::AppLocalizations::current();
    return t.edit() + QLatin1Char(' ') + t.category();
}

}  // namespace

GroupManagePanel::GroupManagePanel(QString subGroup, WareList wares, WareStore& store, app::WareProvider& groups,
                                   app::UiContext* context, QWidget* parent)
    : widgets::CustomDialog({.title = titleText(), .body = new QWidget, .actions = {applyButton(this)}}, parent),
      wares_(std::move(wares)),
      store_(store),
      groups_(groups),
      context_(context) {
    setObjectName(QStringLiteral("groupManagePanel"));
    const auto& t = app::AppLocalizations::current();
    setLayoutDirection(t.language() == QLocale::Persian ? Qt::RightToLeft : Qt::LeftToRight);
    current_ = new widgets::PlainLabel(t.currentName() + QStringLiteral(": ") + subGroup);
    current_->setObjectName(QStringLiteral("currentGroupName"));
    field_ = new widgets::CustomTextField({.label = t.newName(), .maxLength = 50, .isRequired = true});
    // The first ware stands for the whole list: a selection from groups A and B, with A first,
    // opens with A in the field.
    if (!wares_.empty()) field_->controller()->setText(QString::fromStdString(wares_.front()->category.value_or("")));
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(12);
    column->addWidget(current_);
    column->addWidget(field_);
}

void GroupManagePanel::apply() {
    if (!field_->validate() || wares_.empty()) return;
    const std::string name = field_->text().toStdString();
    const bool written = app::guard(context_, app::AppLocalizations::current().categoryNotRenamed(), [&] {
        WareList renamed;
        for (const auto& ware : wares_) {
            const WarePtr stored = store_.byId(ware->wareID.value_or(""));
            if (!stored) continue;  // deleted meanwhile
            // The new name goes on a copy, so whoever shares the stored object does not see it
            // change if the write fails.
            auto copy = std::make_shared<model::Ware>(*stored);
            copy->category = name;
            renamed.push_back(std::move(copy));
        }
        // With three wares listed and one gone, two are written; the missing one does not count as
        // a failure.
        store_.putAll(renamed);
    });
    if (!written) return;
    // Read afresh: the application's index hears of these puts only a turn later.
    groups_.loadCategories(store_.box());
    field_->controller()->clear();
    closeWith(false);
}

}  // namespace ware
