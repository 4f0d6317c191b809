/*
 * Builds the settings page for the shop's currency, the sale price labels, the default tax and the
 * exchange rates. The rows do not touch the shop directly: they read and edit a CurrencySettings
 * held in state_, which is read from the shop on load and applied to it on store. After a store
 * the user provider receives the shop, and numbers that could not be taken are reported by their
 * row labels. Changing the alternative currency schedules a new build, because several labels
 * contain its name.
 */
#include "currency_screen.h"

#include <QVBoxLayout>

#include "app/currency_services.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/user_provider.h"
#include "page_kit/settings/drop_list_item.h"
#include "parts/kept_numbers.h"
#include "page_kit/settings/number_input_item.h"
#include "page_kit/settings/switch_item.h"
#include "page_kit/settings/text_input_item.h"
#include "services/settings/field_bindings.h"
#include "services/shop_data.h"
#include "services/shop_form.h"

namespace settings {

namespace {

using settings_kit::valueField;
using Texts = app::AppLocalizations;

const Texts& currencyTexts() { return Texts::current(); }

// The names of the rated currencies, in the rows' order.
constexpr app::TextEntry kRatedNames[] = {&Texts::dollar, &Texts::lira, &Texts::dirham, &Texts::yuan, &Texts::euro};

// These serve both as the defaults handed to CurrencySettings::of and as the field labels of the
// three label rows, so there must be three, in price order.
QStringList defaultLabels() { return {currencyTexts().sellPrice1(), currencyTexts().sellPrice2(), currencyTexts().sellPrice3()}; }

// The rows' labels the store names a number it could not take by: the tax, then the rates.
QStringList numberLabels() {
    // The order is part of the contract with applyTo: the tax is at index 0 and the rates follow
    // from index 1 in the order of kRatedNames. A row added or moved there must be matched here.
    QStringList labels{currencyTexts().defaultTax()};
    // Each entry is a pointer to a member function, called on the current texts so that the name
    // comes out in the present language.
    for (const app::TextEntry name : kRatedNames) labels << (currencyTexts().*name)();
    return labels;
}

QString inBrackets(const QString& text) { return u'(' + text + u')'; }

}  // namespace

// The initialiser of state_ reads setup_.data, so setup_ has to be declared before state_ in the
// class. The callbacks keep a pointer to this page and use setup_ whenever they run, not just
// during construction.
CurrencyScreen::CurrencyScreen(SettingsSetup setup, QWidget* parent)
    : SettingsPage(kCurrencyRoute.name(), parent),
      setup_(std::move(setup)),
      state_(shopSource<CurrencySettings>(
                 setup_.data.shop(),
                 [this](const model::Shop& shop) {
                     // The alternative currency comes from the user provider's values, not from
                     // the shop alone, so both are needed to fill the settings.
                     return CurrencySettings::of(shop, setup_.users.values().alternativeCurrency, defaultLabels());
                 },
                 [](const CurrencySettings& values, model::Shop& shop) { return values.applyTo(shop, numberLabels()); },
                 [this](const model::Shop& shop, const std::vector<KeptNumber>& kept) {
                     // The provider is brought up to date before the user is told which numbers
                     // were kept, so the rest of the program already has the stored values by
                     // then.
                     setup_.users.getData(shop);
                     tellKept(kept);
                 }),
             [this](settings_kit::Step step, const std::exception_ptr& error) {
                 // A load error gets a fixed title, any other step the translated message that the
                 // settings were not saved.
                 report(error, step == settings_kit::Step::load ? QStringLiteral("CurrencyScreen - load error")
                                                                : currencyTexts().settingsNotSaved());
             },
             {.edited = [this] { markChanged(); }}) {
    setObjectName(QStringLiteral("currencyScreen"));
    // Loading comes before building because buildRows reads values() for its labels.
    load();
    build();
    watchHolder(&setup_.users);
}

// This runs here and not in a base destructor because setup_ and state_ are still alive at this
// point; they are gone once the base part is destroyed.
CurrencyScreen::~CurrencyScreen() { storeUnlessLeft(); }

QString CurrencyScreen::title() const { return currencyTexts().currencySettings(); }

void CurrencyScreen::buildRows(QVBoxLayout* column) {
    using namespace settings_kit;
    QWidget* box = column->parentWidget();
    // The name is fixed into the labels when the rows are built. It does not follow a later change
    // by itself, so the alternative currency's row schedules a build.
    const QString alt = app::currencyTranslate(values().alternative);

    column->addSpacing(12);
    column->addWidget(heading(currencyTexts().alternativeLabels(), 17, box));
    // Each pair joins a row's label with the field it edits, so the loop can bind all three rows
    // alike. The index also picks the matching default label.
    const std::pair<app::TextEntry, QString CurrencySettings::*> labelRows[] = {
        {&Texts::sellPrice1Label, &CurrencySettings::saleLabel1},
        {&Texts::sellPrice2Label, &CurrencySettings::saleLabel2},
        {&Texts::sellPrice3Label, &CurrencySettings::saleLabel3}};
    for (int i = 0; i < 3; ++i)
        column->addWidget(new TextInputItem({.label = (currencyTexts().*labelRows[i].first)(),
                                             .fieldLabel = defaultLabels().at(i),
                                             .text = valueField(state_, labelRows[i].second)}));
    column->addSpacing(12);
    column->addWidget(new NumberInputItem({.label = currencyTexts().defaultTax(),
                                           .fieldLabel = QStringLiteral("0-100 %"),
                                           .text = valueField(state_, &CurrencySettings::taxText),
                                           .minimum = int(CurrencySettings::kMinTax),
                                           .maximum = int(CurrencySettings::kMaxTax)}));

    // Both lists run parallel to kCodes, so a position in the drop list means the same currency in
    // codes and labels. One shows name and symbol, the other the name alone.
    QStringList unitLabels, names;
    for (const QString& code : CurrencySettings::kCodes) {
        unitLabels << app::CurrencyServices::getCurrency(code, app::CurrencyFormat::nameAndSymbol);
        names << app::currencyTranslate(code);
    }
    // The chosen unit goes to the user provider at once, without waiting for the store.
    column->addWidget(new DropListItem({.label = currencyTexts().currencyUnit(),
                                        .value = valueField(state_, &CurrencySettings::currency),
                                        .items = CurrencySettings::kCodes,
                                        .labels = unitLabels,
                                        .onChanged = [this] { setup_.users.setCurrency(values().currency); }}));
    column->addWidget(new DropListItem({.label = currencyTexts().alternativeCurrency(),
                                        .value = valueField(state_, &CurrencySettings::alternative),
                                        .items = CurrencySettings::kCodes,
                                        .labels = names,
                                        // The labels below name the alternative currency.
                                        .onChanged = [this] { scheduleBuild(); }}));
    column->addWidget(new SwitchItem({.label = currencyTexts().showAlternativeCurrency() + inBrackets(alt),
                                      .value = valueField(state_, &CurrencySettings::useAlternative)}));
    column->addWidget(heading(currencyTexts().relativeCurrencyValue() + inBrackets(alt), 16, box));
    // One index serves kRatedNames, kRated and rateTexts, so the three must keep the same order,
    // and kRated must not outgrow the five names. The text is bound by two lambdas because each
    // row edits one element of a list, where valueField takes a whole member.
    for (int i = 0; i < CurrencySettings::kRated.size(); ++i)
        column->addWidget(new PriceInputItem(
            {.label = (currencyTexts().*kRatedNames[i])() + u' ' + currencyTexts().to() + inBrackets(alt),
             .fieldLabel = currencyTexts().price(),
             .text = {[this, i] { return values().rateTexts.at(i); },
                      [this, i](const QString& typed) { state_.edit().rateTexts[i] = typed; }},
             .currencyCode = values().alternative}));
}

}  // namespace settings
