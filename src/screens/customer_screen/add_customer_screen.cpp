/*
 * Shows the form for adding a customer or editing an existing one, and stores the result together
 * with its picture. The typed text lives in controllers that outlast the widgets, so build() can
 * throw the whole layout away and make it anew in another language. rebuild() collects the names
 * in the customer box, and the duplicate hint compares the typed name with them. save() checks the
 * form, lets write() store the customer, then closes the page after an edit or empties the text
 * fields for the next customer.
 */
#include "add_customer_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/centred.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_app_bar.h"
#include "customer_pictures.h"
#include "customer_routes.h"
#include "model/uuid.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/pictures/holders/item_image_holder.h"
#include "services/customer_tools.h"
#include "screens/customer_screen/services/customer_store.h"
#include "common/widgets/plain_label.h"

namespace customer {

namespace {

constexpr int kFormWidth = 550;
constexpr int kPictureHeight = 150;
const QString kSaveFailedRoute = QStringLiteral("AddCustomerScreen saveCustomerOnLocalStorage error ");

}  // namespace

// The controllers own the text, while `nameField` points to a widget that each build() replaces,
// so it must be set again there.
struct AddCustomerScreen::Fields {
    widgets::TextController name, lastName, nickName, phone, secondPhone, description;
    widgets::CustomTextField* nameField = nullptr;
};

// A null customer means a new one. `box_` is made from `setup_`, not from the moved parameter, so
// `setup_` has to be declared before it in the class.
AddCustomerScreen::AddCustomerScreen(std::shared_ptr<const model::User> customer, CustomerSetup setup,
                                     QWidget* parent)
    : app::Page(kAddCustomerRoute.name(), parent),
      setup_(std::move(setup)),
      box_(CustomerStore(setup_.data).customers()),
      edited_(std::move(customer)),
      fields_(std::make_unique<Fields>()) {
    setObjectName(QStringLiteral("addCustomerScreen"));
    // The form and picture path are set before build(), which hands both to the widgets it makes.
    // An empty image text counts as no picture.
    if (edited_) {
        setForm(CustomerForm::of(*edited_));
        if (edited_->image && !edited_->image->empty()) picturePath_ = QString::fromStdString(*edited_->image);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
    watch(box_);
    // Must follow build(), because it sets the text of the duplicate hint made there.
    rebuild();
}

// Defined here, where Fields is complete, as the unique_ptr needs that to delete it.
AddCustomerScreen::~AddCustomerScreen() = default;

void AddCustomerScreen::build() {
    // On a second call the old widgets are hidden at once but deleted only when control is back in
    // the event loop, so one that is still handling an event is not destroyed under it.
    if (scaffold_) {
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    const auto& texts = app::AppLocalizations::current();
    auto* content = new QWidget;
    content->setMaximumWidth(kFormWidth);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(10);

    pictureSlot_ = new imaging::ItemImageHolder(
        {.imagePath = picturePath_, .onChanged = [this](const std::optional<QString>& path) { setPicturePath(path); }},
        setup_.pickFile);
    // Multiplied first, then divided in whole numbers: 150 * 16 / 9 is 266. Written as 150 * (16 /
    // 9) it would be 150.
    pictureSlot_->setFixedSize(kPictureHeight * 16 / 9, kPictureHeight);
    column->addWidget(pictureSlot_, 0, Qt::AlignHCenter);

    Fields& f = *fields_;
    const auto field = [&](const QString& label, widgets::TextController& text, int maxLength,
                           app::TextFormatter formatter = app::TextFormatter::normal, int lines = 1,
                           bool required = false) {
        auto* made = new widgets::CustomTextField({.label = label,
                                                   .controller = &text,
                                                   .maxLines = lines,
                                                   .maxLength = maxLength,
                                                   .formatter = formatter,
                                                   .isRequired = required});
        column->addWidget(made);
        return made;
    };
    // The only required field, and the only one kept, since showEvent() and save() put the
    // keyboard focus in it.
    f.nameField = field(texts.name(), f.name, 35, app::TextFormatter::normal, 1, true);
    duplicateHint_ = new widgets::PlainLabel(content);
    duplicateHint_->setObjectName(QStringLiteral("duplicateHint"));
    duplicateHint_->setStyleSheet(QStringLiteral("color: #E65100; font-size: 12px; padding: 0 12px;"));
    duplicateHint_->hide();
    column->addWidget(duplicateHint_);
    field(texts.customerLastName(), f.lastName, 35);
    field(texts.customerNickName(), f.nickName, 35);
    field(texts.customerFirstPhone(), f.phone, 35, app::TextFormatter::number);
    field(texts.secondPhoneNumber(), f.secondPhone, 35, app::TextFormatter::number);
    field(texts.description(), f.description, 120, app::TextFormatter::normal, 4);
    column->addStretch();
    // `content` is the context object, so these connections end with it. Tied to the page instead,
    // they would pile up with each build(), as the controllers live on.
    for (auto* text : {&f.name, &f.lastName})
        connect(text, &widgets::TextController::textChanged, content, [this] { refreshDuplicateHint(); });

    saveButton_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("save"), .label = texts.saveCustomer(), .onPressed = [this] { save(); }});
    scaffold_ = new widgets::CScaffold(
        {.appBar = new widgets::CustomAppBar(isEdit() ? texts.editCustomer() : texts.addCustomer()),
         .body = widgets::centred(content),
         .floatingButton = saveButton_,
         .floatingPlace = widgets::CScaffold::FloatingPlace::centre,
         .floatingLane = true});
    layout()->addWidget(scaffold_);
}

// The typed text and `picturePath_` survive the new build, but the new hint starts hidden and
// needs its state worked out again.
void AddCustomerScreen::retranslate() {
    build();
    refreshDuplicateHint();
}

// The name field takes the keyboard once the page is on screen: a hidden
// field cannot take it.
void AddCustomerScreen::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    // Only the first showing sets the focus; when the page is shown again, the user's place in the
    // form is left alone.
    if (focusedOnce_) return;
    focusedOnce_ = true;
    fields_->nameField->editor()->setFocus();
}

widgets::CustomTextField* AddCustomerScreen::nameField() const { return fields_->nameField; }

CustomerForm AddCustomerScreen::form() const {
    const Fields& f = *fields_;
    return {.name = f.name.text(),
            .lastName = f.lastName.text(),
            .nickName = f.nickName.text(),
            .phone = f.phone.text(),
            .secondPhone = f.secondPhone.text(),
            .description = f.description.text()};
}

void AddCustomerScreen::setForm(const CustomerForm& form) {
    Fields& f = *fields_;
    f.name.setText(form.name);
    f.lastName.setText(form.lastName);
    f.nickName.setText(form.nickName);
    f.phone.setText(form.phone);
    f.secondPhone.setText(form.secondPhone);
    f.description.setText(form.description);
}

// Keeps the path in the page, from where both write() and a later build() take it. The callback is
// passed again because setParams takes the whole set of parameters.
void AddCustomerScreen::setPicturePath(const std::optional<QString>& path) {
    picturePath_ = path;
    if (pictureSlot_)
        pictureSlot_->setParams(
            {.imagePath = picturePath_,
             .onChanged = [this](const std::optional<QString>& changed) { setPicturePath(changed); }});
}

// The hint is refreshed as well, since a change in the box can make the typed name taken or free
// without a keystroke.
void AddCustomerScreen::rebuild() {
    names_ = CustomerNames(box_.values());
    refreshDuplicateHint();
}

// This only informs: save() does not consult it. The edited customer's id is passed along because
// `names_` is made from the whole box, which normally holds that customer too.
void AddCustomerScreen::refreshDuplicateHint() {
    const Fields& f = *fields_;
    const bool taken = names_.taken(f.name.text(), f.lastName.text(), edited_ ? edited_->userId.value_or("") : "");
    const auto& texts = app::AppLocalizations::current();
    duplicateHint_->setText(texts.repeated(texts.customer()));
    duplicateHint_->setVisible(taken);
}

// isVisible() would also be false while the page itself is not on screen; isHidden() tells only
// whether the hint was hidden.
bool AddCustomerScreen::showsDuplicateHint() const { return !duplicateHint_->isHidden(); }

// On false the page stays open with everything typed still in place, so the user can correct it
// and try again.
bool AddCustomerScreen::save() {
    if (!widgets::CustomTextField::validateForm(this)) return false;
    if (!write()) return false;
    if (isEdit()) {
        closePage();
        return true;
    }
    setForm({});
    app::showSnackBar(*this, app::AppLocalizations::current().customerAdded(), app::SnackType::success);
    fields_->nameField->editor()->setFocus();
    return true;
}

bool AddCustomerScreen::write() {
    try {
        // The customer as stored now: what changed elsewhere since the page
        // opened stays in every field the form does not show. One deleted
        // meanwhile is saved again as it was edited.
        std::shared_ptr<const model::User> stored;
        if (edited_) {
            stored = box_.get(edited_->userId.value_or(""));
            if (!stored) stored = edited_;
        }
        // One id serves both the picture and the record. An edited customer keeps the stored id; a
        // new one, or one stored without an id, gets a fresh one.
        const std::string id = stored ? stored->userId.value_or(model::Uuid::v1()) : model::Uuid::v1();
        // The picture comes first because the record to be stored needs the resulting image.
        const CustomerPictures::Saved picture =
            CustomerPictures::save(picturePath_, stored ? stored->image : std::nullopt, id);
        auto customer = std::make_shared<const model::User>(
            CustomerTools::customerToSave(form(), stored.get(), id, picture.image, model::now()));
        try {
            CustomerStore(setup_.data).put(id, customer);
        } catch (...) {
            // Only a file made by this call is removed. The picture used before still belongs to
            // the stored customer. The error then goes on to the outer handler, which reports it.
            if (picture.newFile) app::deleteImageFile(picture.newFile);
            throw;
        }
        // Shown only after the put has succeeded: the customer is stored even though the picture
        // could not be copied.
        if (picture.copyFailed) app::showSnackBar(*this, app::AppLocalizations::current().customerPictureKept(), app::SnackType::warning);
        // A later save then falls back on this version if the record is gone from the box. For a
        // new customer it stays null, so the next save makes another one.
        if (edited_) edited_ = customer;
        return true;
    } catch (...) {
        app::ErrorHandler::errorManger(
            this, std::current_exception(),
            {.route = kSaveFailedRoute, .showSnackbar = true, .title = app::AppLocalizations::current().customerNotSaved()});
        return false;
    }
}

}  // namespace customer
