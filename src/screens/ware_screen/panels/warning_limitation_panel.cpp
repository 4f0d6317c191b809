/*
 * Builds the stock limit dialog and turns the text typed into it into the dialog's result. The
 * text travels through entered_: the constructor seeds it from the given limit, the field's
 * onChanged replaces it, and save() reads it instead of asking the field. From there save()
 * dismisses the dialog, keeps it open with an error, or closes it with a number brought into
 * range.
 */
#include "warning_limitation_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "common/number_format.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "screens/ware_screen/services/ware_numbers.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

// Runs while the base class is still being built, so the panel may only be captured here; save()
// is reached later, on a press.
widgets::ActionButton* saveButtonOf(WarningLimitationPanel* panel) {
    auto* button = new widgets::ActionButton({.onPressed = [panel] { panel->save(); },
                                              .icon = QStringLiteral("check_circle"),
                                              .label = app::AppLocalizations::current().save()});
    button->setObjectName(QStringLiteral("saveLimit"));
    return button;
}

}  // namespace

WarningLimitationPanel::WarningLimitationPanel(std::optional<double> limit, QWidget* parent)
    : widgets::CustomDialog({.title = app::AppLocalizations::current().stockWarningTitle(),
                             .body = new QWidget,
                             .actions = {saveButtonOf(this)}},
                            parent),
      field_(new widgets::CounterTextfield({.isDecimal = true,
                                            .label = app::AppLocalizations::current().warningLimit(),
                                            .onChanged = [this](const QString& text) { entered_ = text; },
                                            .minValue = 0,
                                            .maxValue = kMaximum})),
      error_(new widgets::PlainLabel) {
    setObjectName(QStringLiteral("warningLimitationPanel"));
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 8, 0, 8);
    auto* row = new QHBoxLayout;
    row->addWidget(new widgets::PlainLabel(app::AppLocalizations::current().stockWarningRow()));
    row->addWidget(field_);
    row->addStretch();
    column->addLayout(row);
    error_->setObjectName(QStringLiteral("limitError"));
    error_->setStyleSheet(QStringLiteral("color: #D32F2F; font-size: 12px;"));
    error_->hide();
    column->addWidget(error_);
    // The label is the context object, so the connection ends with it. isHidden() tells whether
    // the error was hidden on purpose, whatever the state of the dialog around it.
    connect(&app::LanguageSwitch::instance(), &app::LanguageSwitch::changed, error_, [this] {
        if (!error_->isHidden()) error_->setText(app::AppLocalizations::current().notANumber());
    });
    // Set here as well as in the field, so that saving an untouched dialog gives back the limit it
    // was opened with.
    if (limit) entered_ = plainNumberText(model::Number(*limit));
    field_->setText(entered_);
}

void WarningLimitationPanel::save() {
    const QString text = entered_.trimmed();
    // Text of spaces alone is trimmed to nothing and counts as no limit.
    if (text.isEmpty()) return dismiss();
    const auto number = readNumber(text);
    if (!number) {
        error_->setText(app::AppLocalizations::current().notANumber());
        error_->show();
        return;
    }
    // With kMaximum at 1,000,000, an entry of 2500000 closes with 1000000 and one of -5 closes
    // with 0.
    closeWith(std::clamp(*number, 0.0, kMaximum));
}

}  // namespace ware
