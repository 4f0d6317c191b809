/*
 * Shows the form that adds an operator or edits one, and carries its save through to the store.
 * build makes the widgets; rebuild then puts the current rights and role choices into them. What
 * the user has entered lives outside the widgets, in fields_, picturePath_ and selectedType_, so a
 * newly built frame shows it again. A save validates the form, makes sure a first operator has a
 * password, checks the current password where the rights ask for it, hashes a new one and ends in
 * write. The checking and hashing are asynchronous, and saving_ keeps a second save out meanwhile.
 */
#include "add_user_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/labels.h"
#include "app/errors/error_handler.h"
#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "app/provider/user_provider.h"
#include "app/shell/role_check.h"
#include "common/jobs/run_then_callback.h"
#include "common/persian_digits.h"
#include "common/widgets/centred.h"
#include "common/widgets/controls/busy_cover.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/plain_label.h"
#include "model/uuid.h"
#include "page_kit/inputs/confirm_action.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/pictures/holders/item_image_holder.h"
#include "panels/set_password_panel.h"
#include "services/password_service.h"
#include "user_routes.h"
#include "widgets/pass_text_field.h"
#include "user_texts.h"

namespace user {

namespace {

constexpr int kFormWidth = 550;
constexpr int kPictureHeight = 150;

// No user, no image and an empty image all become nullopt, so the page has a single form of "no
// picture" to compare with.
std::optional<QString> shownPicture(const std::shared_ptr<const model::User>& user) {
    if (!user || !user->image || user->image->empty()) return std::nullopt;
    return QString::fromStdString(*user->image);
}

// The picture a save keeps: the stored one while the page shows it, else a
// copy of the shown file in the profile folder. A failed copy is recorded by
// saveImage and keeps the stored picture.
std::optional<std::string> pictureToKeep(const std::optional<QString>& shown, const model::User* stored,
                                         const std::string& id) {
    const std::optional<std::string> storedImage = stored ? stored->image : std::nullopt;
    // Brought to the same form as the shown path, so that the two can be compared. A stored empty
    // path counts as no picture: with none shown they match, and the stored value goes back
    // unchanged.
    const std::optional<QString> storedPath =
        storedImage && !storedImage->empty() ? std::optional(QString::fromStdString(*storedImage)) : std::nullopt;
    if (shown == storedPath) return storedImage;
    // They differ and nothing is shown: the picture was taken away, so the record loses it.
    if (!shown) return std::nullopt;
    const auto copied = app::saveImage(shown, QString::fromStdString(id), app::Address::profileDirectory());
    return copied ? std::optional(copied->toStdString()) : storedImage;
}

// The form in the middle of a scrolled area, as wide as it may be.
QScrollArea* centredScroll(QWidget* content) {
    // Made without a parent: the layout it is added to gives it one, and the area in turn owns its
    // content.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(widgets::centred(content));
    return scroll;
}

}  // namespace

// The controllers last as long as the page, while the field pointers belong to the present frame
// and are set again by each build.
struct AddUserScreen::Fields {
    widgets::TextController name, email, phone, userName, password, description, currentPassword;
    widgets::CustomTextField* nameField = nullptr;
    widgets::CustomTextField* phoneField = nullptr;
    // Name, e-mail, user name and description: the admin's to change.
    std::vector<widgets::CustomTextField*> details;
};

AddUserScreen::AddUserScreen(std::shared_ptr<const model::User> edited, const UserSetup& setup, QWidget* parent)
    : app::Page(kAddUserRoute.name(), parent),
      setup_(setup),
      store_(setup.data),
      edited_(std::move(edited)),
      fields_(std::make_unique<Fields>()),
      picturePath_(shownPicture(edited_)) {
    setObjectName(QStringLiteral("addUserScreen"));
    // Must come before build, which makes the current password field only if these rights ask for
    // it.
    readRights();
    if (edited_) {
        setForm(OperatorRules::formOf(*edited_));
        if (edited_->userType) selectedType_ = QString::fromStdString(*edited_->userType);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Made before build, which raises it over the new frame.
    busy_ = new widgets::BusyCover(this);
    build();
    // The user types screen writes the shop record when it closes: the
    // choices follow it, as they follow new operators; a new sign-in
    // changes what may be edited.
    watch(setup_.data.shop().box());
    watch(setup_.data.operators().box());
    watchHolder(&setup_.users);
    // Until this first rebuild the widgets exist, but the role list has no choices and no rights
    // have been applied.
    rebuild();
}

// Defined here because destroying fields_ needs the full Fields type.
AddUserScreen::~AddUserScreen() = default;

// Can run again over a page in use: the old frame is taken out and a new one made around the same
// controllers. Widget pointers taken before a call must not be used after it.
void AddUserScreen::build() {
    if (frame_) {
        layout()->removeWidget(frame_);
        frame_->hide();
        // Left to the event loop, so a handler of one of the old widgets can still finish if it is
        // running now.
        frame_->deleteLater();
    }
    // Made again only where the rights ask for them.
    currentPasswordField_ = nullptr;
    deleteButton_ = nullptr;
    // These point into the old frame, and applyRights would otherwise go on to use them after it
    // is deleted.
    fields_->details.clear();

    auto* content = new QWidget;
    content->setMaximumWidth(kFormWidth);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(10);
    buildPictureAndRole(column);
    buildFields(column);
    buildSaveRow(column);
    column->addStretch();

    frame_ = new QWidget(this);
    auto* frame = new QVBoxLayout(frame_);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(new widgets::CustomAppBar(isEdit() ? texts().editOperator() : texts().addOperator(),
                                               buildActions()));
    frame->addWidget(centredScroll(content), 1);
    layout()->addWidget(frame_);
    // The new frame is a later child than the cover and would otherwise lie on top of it.
    busy_->raise();
}

// Needs both steps: build reads the texts again but leaves the new role list empty and the rights
// unapplied.
void AddUserScreen::retranslate() {
    build();
    rebuild();
}

void AddUserScreen::buildPictureAndRole(QVBoxLayout* column) {
    pictureSlot_ = new imaging::ItemImageHolder(
        {.imagePath = picturePath_, .onChanged = [this](const std::optional<QString>& path) { setPicturePath(path); }},
        setup_.pickFile);
    // In the proportion 16 to 9: 150 high gives 266 wide, rounded down.
    pictureSlot_->setFixedSize(kPictureHeight * 16 / 9, kPictureHeight);
    column->addWidget(pictureSlot_, 0, Qt::AlignHCenter);

    auto* roleRow = new QHBoxLayout;
    roleList_ = new widgets::DropListModel({.width = 160, .title = texts().operatorRole()});
    roleList_->setObjectName(QStringLiteral("roleList"));
    roleRow->addWidget(roleList_);
    roleRow->addStretch();
    auto* manage = new widgets::CustomButton(
        {.label = texts().manageUserTypes(),
         .onPressed = [this] { app::goTo(*navigator(), setup_.users, kUserTypesRoute, true); },
         .width = 120,
         .height = 35,
         .fontSize = 13});
    manage->setObjectName(QStringLiteral("openUserTypes"));
    manageTypes_ = manage;
    roleRow->addWidget(manage);
    column->addLayout(roleRow);
}

void AddUserScreen::buildFields(QVBoxLayout* column) {
    Fields& f = *fields_;
    // Adds a labelled field to the column and returns it. The field writes into the given
    // controller, so its text outlives it.
    const auto field = [&](const QString& label, widgets::TextController& text, int maxLength,
                           app::TextFormatter formatter = app::TextFormatter::normal, int lines = 1,
                           widgets::FieldValidator validator = {}, bool required = false) {
        auto* made = new widgets::CustomTextField({.label = label,
                                                   .controller = &text,
                                                   .maxLines = lines,
                                                   .maxLength = maxLength,
                                                   .formatter = formatter,
                                                   .isRequired = required,
                                                   .validator = std::move(validator)});
        column->addWidget(made);
        return made;
    };
    f.nameField = field(texts().name(), f.name, 35, app::TextFormatter::normal, 1,
                        [](const QString& text) -> std::optional<QString> {
                            // Blanks alone are no name: the name is stored trimmed.
                            if (text.trimmed().isEmpty()) return texts().required();
                            return std::nullopt;
                        },
                        true);
    f.details.push_back(f.nameField);
    f.details.push_back(field(texts().email(), f.email, 35));
    // Kept out of details because applyRights enables it by another right, typeAndPhone, which it
    // shares with the role list.
    f.phoneField = field(texts().phoneNumber(), f.phone, 11, app::TextFormatter::number, 1,
                         [](const QString& text) -> std::optional<QString> {
                             if (!OperatorRules::phone(text).valid) return texts().badPhone();
                             return std::nullopt;
                         },
                         true);
    f.details.push_back(field(texts().loginName(), f.userName, 35));
    buildPasswordRow(column);
    f.details.push_back(field(texts().description(), f.description, 120, app::TextFormatter::normal, 4));
}

void AddUserScreen::buildPasswordRow(QVBoxLayout* column) {
    Fields& f = *fields_;
    auto* passwordRow = new QHBoxLayout;
    // Only shows that a password was chosen: the dialog of "تغییر" sets it.
    passwordRow->addWidget(new PassTextField({.controller = &f.password, .label = texts().operatorPassword(), .enabled = false}),
                           1);
    auto* change = new widgets::CustomButton(
        {.label = texts().change(), .onPressed = [this] { openPasswordPanel(); }, .width = 90, .height = 35,
         .fontSize = 13});
    change->setObjectName(QStringLiteral("openPasswordPanel"));
    changePassword_ = change;
    passwordRow->addWidget(change, 0, Qt::AlignVCenter);
    column->addLayout(passwordRow);
    passwordNote_ = new widgets::PlainLabel;
    passwordNote_->setObjectName(QStringLiteral("passwordNote"));
    passwordNote_->setWordWrap(true);
    column->addWidget(passwordNote_);
    // The label is new, but a password may already have been chosen before the frame was made
    // again.
    notePassword();
}

// The demand for an admin password comes before the other two texts and is the only one in red.
// Otherwise the note depends on whether a new password is waiting in fields_.
void AddUserScreen::notePassword(bool adminNeedsOne) {
    passwordNote_->setText(adminNeedsOne      ? texts().adminPasswordNeeded()
                           : hasNewPassword() ? texts().passwordChosen()
                                              : texts().passwordHowTo());
    passwordNote_->setStyleSheet(adminNeedsOne ? QStringLiteral("color: #D32F2F;") : QStringLiteral("color: #616161;"));
}

void AddUserScreen::buildSaveRow(QVBoxLayout* column) {
    Fields& f = *fields_;
    // Only where it is asked: a required field hidden would stop every save.
    if (rights_.currentPassword) {
        // The validator reads only the flag, not the text: the real check is asynchronous.
        // checkCurrentPassword sets the flag once the verdict is in and then has the field
        // validate itself again.
        currentPasswordField_ = new PassTextField({.controller = &f.currentPassword,
                                                   .label = texts().currentPassword(),
                                                   .validator = [this](const QString&) -> std::optional<QString> {
                                                       if (wrongCurrentPassword_) return texts().wrongCurrentPassword();
                                                       return std::nullopt;
                                                   }});
        currentPasswordField_->setObjectName(QStringLiteral("currentPassword"));
        // A verdict holds only for the text it was made on, so typing drops it. The field is the
        // connection's context, so the connection ends with the field while the controller lives
        // on.
        connect(&f.currentPassword, &widgets::TextController::textChanged, currentPasswordField_,
                [this] { wrongCurrentPassword_ = false; });
        column->addWidget(currentPasswordField_);
    }
    saveButton_ = new widgets::CustomButton(
        {.label = isEdit() ? texts().saveChanges() : texts().addOperator(),
         .onPressed = [this] { save(); },
         .height = 45});
    saveButton_->setObjectName(QStringLiteral("saveUser"));
    saveButton_->setMaximumWidth(450);
    saveButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addSpacing(8);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    // With 100 parts against 1 on each side the button takes nearly the whole row. Once it reaches
    // its 450 limit, the side stretches share what is left and keep it centred.
    saveRow->addWidget(saveButton_, 100);
    saveRow->addStretch(1);
    column->addLayout(saveRow);
}

QList<QWidget*> AddUserScreen::buildActions() {
    QList<QWidget*> actions;
    // An admin gets no delete button at all, and neither does a new operator; deleteButton_ then
    // stays null, which applyRights allows for.
    if (isEdit() && !services::Operators::isAdmin(*edited_)) {
        auto* remove = new widgets::CustomButton({.label = texts().deleteOperator(),
                                                  .onPressed = [this] { askDelete(); },
                                                  .height = 34,
                                                  .color = QColor(0xD3, 0x2F, 0x2F),
                                                  .fontSize = 13,
                                                  .icon = QStringLiteral("delete")});
        remove->setObjectName(QStringLiteral("deleteUser"));
        deleteButton_ = remove;
        actions.append(remove);
    }
    return actions;
}

// Updates the widgets in place, unlike build, so the fields are not made again when rights or
// roles change.
void AddUserScreen::rebuild() {
    applyRights();
    refreshRoles();
}

void AddUserScreen::readRights() {
    app::guard(this, QStringLiteral("AddUserScreen access error"), [&] {
        // Judged by the operator as stored now, whose role may have changed since the page opened,
        // or by the page's own copy if the store has none. For a new operator both are null. If a
        // read throws, rights_ keeps its earlier value.
        const auto stored = edited_ ? store_.operatorById(edited_->userId.value_or("")) : nullptr;
        rights_ = store_.accessOf(setup_.users.values().activeUser).rightsOver(stored ? stored.get() : edited_.get());
    });
}

void AddUserScreen::applyRights() {
    readRights();
    for (widgets::CustomTextField* detail : fields_->details) detail->setEnabled(rights_.details);
    fields_->phoneField->setEnabled(rights_.typeAndPhone);
    roleList_->setEnabled(rights_.typeAndPhone);
    manageTypes_->setVisible(rights_.typeAndPhone);
    changePassword_->setEnabled(rights_.password);
    pictureSlot_->setEnabled(rights_.picture);
    // The field may be there from an earlier build though it is no longer asked for, so it is
    // hidden. The opposite case, asked for but not built, is handled in save.
    if (currentPasswordField_) currentPasswordField_->setVisible(rights_.currentPassword);
    saveButton_->setVisible(rights_.any());
    if (deleteButton_) deleteButton_->setVisible(rights_.remove);
}

void AddUserScreen::refreshRoles() {
    // These defaults stand if reading the store fails, and the list is then still filled from
    // them.
    bool any = false;
    std::vector<UserType> types;
    app::guard(this, QStringLiteral("AddUserScreen userTypesList error"), [&] {
        // The operator being edited counts: editing the only operator is not
        // adding the first one.
        any = store_.anyOperator() || isEdit();
        types = store_.userTypes();
    });
    const std::optional<QString> editedType =
        edited_ && edited_->userType ? std::optional(QString::fromStdString(*edited_->userType)) : std::nullopt;
    choices_ = OperatorRules::roleChoices(any, editedType, types);
    QStringList items;
    QStringList labels;
    // The two lists run in step: the label at an index is the display name of the role at that
    // index.
    for (const auto& choice : choices_) {
        items.append(choice);
        labels.append(app::userTypeTranslate(choice));  // the built-in names in the page's language; stored as they are
    }
    // A changed copy of the present settings, which keeps the width and title given when the list
    // was made.
    auto params = roleList_->params();
    params.items = items;
    params.labels = labels;
    // chosenType picks from choices_, so choices_ must already be the new list.
    params.value = chosenType();
    params.onChanged = [this](const QString& type) { pickType(type); };
    roleList_->setParams(params);
}

// Worked out at each call rather than stored, so the role shown by the list and the role written
// by a save come from the same rule.
QString AddUserScreen::chosenType() const { return OperatorRules::chosenType(selectedType_, choices_); }

void AddUserScreen::pickType(const QString& type) {
    selectedType_ = type;
    refreshRoles();
}

// Only the typed details: write adds the role, the password hash and the picture itself.
OperatorRules::Form AddUserScreen::form() const {
    const Fields& f = *fields_;
    return {.name = f.name.text(),
            .email = f.email.text(),
            .phone = f.phone.text(),
            .userName = f.userName.text(),
            .description = f.description.text()};
}

void AddUserScreen::setForm(const OperatorRules::Form& form) {
    Fields& f = *fields_;
    f.name.setText(form.name);
    f.email.setText(form.email);
    f.phone.setText(form.phone);
    f.userName.setText(form.userName);
    f.description.setText(form.description);
}

void AddUserScreen::setPicturePath(const std::optional<QString>& path) {
    // An empty path becomes no picture, as in shownPicture; pictureToKeep relies on this when it
    // compares the two.
    picturePath_ = path && !path->isEmpty() ? path : std::nullopt;
    // The parameters are replaced as a whole, so the callback has to be given again or later
    // changes would not arrive here.
    pictureSlot_->setParams(
        {.imagePath = picturePath_, .onChanged = [this](const std::optional<QString>& changed) { setPicturePath(changed); }});
}

void AddUserScreen::openPasswordPanel() {
    const QString current = fields_->password.text();
    (new SetPasswordPanel(current.isEmpty() ? std::nullopt : std::optional(current),
                          [this](const QString& chosen) { setPassword(chosen); }))
        ->open(this);
}

void AddUserScreen::setPassword(const QString& password) {
    // Nothing is stored yet: the password waits here until a save hashes it.
    fields_->password.setText(password);
    notePassword();
}

bool AddUserScreen::hasNewPassword() const { return !fields_->password.text().isEmpty(); }

widgets::CustomTextField* AddUserScreen::nameField() const { return fields_->nameField; }
widgets::CustomTextField* AddUserScreen::phoneField() const { return fields_->phoneField; }

void AddUserScreen::setCurrentPassword(const QString& password) { fields_->currentPassword.setText(password); }

// True means that the save was started, not that it was written; the saved signal tells that. The
// signal can even come before the return, since write runs at once when there is no password to
// check or hash.
bool AddUserScreen::save() {
    if (saving_) return false;
    if (!rights_.any()) {
        refuse();
        return false;
    }
    // Has to precede the validation, or an earlier wrong verdict would refuse the form before the
    // password is checked again.
    wrongCurrentPassword_ = false;
    const bool valid = widgets::CustomTextField::validateForm(this);
    // The phone is shown as it will be stored: without its leading zero,
    // also when it was refused.
    if (const auto phone = OperatorRules::phone(fields_->phone.text());
        phone.text != common::toAsciiDigits(fields_->phone.text()))
        fields_->phone.setText(phone.text);
    if (!valid) return false;
    // Signed in anew since the page opened: the page lacks the field it now needs.
    if (rights_.currentPassword && !currentPasswordField_) {
        refuse();
        return false;
    }
    // Asked only once the form is valid, so the panel doesn't open over fields that still need
    // correcting.
    if (addsAdminWithoutPassword()) {
        askAdminPassword();
        return false;
    }
    // Set only now, after every early return: the password panel calls save again, and that call
    // would be turned away if this were already true.
    saving_ = true;
    if (rights_.currentPassword) checkCurrentPassword();
    else hashNewPassword();
    return true;
}

bool AddUserScreen::addsAdminWithoutPassword() {
    if (isEdit() || hasNewPassword()) return false;
    bool first = false;
    // If this read fails, first stays false and the save goes on; write asks the store again under
    // its own guard.
    app::guard(this, texts().operatorNotSaved(), [&] { first = !store_.anyOperator(); });
    return first;
}

void AddUserScreen::askAdminPassword() {
    notePassword(true);
    // Chosen, the save goes on as it was asked for.
    (new SetPasswordPanel(std::nullopt, [this](const QString& chosen) {
        // The password must be in place before save runs, or save would find none and open the
        // panel again. The whole form is validated once more on the way.
        setPassword(chosen);
        save();
    }))->open(this);
}

void AddUserScreen::checkCurrentPassword() {
    // Read from the store now, so the check is made against the password as it stands and not as
    // it was when the page opened.
    const auto stored = store_.operatorById(edited_->userId.value_or(""));
    const QString kept = QString::fromStdString(stored ? stored->password.value_or("") : std::string());
    const auto verdict = setup_.passwords.verify(fields_->currentPassword.text(), kept);
    busy_->holdWhile(QFuture<void>(verdict));
    jobs::thenCallback(verdict, this, [this](const QFuture<services::PasswordHasher::Verdict>& done) {
        // Starts as a mismatch, so only a verdict that really arrived can let the save go on.
        // result() rethrows an error from the checking job, which guard turns into a failed save.
        auto answer = services::PasswordHasher::Verdict::Mismatch;
        if (!app::guard(this, texts().operatorNotSaved(), [&] { answer = done.result(); })) return endSave(false);
        if (answer == services::PasswordHasher::Verdict::Mismatch) {
            // Set before validate, whose validator reads it to show the error under the field.
            wrongCurrentPassword_ = true;
            currentPasswordField_->field()->validate();
            return endSave(false);
        }
        hashNewPassword();
    });
}

void AddUserScreen::hashNewPassword() {
    // With no new password there is nothing to wait for, and the record is written straight away.
    if (!hasNewPassword()) return write(std::nullopt);
    // About a second of hashing: on the service's threads, the page veiled.
    const QFuture<QString> hashed = setup_.passwords.hash(fields_->password.text());
    busy_->holdWhile(QFuture<void>(hashed));
    jobs::thenCallback(hashed, this, [this](const QFuture<QString>& done) {
        std::optional<QString> hash;
        // A failed hash ends the save here, before anything is written.
        if (!app::guard(this, texts().operatorNotSaved(), [&] { hash = done.result(); })) return endSave(false);
        write(hash);
    });
}

// The last step of a save, with three outcomes: written is set on success, refused is true when
// the store turns the user's rights down, and ok is false on another error. Only the first goes on
// to the sign-in and closes the page.
void AddUserScreen::write(const std::optional<QString>& passwordHash) {
    std::shared_ptr<const model::User> written;
    bool refused = false;
    bool firstOperator = false;
    const bool ok = app::guard(this, texts().operatorNotSaved(), [&] {
        // Has to be read before the save: afterwards the store holds at least this operator.
        firstOperator = !store_.anyOperator();
        // The operator as stored now: fields this page does not show stay.
        std::shared_ptr<const model::User> stored;
        if (edited_) stored = store_.operatorById(edited_->userId.value_or(""));
        // No longer in the store: the copy the page was opened with stands in for it.
        if (edited_ && !stored) stored = edited_;
        // An existing operator keeps the same id; a new one, or a record without an id, gets a
        // fresh UUID.
        const std::string id = stored ? stored->userId.value_or(model::Uuid::v1()) : model::Uuid::v1();
        // Done before the record is saved, because the record must hold the path of the copied
        // file.
        const auto image = pictureToKeep(picturePath_, stored.get(), id);
        auto user = OperatorRules::toSave(form(), stored.get(), id, chosenType(), passwordHash, image, model::now());
        try {
            store_.saveOperator(store_.accessOf(setup_.users.values().activeUser), user);
        } catch (const UserStore::Refused&) {
            // Caught inside the guarded step, so guard sees no error and ok stays true. That is
            // why endSave is given both ok and refused.
            refused = true;
            return;
        }
        // Moved from only after saveOperator has returned, as the store still needs the record
        // until then.
        written = std::make_shared<const model::User>(std::move(user));
    });
    if (refused) refuse();
    // Told before the page closes, and on failure too, since the return below would skip it.
    endSave(ok && !refused);
    if (!written) return;
    const auto& active = setup_.users.values().activeUser;
    // Someone editing their own record: the signed-in copy has to follow, or the rest of the
    // program would go on with the old one.
    if (active && active->userId == written->userId)
        app::guard(this, texts().operatorNotSaved(), [&] { setup_.users.updateSignedIn(*written); });
    // A new shop's first operator, the admin, is signed in for the run: with
    // an operator stored, nobody signed in could go no further. The next
    // start asks for the sign-in.
    else if (firstOperator && !active)
        app::guard(this, texts().operatorSignInFailed(), [&] { setup_.users.setUser(*written, false); });
    if (!isEdit()) app::showSnackBar(*this, texts().operatorAdded(), app::SnackType::success);
    closePage();
}

void AddUserScreen::endSave(bool written) {
    // Cleared before the signal, so that a listener may start another save right away.
    saving_ = false;
    emit saved(written);
}

void AddUserScreen::refuse() {
    app::showSnackBar(*this, texts().adminOnly(), app::SnackType::error);
}

void AddUserScreen::askDelete() {
    // Asked again although the button is made and shown by the same rules, so that the action
    // doesn't depend on what happens to be visible.
    if (!edited_ || services::Operators::isAdmin(*edited_)) return;
    if (!rights_.remove) return refuse();
    if (!app::userPermission(this, setup_.users, QStringLiteral("deleteUser"))) return;
    const std::string id = edited_->userId.value_or("");
    // The id is copied into the action, but the access is worked out when the action runs: whoever
    // is signed in at that moment is the one whose rights count.
    widgets::confirmAction(
        *this, texts().deleteOperatorQuestion(), texts().operatorNotDeleted(),
        [this, id] { store_.removeOperator(store_.accessOf(setup_.users.values().activeUser), id); },
        [this] { closePage(); });
}

}  // namespace user
