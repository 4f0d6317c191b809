// Renders the input controls into PNG files at four window widths, in
// Persian and in English: a form of fields (filled, required with its error,
// focused, a price holding junk with its error, a price with its conversion line), the search bar with its sort
// menu open, the drop-down list open in both looks and the ware name
// suggestions open.
// Usage: inputs_screenshots OUTPUT_DIR   (under xvfb-run with a screen wider than
// 1200, e.g. -s "-screen 0 1600x1200x24": the floating cards keep to the screen)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/theme/theme.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/custom_app_bar.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/price_text_field.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"
#include "input_test_support.h"
#include "support/screenshot_kit.h"
#include "ware_store.h"

using namespace widgets;
using screenshots::Language;
using screenshots::pick;

namespace {

// Keeps handling events for a fixed time instead of stopping once the queue is empty, so that
// timers and delayed layout or paint work get their turn before a picture is taken. The 20 bounds
// one round of event handling, in milliseconds.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window with the floating cards open inside it.
void shoot(QWidget* window, const QString& path) { window->grab().save(path); }

// A white card holding a column of controls, as wide as a form reads well.
QWidget* card(QWidget* content) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(14, 16, 14, 16);
    // The name ties the style below to this one widget; without the selector the background and
    // rounding would spread to the controls inside it.
    content->setObjectName(QStringLiteral("formCard"));
    content->setStyleSheet(QStringLiteral("#formCard { background: rgba(255,255,255,200); border-radius: 14px; }"));
    // In a 1200 wide window the card stops at 620 and leaves the rest free at its sides; in a 450
    // wide one it shrinks with the window.
    content->setMaximumWidth(620);
    row->addWidget(content);
    return holder;
}

QWidget* page(const QString& title, QWidget* header, QWidget* body) {
    auto* scaffold = new CScaffold({.appBar = new CustomAppBar(title), .firstHeader = header, .body = body});
    // The type selector keeps the grey on the scaffold instead of painting the controls inside it
    // too.
    scaffold->setStyleSheet(QStringLiteral("CScaffold { background: #EEF2F5; }"));
    return scaffold;
}

// The fields get the addresses of these controllers, so a scene has to outlive the page built on
// it.
struct FormScene {
    TextController name, phone, code, discount, note, cost, sale;
};

// Builds the form but gives no field the focus, since the page is not on screen yet. The field
// meant to have it is handed back through focus for the caller.
QWidget* formPage(const Language& language, FormScene& scene, app::UserProvider& users, CustomTextField** focus) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);

    scene.name.setText(pick(language, "فروشگاه لوازم تحریر نور", "Noor stationery"));
    column->addWidget(new CustomTextField({.label = pick(language, "نام فروشگاه", "Shop name"),
                                           .controller = &scene.name,
                                           .maxLength = 60}));
    auto* phone = new CustomTextField({.label = pick(language, "شماره تلفن", "Phone number"),
                                       .controller = &scene.phone,
                                       .maxLength = 15,
                                       .formatter = app::TextFormatter::number,
                                       .isRequired = true});
    // The controller was left empty on purpose: validating a required field without text brings up
    // its error for the picture.
    phone->validate();
    column->addWidget(phone);
    *focus = new CustomTextField({.label = pick(language, "کد فروشگاه", "Shop code"),
                                  .controller = &scene.code,
                                  .maxLength = 10,
                                  .hint = pick(language, "مثلا S-12", "e.g. S-12")});
    // This field has no text, which leaves its hint to be seen.
    column->addWidget(*focus);

    // The alignment given with this field keeps it at its width of 110 on the side where reading
    // starts; without one it would get the whole width of the column.
    scene.discount.setText(pick(language, "۱۲", "12"));
    column->addWidget(new CustomTextField({.controller = &scene.discount,
                                           .maxLength = 3,
                                           .width = 110,
                                           .formatter = app::TextFormatter::number,
                                           .heading = pick(language, "درصد تخفیف", "Discount %")}),
                      0, Qt::AlignLeading);

    scene.note.setText(pick(language, "تحویل در ساعات اداری؛ بسته‌بندی هدیه رایگان است.",
                            "Delivered in office hours; gift wrapping is free."));
    column->addWidget(new CustomTextField({.label = app::AppLocalizations::current().description(),
                                           .controller = &scene.note,
                                           .maxLines = 3,
                                           .maxLength = 300}));

    // Typed junk stays as typed and names its error.
    scene.cost.setText(pick(language, "۲۵۰۰abc۰۰۰", "2500abc000"));
    auto* cost = new PriceTextField({.controller = &scene.cost,
                                     .label = pick(language, "قیمت خرید", "Cost price"),
                                     .users = &users});
    // The check is made on the text field inside the price field, and it brings the error into the
    // picture without any typing.
    cost->field()->validate();
    column->addWidget(cost);
    // Given as plain digits. With the rate of 0.1 set in main(), 3,200,000 rials make a conversion
    // line of 320,000 tomans.
    scene.sale.setText(pick(language, "۳۲۰۰۰۰۰", "3200000"));
    auto* radio = new QRadioButton;
    radio->setChecked(true);
    column->addWidget(new PriceTextField({.controller = &scene.sale,
                                          .label = pick(language, "قیمت فروش", "Sale price"),
                                          .leading = radio,
                                          .users = &users}));
    // Takes up the spare height so that the fields stay together at the top.
    column->addStretch();
    return page(pick(language, "افزودن کالا", "Add ware"), nullptr, card(content));
}

QListView* wareRows(const Language& language) {
    auto* model = new QStandardItemModel;
    // The two lists run in parallel, one ware per index, and the loop below counts to 6; a change
    // to one list has to be made in all three places.
    const char* const fa[] = {"مداد مشکی", "خودکار آبی", "دفتر ۱۰۰ برگ", "پاک‌کن", "خط‌کش ۳۰ سانتی", "چسب مایع"};
    const char* const en[] = {"Black pencil", "Blue pen", "Notebook, 100 sheets", "Eraser", "Ruler 30 cm", "Glue"};
    for (int i = 0; i < 6; ++i) {
        auto* item = new QStandardItem(pick(language, fa[i], en[i]));
        // The name is the item's own text; the subtitle and the value at the row's end travel in
        // extra roles of the same item.
        item->setData(pick(language, "موجودی: ۲۴", "Stock: 24"), SubtitleRole);
        item->setData(pick(language, "۱۲۵,۰۰۰", "125,000"), TrailingValueRole);
        model->appendRow(item);
    }
    auto* view = new QListView;
    view->setModel(model);
    // A view does not take ownership of its model, so the model is made its child to be deleted
    // with it. The delegate gets the view as parent for the same reason.
    model->setParent(view);
    view->setItemDelegate(new ListRowDelegate(ListRowDelegate::Look::card, view));
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// Keeps the order and the number of the values, because a drop list matches labels to items by
// position.
QStringList sortLabels(const QStringList& values) {
    QStringList labels;
    for (const QString& value : values) labels << app::sortTranslate(value);
    return labels;
}

// The search bar is handed back through bar, since its sort menu can be opened only once the page
// is on screen.
QWidget* searchPage(const Language& language, TextController& text, app::ValueProvider& values,
                    CustomSearchBar** bar) {
    text.setText(pick(language, "مداد", "pencil"));
    // These are the values the bar works with; what the user reads are the labels made from them
    // in the same order.
    const QStringList sorts{"name", "createdDate", "modifiedDate", "quantity", "price", "custom"};
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 10, 12, 6);
    *bar = new CustomSearchBar({.controller = &text,
                                .hint = pick(language, "جستجوی نام کالا", "Search ware names"),
                                .sortValue = "price",
                                .sortValues = sorts,
                                .sortLabels = sortLabels(sorts),
                                .values = &values});
    row->addWidget(*bar, 0, Qt::AlignLeading);
    return page(pick(language, "کالاها", "Wares"), header, wareRows(language));
}

// Builds one list with text on its button, one with only an icon and one without items. The first
// two are handed back so that the caller can open them after the page is shown.
QWidget* dropPage(const Language& language, DropListModel** plain, DropListModel** iconOnly) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(18, 18, 18, 18);
    auto* row = new QHBoxLayout;
    // Five values for the five labels below, matched by index: the chosen "pA4" is the fourth, so
    // the button reads "A4".
    const QStringList templates{"p80mm", "p72mm", "p57mm", "pA4", "pA5"};
    *plain = new DropListModel({.items = templates,
                                .labels = QStringList{pick(language, "رول ۸۰ میلی‌متری", "80 mm roll"),
                                                      pick(language, "رول ۷۲ میلی‌متری", "72 mm roll"),
                                                      pick(language, "رول ۵۷ میلی‌متری", "57 mm roll"), "A4", "A5"},
                                .value = "pA4",
                                .width = 190,
                                .height = 40,
                                .title = pick(language, "قالب چاپ", "Print frame"),
                                .fontSize = 13});
    const QStringList units{"piece", "meter", "kilogram", "pack", "liter"};
    QStringList unitLabels;
    // Filled in the order of units, so each label lands at the index of its unit.
    for (const QString& unit : units) unitLabels << app::unitTranslate(unit);
    *iconOnly = new DropListModel({.items = units,
                                   .labels = unitLabels,
                                   .value = "kilogram",
                                   .width = 170,
                                   .height = 40,
                                   .icon = materialIcon("straighten", QColor(0x00, 0x96, 0x88))});
    row->addWidget(*plain, 0, Qt::AlignTop);
    row->addStretch();
    row->addWidget(*iconOnly, 0, Qt::AlignTop);
    column->addLayout(row);
    // Room for the open menus: five entries of 48 pixels take 240, so the empty list below is not
    // covered by them.
    column->addSpacing(280);
    // With no items the button has only its hint to show, which puts that state into the same
    // picture.
    auto* empty = new DropListModel({.items = {}, .width = 190, .height = 40,
                                     .title = pick(language, "دسته‌بندی", "Category")});
    column->addWidget(empty, 0, Qt::AlignLeading);
    column->addStretch();
    return page(pick(language, "تنظیمات چاپ", "Print settings"), nullptr, card(content));
}

QWidget* suggestionPage(const Language& language, app::UserProvider& users, const services::WareIndex& wares,
                        TextController& name, TextController& price, WareSuggestionTextField** field) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    *field = new WareSuggestionTextField(wares, {.controller = &name});
    row->addWidget(*field, 0, Qt::AlignTop);
    price.setText(pick(language, "۴۵۰۰۰", "45000"));
    // The stretch factor of 1 gives the price field the width that the name field leaves over.
    row->addWidget(new PriceTextField({.controller = &price, .label = pick(language, "قیمت", "Price"), .users = &users}),
                   1, Qt::AlignTop);
    column->addLayout(row);
    // Keeps space free below the row, where the suggestions open.
    column->addSpacing(240);
    column->addStretch();
    return page(pick(language, "فاکتور فروش", "Sale bill"), nullptr, card(content));
}

}  // namespace

// Takes each language through each width and builds four pages afresh every time, so no open menu
// or typed text carries over from one picture to the next. The shop, the wares and the sort flag
// are set up once and shared by all rounds.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Applied before the first widget is built, so the pages are laid out with this font from the
    // start.
    app::Theme(QStringLiteral("Vazirmatn")).apply(app);
    const QDir out = screenshots::outputFolder(argc, argv, "inputs_screenshots");

    WareStore store;
    // In each language four names contain the word typed later, "مداد" or "pencil", and one does
    // not, so the picture can show the list being narrowed down.
    const char* const wares[] = {"مداد مشکی HB", "مداد رنگی ۱۲ رنگ", "مدادتراش فلزی", "جامدادی پارچه‌ای",
                                 "خودکار آبی", "Black pencil HB", "Colour pencils, 12", "Pencil sharpener",
                                 "Pencil case", "Blue pen"};
    // The position serves as the id, "0" to "9", which keeps the ids distinct. The store is filled
    // before the index is built on its box.
    for (int i = 0; i < int(std::size(wares)); ++i) store.put(std::to_string(i), wares[i]);
    const services::WareIndex index(store.box());

    app::UserProvider users;
    model::Shop shop;
    shop.currency = "IRR";
    shop.alternativeCurrency = "IRT";
    // The shop has to stay on its main currency: once switched to the alternative one, a price has
    // no conversion line to show.
    shop.useAlternativeCurrency = false;
    shop.currencyRates = model::RateMap{{"IRR", 0.1}};
    users.getData(shop);
    app::ValueProvider values;
    // Makes the check in the sort menu appear ticked.
    values.setInvertSort(true);

    for (const Language& language : screenshots::kLanguages) {
        // Direction and locale are set before the pages of the round are built, because many texts
        // are looked up while building.
        QApplication::setLayoutDirection(language.direction);
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        for (const int width : {450, 500, 700, 1200}) {
            // Language and width are part of each file name, so the rounds do not overwrite each
            // other.
            const QString suffix = QStringLiteral("-%1-%2.png").arg(language.tag).arg(width);
            {
                // Declared before the page, so it is destroyed after it; the fields point to its
                // controllers until the page is gone. The blocks below keep the same order.
                FormScene scene;
                CustomTextField* focus = nullptr;
                // The page has no parent, so the pointer owns it and removes the window at the end
                // of the block.
                std::unique_ptr<QWidget> form(formPage(language, scene, users, &focus));
                form->resize(width, 900);
                showActive(*form);
                // The page is already the active window here; before that, the editor would not
                // have the real focus and would not be drawn with it.
                focus->editor()->setFocus();
                settle(60);
                shoot(form.get(), out.filePath("form" + suffix));
            }
            {
                TextController text;
                CustomSearchBar* bar = nullptr;
                std::unique_ptr<QWidget> search(searchPage(language, text, values, &bar));
                search->resize(width, 640);
                showActive(*search);
                settle(60);
                // Opened only after the page has settled, so that the menu is placed by the
                // button's final position.
                bar->sortMenu()->openMenu();
                settle(60);
                shoot(search.get(), out.filePath("search" + suffix));
            }
            {
                DropListModel* plain = nullptr;
                DropListModel* iconOnly = nullptr;
                std::unique_ptr<QWidget> drops(dropPage(language, &plain, &iconOnly));
                drops->resize(width, 640);
                showActive(*drops);
                settle(60);
                plain->openMenu();
                // Opening by call allows both menus in one picture; a mouse press on the second
                // button would fall outside the first menu and close it.
                iconOnly->openMenu();
                settle(60);
                shoot(drops.get(), out.filePath("droplist" + suffix));
            }
            {
                TextController name, price;
                WareSuggestionTextField* field = nullptr;
                std::unique_ptr<QWidget> bill(suggestionPage(language, users, index, name, price, &field));
                bill->resize(width, 560);
                showActive(*bill);
                settle(60);
                field->field()->editor()->setFocus();
                // Typed key by key instead of being set on the controller, so the field reacts as
                // it would to a user and opens its suggestions.
                typeText(field->field()->editor(), pick(language, "مداد", "pencil"));
                settle(60);
                shoot(bill.get(), out.filePath("suggestions" + suffix));
            }
        }
    }
    return 0;
}
