/*
 * Builds a dialog around one whole-number counter and hands the typed number to a callback. ask()
 * creates the dialog and opens it; the save button runs save(), which parses the text and either
 * closes with a double or shows an error under the field. Closing without a value reaches the
 * callback as std::nullopt.
 */
#include "textfield_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/number_format.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_button.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/label_font.h"

namespace bill {

// Carries the widgets from makeParts() to the private constructor, because the base class takes
// the body and the button before this class's own members can be set.
struct DialogTextField::Parts {
    QWidget* body;
    widgets::CounterTextfield* field;
    QLabel* error;
    widgets::CustomButton* save;
};

DialogTextField::Parts DialogTextField::makeParts(const QString& initialText) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* field = new widgets::CounterTextfield({.isDecimal = false,
                                                 .enabled = true,
                                                 .label = QString(),
                                                 .borderRadius = 20,
                                                 .step = 1,
                                                 .minValue = 0,
                                                 .maxValue = DialogTextField::kMaxNumber},
                                                body);
    field->setText(initialText);
    column->addWidget(field, 0, Qt::AlignHCenter);
    auto* error = widgets::formLabel(QString(), 12, colors::kRedAccent, body);
    error->setAlignment(Qt::AlignHCenter);
    error->hide();
    column->addWidget(error);
    auto* save = new widgets::CustomButton({.label = app::AppLocalizations::current().save(), .width = 160});
    return {body, field, error, save};
}

DialogTextField::DialogTextField(const QString& initialText, QWidget* parent)
    : DialogTextField(makeParts(initialText), parent) {}

DialogTextField::DialogTextField(Parts parts, QWidget* parent)
    : CustomDialog({.title = app::AppLocalizations::current().billNumber(), .body = parts.body, .actions = {parts.save}}, parent),
      field_(parts.field),
      error_(parts.error),
      save_(parts.save) {
    // The button is made before the dialog exists, so its handler can only be attached here, where
    // `this` is available. The current params are copied to keep the label and width.
    save_->setParams([&] {
        auto p = save_->params();
        p.onPressed = [this] { save(); };
        return p;
    }());
}

// isVisible() is also false while a parent is hidden, so this stays empty until the dialog itself
// is on screen.
QString DialogTextField::error() const { return error_->isVisible() ? error_->text() : QString(); }

void DialogTextField::save() {
    try {
        // The result has to hold a plain double, because ask() reads it with
        // std::any_cast<double>. When parsing throws, closeWith() is not reached.
        closeWith(widgets::DialogResult(common::stringToDouble(field_->text())));
    } catch (const common::NumberFormatError&) {
        error_->setText(app::AppLocalizations::current().enterANumber());
        error_->show();
    }
}

DialogTextField* DialogTextField::ask(QWidget* context, const QString& initialText,
                                      std::function<void(std::optional<double>)> onClosed) {
    auto* dialog = new DialogTextField(initialText);
    dialog->open(context, [onClosed = std::move(onClosed)](const widgets::DialogResult& result) {
        if (onClosed) onClosed(result.has_value() ? std::optional(std::any_cast<double>(result)) : std::nullopt);
    });
    return dialog;
}

}  // namespace bill
