/*
 * Builds the general settings page and carries its values between the shop record and the
 * controls. The constructor ties state_ to the record, loads it and then builds the rows, most of
 * which read and write one field of state_ through valueField. The printer tiles and the direction
 * toggle are kept as pointers and brought up to date by hand. Edits stay in state_ until the page
 * stores them in one write, after which the user provider gets the stored record and the user
 * hears of numbers that were not taken. The language and the display font also act as soon as they
 * are chosen.
 */
#include "setting_screen.h"

#include <QVBoxLayout>

#include "app/constants/print_templates.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/l10n/language_switch.h"
#include "app/l10n/supported_locales.h"
#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "page_kit/settings/button_tile.h"
#include "page_kit/settings/drop_list_item.h"
#include "page_kit/settings/number_input_item.h"
#include "page_kit/settings/text_input_item.h"
#include "parts/kept_numbers.h"
#include "parts/printer_choice.h"
#include "services/settings/field_bindings.h"
#include "services/shop_data.h"
#include "services/shop_form.h"

namespace settings {

namespace {

using settings_kit::valueField;

// Looked up at each call instead of being held, so that rows built after a language change take
// their texts from the new language.
const app::AppLocalizations& settingTexts() { return app::AppLocalizations::current(); }

// Walks the same list as languageNames, which keeps code and name at the same position; the
// language row pairs the two lists by position.
QStringList languageCodes() {
    QStringList codes;
    for (const app::LanguageChoice& choice : app::L10N::languages()) codes << choice.code;
    return codes;
}

// Each language by its own name ("فارسی", "English"), not its code.
QStringList languageNames() {
    QStringList names;
    for (const app::LanguageChoice& choice : app::L10N::languages()) names << choice.name;
    return names;
}

// One label for each entry of kDirections, in its order, because the toggle reports a position and
// not a name.
QStringList directionLabels() {
    QStringList labels;
    for (const QString& name : GeneralSettings::kDirections)
        labels << (name == QLatin1String("rtl") ? settingTexts().rightToLeft() : settingTexts().leftToRight());
    return labels;
}

}  // namespace

// setup_ is declared before state_, so it already holds the moved setup when state_ is made from
// it; `setup` itself must not be used after the move. The source made here keeps a reference to
// the shop settings, which must therefore outlive the page.
SettingScreen::SettingScreen(SettingsSetup setup, QWidget* parent)
    : SettingsPage(kSettingRoute.name(), parent),
      setup_(std::move(setup)),
      state_(shopSource<GeneralSettings>(
                 setup_.data.shop(),
                 [](const model::Shop& shop) {
                     GeneralSettings values = GeneralSettings::of(shop);
                     // Every run starts in Persian: the row shows the language the
                     // pages are in, never a stored choice that is not in effect.
                     values.appLanguage = QLocale::languageToCode(app::AppLocalizations::currentLocale().language());
                     return values;
                 },
                 [](const GeneralSettings& values, model::Shop& shop) {
                     // The two labels travel with the values so that a number that is not taken
                     // can be listed under the name of its row.
                     return values.applyTo(shop, settingTexts().imageQuality(), settingTexts().maxImageWidth());
                 },
                 [this](const model::Shop& shop, const std::vector<KeptNumber>& kept) {
                     // Runs only after the update has succeeded, since a failed write throws
                     // before it. The provider therefore gets the record as stored, which already
                     // holds the old value for each number listed in `kept`.
                     setup_.users.getData(shop);
                     tellKept(kept);
                 }),
             [this](settings_kit::Step step, const std::exception_ptr& error) {
                 report(error, step == settings_kit::Step::load ? QStringLiteral("SettingScreen - load error")
                                                                : settingTexts().settingsNotSaved());
             },
             {.edited = [this] { markChanged(); }}) {
    setObjectName(QStringLiteral("settingScreen"));
    // The values are loaded before the rows are built, because the rows take what they first show
    // from state_.
    load();
    build();
    watchHolder(&setup_.users);
}

// The store is called here and not left to the base destructor: by then state_ would be destroyed
// and a virtual call would no longer reach this class's writeValues.
SettingScreen::~SettingScreen() { storeUnlessLeft(); }

QString SettingScreen::title() const { return settingTexts().settings(); }

void SettingScreen::buildRows(QVBoxLayout* column) {
    using namespace settings_kit;
    QWidget* box = column->parentWidget();
    const auto add = [column](QWidget* row) { column->addWidget(row); };
    // Adds the tile and also returns it, so that the printer tiles can be kept and given a new
    // text later.
    const auto button = [&](const QString& label, const QString& text, std::function<void()> onPressed) {
        auto* tile = new ButtonTile({.label = label, .buttonText = text, .onPressed = std::move(onPressed)});
        add(tile);
        return tile;
    };

    // The callback reads the code back from the state, so it relies on the field being written
    // before onChanged is called.
    add(new DropListItem({.label = settingTexts().appLanguage(),
                          .value = valueField(state_, &GeneralSettings::appLanguage),
                          .items = languageCodes(),
                          .labels = languageNames(),
                          .onChanged = [this] { chooseLanguage(values().appLanguage); }}));
    button(settingTexts().currencySettings(), settingTexts().currencySettings(), [this] {
        // Without a navigator the press does nothing; the other rows that open a page check in the
        // same way.
        if (app::Navigator* navigator = this->navigator())
            navigator->push(kCurrencyRoute, [this] { scheduleRebuild(); });
    });
    add(new DropListItem({.label = settingTexts().displayFont(),
                          .value = valueField(state_, &GeneralSettings::fontFamily),
                          .items = GeneralSettings::kDisplayFonts,
                          .onChanged = [this] { setup_.users.setFontFamily(values().fontFamily); }}));
    // Has no onChanged, unlike the display font: the choice only goes into the state and waits
    // there for the store.
    add(new DropListItem({.label = settingTexts().printFont(),
                          .value = valueField(state_, &GeneralSettings::printFont),
                          .items = GeneralSettings::kPrintFonts}));

    // Not bound through valueField, because the field may hold no direction at all. A press gives
    // a position in kDirections: 0 stores "rtl", 1 stores "ltr". When no position comes, the field
    // keeps its value and showDirection selects it again, so the toggle does not stay empty.
    direction_ = new widgets::CustomToggleButton(
        {.names = GeneralSettings::kDirections,
         .labels = directionLabels(),
         .onChanged =
             [this](std::optional<int> pressed) {
                 if (pressed) state_.edit().textDirection = GeneralSettings::kDirections.at(*pressed);
                 showDirection();
             },
         .fontSize = 14});
    add(new Field(settingTexts().textDirection(), direction_));
    showDirection();

    column->addWidget(heading(settingTexts().printerSettings(), 16, box));
    add(new DropListItem({.label = settingTexts().defaultPrintFrame(),
                          .value = valueField(state_, &GeneralSettings::printTemplate),
                          .items = app::printTemplateList(),
                          .labels = app::printTemplateNames(),
                          .width = 170}));
    // Both tiles start without a text on the button; refreshRows fills in the printer's name, or
    // says that none is chosen.
    printer1_ = button(settingTexts().choosePrinter(), {}, [this] { choosePrinter(1); });
    printer2_ = button(settingTexts().choosePrinter2(), {}, [this] { choosePrinter(2); });
    // One body makes both address rows; the pointer to member decides which field each row edits.
    for (auto [label, field] : {std::pair{settingTexts().printerIp(), &GeneralSettings::printerIp},
                                std::pair{settingTexts().printerIp2(), &GeneralSettings::printerIp2}})
        add(new TextInputItem({.label = label,
                               .fieldLabel = settingTexts().ipFieldLabel(),
                               .text = valueField(state_, field),
                               .kind = app::TextFormatter::number}));

    column->addWidget(heading(settingTexts().networkSettings(), 16, box));
    // The server this stands for is not settled yet: the button does nothing.
    button(settingTexts().serverSettings(), settingTexts().setServer(), [] {});

    column->addWidget(heading(settingTexts().miscellaneous(), 16, box));
    // The bounds come from the constants in GeneralSettings, 1 to 100 here and 100 to 1000 for the
    // width below, so that the field and the values it edits keep to the same limits. A bound
    // changed there must also be changed in the range text shown beside the field.
    add(new NumberInputItem({.label = settingTexts().imageQuality(),
                             .fieldLabel = settingTexts().qualityRange(),
                             .text = valueField(state_, &GeneralSettings::qualityText),
                             .minimum = int(GeneralSettings::kMinQuality),
                             .maximum = int(GeneralSettings::kMaxQuality)}));
    add(new NumberInputItem({.label = settingTexts().maxImageWidth(),
                             .fieldLabel = settingTexts().widthRange(),
                             .text = valueField(state_, &GeneralSettings::widthText),
                             .minimum = int(GeneralSettings::kMinWidth),
                             .maximum = int(GeneralSettings::kMaxWidth)}));
    button(settingTexts().dataManagement(), settingTexts().goToManagement(), [this] {
        if (app::Navigator* navigator = this->navigator()) app::goTo(*navigator, setup_.users, kStorageManageRoute, true);
    });
    // What the application mode would change to is not settled yet: "yes" changes nothing.
    button(settingTexts().changeAppMode(), settingTexts().change(), [this] {
        (new widgets::CustomAlert({.question = settingTexts().appModeQuestion(), .onYes = [](widgets::CustomAlert&) {}}))
            ->open(this);
    });

    column->addWidget(heading(settingTexts().developer(), 16, box));
    button(QStringLiteral("error List"), QStringLiteral("see"), [this] {
        if (app::Navigator* navigator = this->navigator()) navigator->push(kBugListRoute);
    });
}

// Bound rows are left to the base class; the printer tiles and the toggle hold no binding and are
// set here. The null checks let this run before buildRows has made them.
void SettingScreen::refreshRows() {
    settings_kit::SettingsPage::refreshRows();
    const QString none = settingTexts().notChosen();
    if (printer1_) printer1_->setButtonText(printerName(values().printer).value_or(none));
    if (printer2_) printer2_->setButtonText(printerName(values().printer2).value_or(none));
    showDirection();
}

// Only the toggle changes here, not the state: on a page laid out right to left with no stored
// direction, "rtl" shows as chosen while textDirection stays none. Just opening the page therefore
// does not choose a direction.
void SettingScreen::showDirection() {
    if (!direction_) return;
    // Before a direction is chosen, the page's own shows as chosen.
    direction_->setSelected(values().textDirection.value_or(layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr"));
}

void SettingScreen::chooseLanguage(const QString& code) {
    // The switch rebuilds every open page, this one included, in a later turn.
    app::LanguageSwitch::apply(code);
}

// Takes 1 for the first printer; any other number means the second.
void SettingScreen::choosePrinter(int which) {
    const QString title = which == 1 ? settingTexts().pickPrinter() : settingTexts().pickPrinter2();
    const auto picked = setup_.pickPrinter ? setup_.pickPrinter(title) : pickSystemPrinter(title, this);
    // A cancelled choice returns before state_.edit() is called, so the values stay untouched.
    if (!picked) return;
    (which == 1 ? state_.edit().printer : state_.edit().printer2) = *picked;
    // Needed because the tile's text is not bound to the state and would go on showing the earlier
    // printer.
    refreshRows();
}

}  // namespace settings
