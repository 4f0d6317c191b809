/*
 * Builds the dialog in which an operator picks a new password and hands the result to a callback.
 * The text controllers and the two widgets needed later sit in one heap struct, filled before the
 * base dialog exists because the base takes its finished body and actions as constructor
 * arguments. Pressing the button runs the repeat field's check, closes the dialog, then passes the
 * password on.
 */
#include "set_password_panel.h"

#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/custom_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/user_screen/widgets/pass_text_field.h"

namespace user {

// The fields are given the addresses of these controllers, so the struct stays in one place on the
// heap; moving the unique_ptr that owns it leaves those addresses valid.
struct SetPasswordPanel::Texts {
    widgets::TextController current, fresh, repeat;
    // Both pointers stay null until options() has run.
    PassTextField* repeatField = nullptr;
    widgets::CustomButton* change = nullptr;
};

namespace {

// Fills the two widget pointers in `texts` as well as returning the dialog's content, so it must
// run before they are read.
widgets::CustomDialogOptions options(SetPasswordPanel::Texts& texts, const std::optional<QString>& current) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (current) {
        texts.current.setText(*current);
        column->addWidget(new PassTextField({.controller = &texts.current, .label = app::AppLocalizations::current().passwordSoFar()}));
    }
    column->addWidget(new PassTextField({.controller = &texts.fresh, .label = app::AppLocalizations::current().newPassword()}));
    texts.repeatField = new PassTextField({.controller = &texts.repeat,
                                           .label = app::AppLocalizations::current().repeatNewPassword(),
                                           .validator = [&texts](const QString& repeat) -> std::optional<QString> {
                                               // Compares with the new password as it stands when
                                               // the check runs: "1234" against "123" gives the
                                               // mismatch text.
                                               if (repeat != texts.fresh.text()) return app::AppLocalizations::current().repeatMismatch();
                                               return std::nullopt;
                                           }});
    column->addWidget(texts.repeatField);
    texts.change = new widgets::CustomButton({.label = app::AppLocalizations::current().change(), .width = 160});
    texts.change->setObjectName(QStringLiteral("changePassword"));

    widgets::CustomDialogOptions made;
    made.width = 420;
    made.title = app::AppLocalizations::current().setPassword();
    made.body = body;
    made.actions = {texts.change};
    return made;
}

}  // namespace

SetPasswordPanel::SetPasswordPanel(const std::optional<QString>& current, std::function<void(const QString&)> onChosen,
                                   QWidget* parent)
    : SetPasswordPanel(std::make_unique<Texts>(), current, std::move(onChosen), parent) {}

// The base is initialised first, so options() reads *texts before the pointer is moved into
// texts_. repeatField_ then reads texts_, which works because texts_ is declared before it.
SetPasswordPanel::SetPasswordPanel(std::unique_ptr<Texts> texts, const std::optional<QString>& current,
                                   std::function<void(const QString&)> onChosen, QWidget* parent)
    : widgets::CustomDialog(options(*texts, current), parent),
      texts_(std::move(texts)),
      onChosen_(std::move(onChosen)),
      repeatField_(texts_->repeatField) {
    setObjectName(QStringLiteral("setPasswordPanel"));
    // The button was made before `this` existed, so its press handler is added here, with its
    // other parameters kept.
    texts_->change->setParams([&] {
        auto params = texts_->change->params();
        params.onPressed = [this] { change(); };
        return params;
    }());
}

// Defined here because the unique_ptr's deleter needs the full Texts, which the header only
// declares.
SetPasswordPanel::~SetPasswordPanel() = default;

void SetPasswordPanel::setNewPassword(const QString& password, const QString& repeat) {
    texts_->fresh.setText(password);
    texts_->repeat.setText(repeat);
}

bool SetPasswordPanel::change() {
    if (!repeatField_->field()->validate()) return false;
    // Copied out before the dialog closes, so the callback's value does not depend on the fields
    // afterwards.
    const QString chosen = texts_->repeat.text();
    closeWith(true);
    // Calling an empty std::function would throw, so a panel without a callback just closes.
    if (onChosen_) onChosen_(chosen);
    return true;
}

}  // namespace user
