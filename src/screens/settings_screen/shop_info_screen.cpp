/*
 * Builds the shop details page: six text fields and three picture slots over one ShopDetails
 * value. The text fields are bound to state_ and follow it by themselves, while each change of a
 * picture must be followed by showPicture. The save button stores the values in one write and
 * leaves the page if that succeeds. The button's place depends on the window's width, so a resize
 * may lead to a rebuild.
 */
#include "shop_info_screen.h"

#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "common/screen_type.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/pictures/holders/image_picker_holder.h"
#include "page_kit/settings/bound_controls.h"
#include "parts/picture_slots_row.h"
#include "services/settings/field_bindings.h"
#include "services/shop_data.h"
#include "services/shop_form.h"

namespace settings {

namespace {

using settings_kit::valueField;
using Texts = app::AppLocalizations;

const Texts& shopInfoTexts() { return Texts::current(); }

constexpr int kPictureRowHeight = 200;

// The label is kept as a pointer to the text's method and called when the slot is shown, so that
// it comes out in the language of that moment.
struct PictureSlot {
    app::TextEntry label;
    const char* fileName;
};
// Indexed by the number of the slot, as slots_ is, so the entries must stay in the order of
// ShopInfoScreen::Slot.
constexpr PictureSlot kSlots[] = {{&Texts::chooseLogo, "shop_logo.png"},
                                  {&Texts::chooseSignature, "signature.png"},
                                  {&Texts::chooseStamp, "stamp.png"}};

// The field of `values` that holds the slot's picture.
template <class Details>
auto& slotIn(Details& values, ShopInfoScreen::Slot slot) {
    // Being a template, this serves both the const values that are shown and the editable ones:
    // the returned reference is const exactly when `values` is.
    switch (slot) {
    case ShopInfoScreen::Slot::logo: return values.logo;
    case ShopInfoScreen::Slot::signature: return values.signature;
    case ShopInfoScreen::Slot::stamp: return values.stamp;
    }
    // Reached only by a value outside the enum; a function that returns a reference must still
    // return some field.
    return values.logo;
}

}  // namespace

ShopInfoScreen::ShopInfoScreen(SettingsSetup setup, QWidget* parent)
    : SettingsPage(kShopInfoRoute.name(), parent),
      setup_(std::move(setup)),
      state_(shopSource<ShopDetails>(
                 setup_.data.shop(), &ShopDetails::of,
                 [](const ShopDetails& values, model::Shop& shop) {
                     values.applyTo(shop);
                     // No field here is a typed number, so there is never one to report as kept.
                     return std::vector<KeptNumber>{};
                 },
                 [this](const model::Shop& shop, const std::vector<KeptNumber>&) { setup_.users.takeStored(shop); }),
             [this](settings_kit::Step step, const std::exception_ptr& error) {
                 report(error, step == settings_kit::Step::load ? QStringLiteral("ShopInfoScreen - load error")
                                                                : shopInfoTexts().settingsNotSaved());
             },
             {.edited = [this] { markChanged(); }}) {
    setObjectName(QStringLiteral("shopInfoScreen"));
    // Loaded before the build, so that the fields and slots start from the stored details.
    load();
    build();
}

// Stores nothing, unlike the destructor of SettingScreen: edits not stored by now are dropped with
// the state.
ShopInfoScreen::~ShopInfoScreen() = default;

QString ShopInfoScreen::title() const { return shopInfoTexts().shopDetail(); }

void ShopInfoScreen::buildRows(QVBoxLayout* column) {
    QWidget* box = column->parentWidget();
    struct TextRow {
        QString label;
        QString ShopDetails::*field;
        app::TextFormatter kind;
        int lines;
        int maxLength;
    };
    // A row's last two numbers are its visible lines and its longest text: the address takes 2
    // lines and 120 characters, a phone number 1 line and 15.
    const TextRow rows[] = {
        {shopInfoTexts().shopName(), &ShopDetails::shopName, app::TextFormatter::normal, 1, 35},
        {shopInfoTexts().shopCode(), &ShopDetails::shopCode, app::TextFormatter::normal, 1, 35},
        {shopInfoTexts().phoneNumber(), &ShopDetails::phoneNumber, app::TextFormatter::number, 1, 15},
        {shopInfoTexts().secondPhoneNumber(), &ShopDetails::phoneNumber2, app::TextFormatter::number, 1, 15},
        {shopInfoTexts().shopAddress(), &ShopDetails::address, app::TextFormatter::normal, 2, 120},
        {shopInfoTexts().description(), &ShopDetails::description, app::TextFormatter::normal, 4, 120},
    };
    for (const TextRow& row : rows)
        column->addWidget(settings_kit::boundTextField(valueField(state_, row.field),
                                                       {.label = row.label,
                                                        .maxLines = row.lines,
                                                        .maxLength = row.maxLength,
                                                        .formatter = row.kind},
                                                       {}, box)
                              .control);

    auto* pictures = new PictureSlotsRow(kPictureRowHeight, box);
    for (int i = 0; i < 3; ++i) {
        // The holder starts with empty parameters and must be in slots_ before showPicture runs,
        // which looks it up there and returns when it finds none.
        slots_[i] = new imaging::ImagePickerHolder({}, pictures);
        showPicture(Slot(i));
        pictures->add(slots_[i]);
    }
    column->addWidget(pictures);
}

QWidget* ShopInfoScreen::floatingButton() {
    // Remembers the place this button is built for; resizeEvent compares against it.
    builtPlace_ = floatingPlace();
    saveButton_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("check"), .label = shopInfoTexts().save(), .onPressed = [this] { save(); }});
    return saveButton_;
}

widgets::CScaffold::FloatingPlace ShopInfoScreen::floatingPlace() const {
    // Measures the whole window and not this page, which may be narrower than the window around
    // it.
    const bool narrow = common::screenType(window()->width()) == common::ScreenType::mobile;
    return narrow ? widgets::CScaffold::FloatingPlace::end : widgets::CScaffold::FloatingPlace::centre;
}

void ShopInfoScreen::resizeEvent(QResizeEvent* event) {
    settings_kit::SettingsPage::resizeEvent(event);
    // Rebuilds only when the width crosses the mobile limit: going from mobile to wider moves the
    // button from the end to the centre, and widening further changes nothing. The build is
    // scheduled, so the widgets are not replaced in the middle of their own resize.
    if (floatingPlace() != builtPlace_) scheduleBuild();
}

void ShopInfoScreen::refreshRows() {
    settings_kit::SettingsPage::refreshRows();
    // The slots are not bound to the state, so each one is given its picture again.
    for (int i = 0; i < 3; ++i) showPicture(Slot(i));
}

// Goes through state_.edit(), so it is meant for changes only; showPicture reads through values()
// instead.
std::optional<QString>& ShopInfoScreen::picture(Slot slot) { return slotIn(state_.edit(), slot); }

void ShopInfoScreen::showPicture(Slot slot) {
    imaging::ImagePickerHolder* holder = slots_[int(slot)];
    // There is no holder until buildRows has made it, and a refresh may come earlier.
    if (!holder) return;
    imaging::ImagePickerHolder::Params params{.label = (shopInfoTexts().*kSlots[int(slot)].label)(),
                                              .file = slotIn(values(), slot),
                                              .onPick = [this, slot] { pick(slot); },
                                              .onClear = [this, slot] {
                                                  // Emptying the field does not change what is on
                                                  // screen: the holder has to be given its parameters
                                                  // again.
                                                  picture(slot).reset();
                                                  showPicture(slot);
                                              }};
    holder->setParams(std::move(params));
}

void ShopInfoScreen::pick(Slot slot) {
    const auto picked = setup_.pickPicture ? setup_.pickPicture() : app::pickPictureWithDialog();
    // Cancelling leaves the slot and the state as they were.
    if (!picked) return;
    app::guard(this, shopInfoTexts().pictureNotCopied(), [&] {
        // The right side of an assignment runs first, so when the copy throws, picture(slot) is
        // never called and the earlier picture stays in the state. The copy is given the slot's
        // fixed name, such as "stamp.png", whatever the picked file was called.
        picture(slot) = app::copyIntoPickedCache(*picked, QString::fromLatin1(kSlots[int(slot)].fileName));
    });
    showPicture(slot);
}

bool ShopInfoScreen::save() {
    // A failed store keeps the page open with what was typed, so the user can try again.
    if (!store()) return false;
    leave();
    return true;
}

}  // namespace settings
