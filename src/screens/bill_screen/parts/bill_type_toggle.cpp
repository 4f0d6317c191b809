/*
 * Lets the user switch a bill's type, with a question in between. A press gives an index, which is
 * turned into a type name and passed to ask; a yes closes the alert and calls onChanged_. The
 * answer does not alter type_: only setType does, so the owner calls it to make a change show.
 */
#include "bill_type_toggle.h"

#include <QVBoxLayout>

#include "app/constants/enums.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"

namespace bill {

namespace {

QStringList labels() {
    QStringList shown;
    for (const QString& type : app::namesList<app::BillType>()) shown << BillTypeToggle::labelOf(type);
    return shown;
}

}  // namespace

BillTypeToggle::BillTypeToggle(std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)) {
    buttons_ = new widgets::CustomToggleButton(
        {.names = labels(), .onChanged = [this](std::optional<int> index) {
             // The index counts in the order of namesList, the same order labels() follows, so
             // both must read the same list.
             if (index) ask(app::namesList<app::BillType>().at(*index));
         }});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buttons_);
}

QString BillTypeToggle::labelOf(const QString& type) {
    return app::AppLocalizations::current().billOf(app::billTypeTranslate(type));
}

void BillTypeToggle::setType(const QString& type) {
    type_ = type;
    // The button is picked by its text, so it has to come from labelOf, as the buttons' names do.
    buttons_->setSelected(labelOf(type));
}

widgets::CustomAlert* BillTypeToggle::ask(const QString& chosen) {
    auto* alert = new widgets::CustomAlert(
        {.question = app::AppLocalizations::current().changeBillType()
                         .arg(app::billTypeTranslate(type_), app::billTypeTranslate(chosen)),
         .onYes = [this, chosen](widgets::CustomAlert& alert) {
             alert.closeWith(true);
             if (onChanged_) onChanged_(chosen);
         }});
    alert->open(this);
    return alert;
}

}  // namespace bill
