/*
 * Lets the user set up a printed ware list and makes the PDF from it. The controls are bound to
 * state_: an edit changes the state and then asks for it to be stored, and refreshRows() brings
 * the state back into the controls. The rows are built once for each language, with the groups,
 * tags and field switches filled in by the refresh methods. For a document, run() gathers its
 * input here, a worker makes the file from copies, and afterGenerate() opens, shares or previews
 * it. One document is made at a time, and running_ marks that time.
 */
#include "print_settings_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/print/invoice_shop_of.h"
#include "app/errors/error_handler.h"
#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/value_provider.h"
#include "app/shell/role_check.h"
#include "common/jobs/run_then_callback.h"
#include "common/persian_digits.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/wrap_layout.h"
#include "services/settings/field_bindings.h"
#include "print_pickers.h"
#include "printing/output/picture_problems.h"
#include "page_kit/controls/guide_button.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/ware_screen/print/services/print_store.h"
#include "screens/ware_screen/print/services/print_tools.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "screens/ware_screen/ware_routes.h"
#include "services/shop_data.h"
#include "tags_filter_bar.h"
#include "common/widgets/plain_label.h"

namespace print {

namespace {

using Texts = app::AppLocalizations;
using Record = model::PrintSettings;

// These texts are the values kept in the record in whatever language the page is shown. The labels
// in buildChoices() have to follow the same order.
const QStringList kOrientations{QStringLiteral("عمودی"), QStringLiteral("افقی")};
const QStringList kPageSizes{"A4", "A5", "A3"};
const QStringList kFonts{"mitra", "sahel", "sahel-Bold", "koodak", "roya",  "royab", "terafik",
                         "terafikb", "elham", "titr", "lalezar", "arial", "arialbd"};

// Which show-field switches each print type has, in the page's order.
struct FieldSwitch {
    // Passed to the state's isShown() and setShown(), so the key names the field there and is not
    // shown to the user.
    const char* key;
    int sale;  // -1: a fixed label; 0 to 2: the sale price of that number
    // Null for the sale prices, whose labels come from the shop.
    app::TextEntry label;
    QStringList types;
};
// The row order is the order on the page. A ticket gets the serial switch alone, catalog gets
// sale, serial and des, and custom gets all seven. A print type named in no row gets no switches.
const FieldSwitch kFieldSwitches[] = {
    {"cost", -1, &Texts::costPrice, {"custom"}},
    {"sale", 0, nullptr, {"custom", "catalog", "catalog2", "catalog3"}},
    {"sale2", 1, nullptr, {"custom", "catalog2"}},
    {"sale3", 2, nullptr, {"custom", "catalog2"}},
    {"serial", -1, &Texts::serial, {"custom", "ticket", "catalog", "catalog2", "catalog3"}},
    {"des", -1, &Texts::description, {"custom", "catalog", "catalog2", "catalog3"}},
    {"count", -1, &Texts::count, {"custom"}},
};

const Texts& texts() { return Texts::current(); }
bool persian() { return texts().language() == QLocale::Persian; }

QLabel* sectionHeading(const QString& text, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(18);
    label->setFont(font);
    label->setContentsMargins(0, 10, 0, 2);
    return label;
}

// Callers reach the layout through layout() on the returned widget and add their controls there.
QWidget* wrapRow(QWidget* parent, int spacing = 8) {
    auto* row = new QWidget(parent);
    new widgets::WrapLayout(spacing, row);
    return row;
}

// Colours are stored as 32 bits of alpha, red, green and blue in a wider signed number, so opaque
// black is 4278190080 and not a negative value. The cast takes the low 32 bits back. An empty
// field gives the colour the caller names for it.
QColor colorOf(const std::optional<int64_t>& argb, const QColor& none) {
    return argb ? QColor::fromRgba(QRgb(uint32_t(*argb))) : none;
}

}  // namespace

// A request without a sub group counts as one for every group. state_ is loaded before the rows
// are built. The error callback captures the page, so state_ must not outlive it; as a member it
// does not.
PrintSettingsPage::PrintSettingsPage(PrintRequest request, const PrintSetup& setup, printing::PdfApi::Opener open,
                                     app::PathPicker chooseFolder, QWidget* parent)
    : settings_kit::SettingsPage(kPrintSettingsRoute.name(), parent),
      request_(std::move(request)),
      setup_(setup),
      opener_(std::move(open)),
      chooseFolder_(std::move(chooseFolder)),
      state_(PrintSettingsState::boxSource(setup_.data),
             [this](settings_kit::Step step, const std::exception_ptr& error) { reportSettings(step, error); },
             request_.subGroup.isEmpty() ? ware::kEveryGroup : request_.subGroup) {
    setLayoutDirection(persian() ? Qt::RightToLeft : Qt::LeftToRight);
    load();
    build();
}

PrintSettingsPage::~PrintSettingsPage() {
    // A colour still waiting for its write is stored before the page goes.
    state_.flush();
    // Leaving never waits for the document: one not started is not made, one
    // under way ends on its own copies and its result goes with the page.
    job_.cancel();
}

// Loading and saving share the message shown to the user and differ only in the route they are
// recorded under.
void PrintSettingsPage::reportSettings(settings_kit::Step step, const std::exception_ptr& error) {
    app::ErrorHandler::errorManger(this, error,
                                   {.route = step == settings_kit::Step::load ? QStringLiteral("PrintScreen _loadSettings error")
                                                                          : QStringLiteral("PrintScreen _saveSettings error"),
                                    .showSnackbar = true,
                                    .title = texts().printSettingsNotSaved()});
}

// Counts columns from 0 and does not check the range. It is valid only after buildColumns() has
// filled the list.
QLineEdit* PrintSettingsPage::columnField(int column) const { return columns_[size_t(column)]; }

// Binds a control to one of the state's text members by a member pointer, so the text is looked up
// at each call. The file name, the text scale and the item sizes use it.
settings_kit::Binding<QString> PrintSettingsPage::text(QString PrintSettingsState::*typed) {
    return {[this, typed] { return state_.*typed; }, [this, typed](const QString& value) { state_.*typed = value; }};
}

QString PrintSettingsPage::title() const { return texts().printSettings(); }

void PrintSettingsPage::buildRows(QVBoxLayout* column) {
    // A build in a new language makes every control afresh.
    controls_ = {};
    // These lists hold bare pointers to the controls of the previous build. If they were kept,
    // refreshFieldSwitches() would hide and delete widgets that may already be gone.
    fieldSwitches_.clear();
    columns_.clear();
    colors_.clear();
    QWidget* card = column->parentWidget();
    column->setSpacing(10);
    // Only a page opened for wares picked by hand tells how many there are.
    if (request_.subGroup == ware::kSelectedGroup) {
        const QString count = QString::number(request_.wares.size());
        column->addWidget(new widgets::PlainLabel(texts().selectedCount(persian() ? common::toPersianDigits(count) : count), card));
    }
    buildGeneral(column);
    buildChoices(column);
    buildFields(column);
    buildLooks(column);
    buildAdvanced(column);
    // Colours and pictures share one wrapping row, so they flow on together when the window is
    // narrow.
    auto* pickers = new QWidget(card);
    auto* wrap = new widgets::WrapLayout(10, pickers);
    buildColors(wrap);
    buildPictures(wrap);
    column->addWidget(pickers);
    buildSizes(column);
    buildColumns(column);
    auto* reset = new widgets::ActionButton({.onPressed = [this] { askReset(); },
                                             .icon = QStringLiteral("restart_alt"),
                                             .label = texts().resetDefaults(),
                                             .backgroundColor = QColor(0xE5, 0x39, 0x35),
                                             .height = 40});
    reset->setObjectName(QStringLiteral("resetSettings"));
    column->addWidget(reset, 0, Qt::AlignHCenter);
}

QWidget* PrintSettingsPage::header() {
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 8, 12, 8);
    const struct {
        Action action;
        const char* icon;
        QString label;
    } buttons[] = {{Action::open, "picture_as_pdf", texts().print()},
                   {Action::share, "share", texts().share()},
                   {Action::preview, "preview", texts().preview()}};
    // The list is indexed by the value of Action, so those values must stay within 0 to 2, and a
    // new action needs a larger list.
    actions_.assign(3, nullptr);
    // In reading order: print, share, preview.
    for (const auto& b : buttons) {
        auto* button = new widgets::DynamicButton(
            {.onPressed = [this, action = b.action] { return run(action); }, .icon = b.icon, .label = b.label}, strip);
        actions_[size_t(b.action)] = button;
        row->addWidget(button, 1);
    }
    // Starts hidden. refreshRows(), run() and afterGenerate() switch it together with the buttons.
    busy_ = new widgets::PlainLabel(texts().makingFile(), strip);
    busy_->hide();
    row->addWidget(busy_);
    return strip;
}

void PrintSettingsPage::buildGeneral(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(sectionHeading(texts().generalSettings(), card));
    // Handed over as a function, so the button is made only when the guide asks for it.
    const auto tutorial = [this]() -> QWidget* {
        return new widgets::ActionButton(
            {.onPressed = [this] { app::urlLauncher(*this, PrintTools::tutorialPage(kDefaultTutorialPage)); },
             .icon = QStringLiteral("smart_display"),
             .label = texts().visualGuide(),
             .height = 36});
    };
    column->addWidget(new widgets::GuideButton({.title = texts().printGuideTitle(),
                                             .helpText = texts().printGuideText(),
                                             .alignment = Qt::AlignLeading | Qt::AlignVCenter,
                                             .extraContent = tutorial},
                                            card));
    // The list has no items yet: refreshGroups() fills them in, since the groups come from the
    // shop's data and can change while the page lives.
    group_ = controls_.add(settings_kit::boundDropList(
        {[this] { return state_.group(); }, [this](const QString& group) { state_.setGroup(group); }},
        {.width = 240, .title = texts().chooseWareGroup()}, [this] { store(); }, card));
    // With wares picked by hand there is no group to choose.
    group_->setVisible(state_.group() != ware::kSelectedGroup);
    column->addWidget(group_, 0, Qt::AlignLeading);
    // Starts empty; refreshTagBar() gives it the tags and the callback.
    tagBar_ = new TagsFilterBar({}, card);
    column->addWidget(tagBar_);
}

void PrintSettingsPage::buildChoices(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    auto* choices = wrapRow(card, 12);
    QStringList typeLabels;
    // Built from the same list as the items, so each label stands at the place of its type.
    for (const QString& type : PrintTools::kPrintTypes) typeLabels.append(app::printTypeTranslate(type));
    printType_ = controls_.add(settings_kit::boundDropList(
        settings_kit::textField(state_.settings(), &Record::printType),
        {.items = PrintTools::kPrintTypes, .labels = typeLabels, .title = texts().printTemplate()},
        [this] {
            // Each type has its own set of fields, so the switches are made anew before the change
            // is stored.
            refreshFieldSwitches();
            store();
        },
        choices));
    auto* orientation = controls_.add(settings_kit::boundDropList(
        settings_kit::textField(state_.settings(), &Record::pageOrientation),
        {.items = kOrientations, .labels = QStringList{texts().portrait(), texts().landscape()}, .title = texts().pageOrientation()},
        [this] { store(); }, choices));
    fileName_ = controls_.add(settings_kit::boundTextField(
        text(&PrintSettingsState::fileNameText), {.maxLength = 35, .width = 240, .heading = texts().outputFileName()},
        [this] { store(); }, choices));
    for (QWidget* w : {static_cast<QWidget*>(printType_), static_cast<QWidget*>(orientation), static_cast<QWidget*>(fileName_)})
        choices->layout()->addWidget(w);
    column->addWidget(choices);
    // The last value of each entry is the one that counts while the record holds none. For
    // separateGroups it has to agree with the value_or(true) in run(), or the switch would show
    // something other than what is printed.
    column->addWidget(switchRow({{texts().showHeader(), &Record::showHeader, true},
                                 {texts().showFooter(), &Record::showFooter, true},
                                 {texts().batchDisplay(), &Record::separateGroups, true},
                                 {texts().groupsOnSeparatePages(), &Record::separatePagesForGroups, false}}));
    auto* shop = new widgets::ActionButton({.onPressed =
                                                [this] {
                                                    // The page may be shown without a navigator, and
                                                    // then the button does nothing.
                                                    if (navigator())
                                                        app::goTo(*navigator(), setup_.users, settings::kShopInfoRoute, true);
                                                },
                                            .icon = QStringLiteral("storefront"),
                                            .label = texts().shopInfo(),
                                            .height = 36});
    shop->setObjectName(QStringLiteral("shopInfo"));
    column->addWidget(shop, 0, Qt::AlignLeading);
    auto* divider = new QFrame(card);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #CFD8DC;"));
    column->addWidget(divider);
}

// Each switch refreshes the whole page before storing, so controls that depend on a flag follow it
// at once. The flags are given as member pointers into the record, so a new switch needs only an
// entry in a caller's list.
QWidget* PrintSettingsPage::switchRow(std::initializer_list<std::tuple<QString, Flag, bool>> switches) {
    auto* row = wrapRow(this);
    for (const auto& [label, field, none] : switches) {
        row->layout()->addWidget(controls_.add(settings_kit::boundCheck(settings_kit::flagField(state_.settings(), field, none), label,
                                                                    [this] {
                                                                        refreshRows();
                                                                        store();
                                                                    },
                                                                    row)));
    }
    return row;
}

void PrintSettingsPage::buildFields(QVBoxLayout* column) {
    column->addWidget(sectionHeading(texts().showFields(), column->parentWidget()));
    // Left empty here. refreshFieldSwitches() fills the box, because its content depends on the
    // print type.
    fieldBox_ = wrapRow(column->parentWidget());
    column->addWidget(fieldBox_);
}

void PrintSettingsPage::buildLooks(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(sectionHeading(texts().appearanceSettings(), card));
    auto* row = wrapRow(card, 12);
    auto* font = controls_.add(settings_kit::boundDropList(settings_kit::textField(state_.settings(), &Record::pdfFont),
                                                       {.items = kFonts, .title = texts().printFont()},
                                                       [this] { store(); }, row));
    QStringList sortLabels;
    for (const QString& key : ware::WareSortKey::all) sortLabels.append(app::sortTranslate(key));
    // The wares are filtered at the press and not when the button is built, so the sorting page
    // gets the list as the settings stand then.
    const auto arrange = [this] {
        if (navigator()) navigator()->push(ware::kSortWareRoute, filteredWares());
    };
    // A record without a sort item is treated as sorted by the date of change. The direction is
    // not part of the record: it is read from setup_.values, so without those values the list
    // offers no way to invert it, and filteredWares() does not invert either.
    sort_ = controls_.add(settings_kit::boundDropList(
        settings_kit::textField(state_.settings(), &Record::sortItem, ware::WareSortKey::modifiedDate),
        {.items = QStringList(ware::WareSortKey::all.begin(), ware::WareSortKey::all.end()),
         .labels = sortLabels,
         .customAction = widgets::ActionButton::Params{.onPressed = arrange, .label = texts().arrange()},
         .customValue = ware::WareSortKey::custom,
         .showInvert = setup_.values != nullptr,
         .values = setup_.values,
         .title = texts().sortBy()},
        [this] { store(); }, row));
    row->layout()->addWidget(font);
    row->layout()->addWidget(sort_);
    column->addWidget(row);
}

void PrintSettingsPage::buildAdvanced(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(sectionHeading(texts().advancedSettings(), card));
    auto* row = wrapRow(card, 12);
    // Reading goes through pageSizeName() and not through the field itself, while writing puts the
    // chosen name straight into the field.
    const settings_kit::Binding<QString> pageSize{
        [this] { return QString::fromStdString(state_.record().pageSizeName()); },
        [this](const QString& size) { state_.settings().edit().pageSize = size.toStdString(); }};
    auto* size = controls_.add(settings_kit::boundDropList(pageSize, {.items = kPageSizes, .title = texts().pageSize()},
                                                       [this] { store(); }, row));
    // Bound to text and not to a number, so the state can hold what is being typed. The steps of
    // 0.1 run from 0.5 to 3.
    textScale_ = controls_.add(settings_kit::boundCounter(
        text(&PrintSettingsState::textScaleText),
        {.isDecimal = true, .label = texts().textScale(), .step = 0.1, .minValue = 0.5, .maxValue = 3},
        [this] { store(); }, row));
    row->layout()->addWidget(size);
    row->layout()->addWidget(textScale_);
    column->addWidget(row);
    column->addWidget(switchRow({{texts().showToday(), &Record::showCurrentDate, true},
                                 {texts().showHeaderBorder(), &Record::showHeaderBorder, true},
                                 {texts().roundPictures(), &Record::isCircle, true},
                                 {texts().brightText(), &Record::useBrightText, false},
                                 {texts().brightHeaderText(), &Record::headerTextBright, false}}));
}

void PrintSettingsPage::buildColors(QLayout* row) {
    using Colour = std::optional<int64_t> Record::*;
    // The colour in each entry is what the swatch shows while the record has none. Only the first
    // two can be removed; for the others onRemove stays empty, so their dialog has no delete
    // button.
    const struct {
        app::TextEntry label;
        Colour field;
        QColor none;
        bool removable;
    } colours[] = {{&Texts::backgroundColor, &Record::tableBackgroundColor, Qt::white, true},
                   {&Texts::alternateRowColor, &Record::alternateRowColor, Qt::white, true},
                   {&Texts::borderColor, &Record::tableBorderColor, Qt::black, false},
                   {&Texts::itemBackgroundColor, &Record::itemBackgroundColor, Qt::transparent, false}};
    for (const auto& c : colours) {
        // Emptying the field is enough: refreshRows() then sets the swatch to its colour for an
        // empty field, which is white for both removable ones.
        const auto remove = [this, field = c.field] {
            state_.settings().edit().*field = std::nullopt;
            refreshRows();
            store();
        };
        auto* picker = new CustomColorPicker({.label = (texts().*c.label)(),
                                              .onChanged =
                                                  [this, field = c.field](const QColor& color) {
                                                      state_.settings().edit().*field = int64_t(color.rgba());
                                                      state_.storeSoon();
                                                  },
                                              .onRemove = c.removable ? std::function<void()>(remove) : nullptr},
                                             row->parentWidget());
        // Registers how the swatch is brought up to date, so controls_.refresh() handles it like
        // the other controls. The field and the fallback colour are captured by value because the
        // table ends with this method.
        controls_.add(settings_kit::Bound<CustomColorPicker>{
            picker, [this, picker, field = c.field, none = c.none] { picker->setColor(colorOf(state_.record().*field, none)); }});
        row->addWidget(picker);
        colors_.push_back(picker);
    }
}

void PrintSettingsPage::buildPictures(QLayout* row) {
    using Path = std::optional<std::string> Record::*;
    // An entry without a hint gets an empty text, for which the picker adds no hint label.
    const struct {
        CustomFilePicker::Kind kind;
        app::TextEntry label;
        app::TextEntry hint;
        Path field;
    } pictures[] = {
        {CustomFilePicker::Kind::picture, &Texts::backgroundPicture, nullptr, &Record::backgroundImagePath},
        {CustomFilePicker::Kind::pictureOrPdf, &Texts::coverPage, &Texts::coverPageHint, &Record::coverPagePath},
        {CustomFilePicker::Kind::picture, &Texts::watermarkPicture, nullptr, &Record::watermarkImagePath},
        {CustomFilePicker::Kind::picture, &Texts::headerPicture, &Texts::headerPictureHint, &Record::headerImagePath}};
    for (const auto& p : pictures) {
        // Serves both choosing and removing, the latter with an empty path. The picker does not
        // change its own path, so it is refreshRows() that makes the new file or the empty slot
        // appear.
        const auto put = [this, field = p.field](std::optional<std::string> path) {
            state_.settings().edit().*field = std::move(path);
            refreshRows();
            store();
        };
        auto* picker = new CustomFilePicker({.kind = p.kind,
                                             .label = (texts().*p.label)(),
                                             .hint = p.hint ? (texts().*p.hint)() : QString(),
                                             .onPick = [put](const QString& path) { put(path.toStdString()); },
                                             .onRemove = [put] { put(std::nullopt); },
                                             .choose = [this]() -> std::optional<QString> {
                                                 if (pickFile_) return pickFile_();
                                                 return std::nullopt;
                                             }},
                                            row->parentWidget());
        // Brings the recorded path into the slot at each refresh. An empty field becomes no path,
        // which also hides the delete mark.
        controls_.add(settings_kit::Bound<CustomFilePicker>{picker, [this, picker, field = p.field] {
                                                            const auto& path = state_.record().*field;
                                                            picker->setPath(path ? std::optional(QString::fromStdString(*path))
                                                                                 : std::nullopt);
                                                        }});
        // The cover page is the one entry that takes a PDF, which is how it is recognised here. A
        // second entry of that kind would take its place in cover_.
        if (p.kind == CustomFilePicker::Kind::pictureOrPdf) cover_ = picker;
        row->addWidget(picker);
    }
}

void PrintSettingsPage::buildSizes(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(new widgets::GuideButton({.title = texts().itemSizeGuideTitle(),
                                             .helpText = texts().itemSizeGuideText(),
                                             .alignment = Qt::AlignLeading | Qt::AlignVCenter},
                                            card));
    column->addWidget(sectionHeading(texts().itemSize(), card));
    auto* sizes = wrapRow(card, 12);
    // Both sizes go through the state as text, like the text scale. They step by 10, up to 800 for
    // the height and 1000 for the width.
    itemHeight_ = controls_.add(settings_kit::boundCounter(text(&PrintSettingsState::itemHeightText),
                                                       {.label = texts().height(), .step = 10, .maxValue = 800},
                                                       [this] { store(); }, sizes));
    itemWidth_ = controls_.add(settings_kit::boundCounter(text(&PrintSettingsState::itemWidthText),
                                                      {.label = texts().width(), .step = 10, .maxValue = 1000},
                                                      [this] { store(); }, sizes));
    sizes->layout()->addWidget(itemHeight_);
    sizes->layout()->addWidget(itemWidth_);
    column->addWidget(sizes);
}

void PrintSettingsPage::buildColumns(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(sectionHeading(texts().columnWidths(), card));
    auto* widths = wrapRow(card, 10);
    // The state counts columns from 0 and the heading from 1, so the field for index 0 is headed
    // 1. The index is captured by value, since each field needs its own after the loop has moved
    // on.
    for (int c = 0; c < PrintSettingsState::kColumns; ++c) {
        const QString number = QString::number(c + 1);
        auto* field = controls_.add(settings_kit::boundTextField(
            {[this, c] { return state_.columnText(c); }, [this, c](const QString& typed) { state_.setColumnText(c, typed); }},
            {.width = 110, .heading = texts().columnNumber(persian() ? common::toPersianDigits(number) : number)},
            [this] { store(); }, widths));
        widths->layout()->addWidget(field);
        // The inner line editor is kept, in column order, for columnField().
        columns_.push_back(field->lineEditor());
    }
    column->addWidget(widths);
}

// Brings everything on the page in line with the state, and is called after changes that reach
// beyond the control being used. It touches the buttons, the busy label, the group list and the
// tag bar, so all of these must be built before it runs.
void PrintSettingsPage::refreshRows() {
    // A strip built anew while a document is made waits for it too.
    for (auto* button : actions_) button->setEnabled(!isBusy());
    busy_->setVisible(isBusy());
    // Before the controls are refreshed, so the group list already has its items when the chosen
    // group is set.
    refreshGroups();
    controls_.refresh();
    refreshFieldSwitches();
    refreshTagBar();
}

// Starts from the list's present parameters, which keeps its title and width, and replaces only
// the items. The entry for all wares comes first, under its name in the current language.
void PrintSettingsPage::refreshGroups() {
    widgets::DropListModel::Params groups = group_->params();
    groups.items = QStringList{texts().all()};
    for (const std::string& group : setup_.data.wares().groups()) groups.items.append(QString::fromStdString(group));
    group_->setParams(std::move(groups));
}

// The tags are given as a function and so are read from the shop's data when the bar asks. A
// change of tags refreshes the page, which comes back here and hands the bar its new selection.
void PrintSettingsPage::refreshTagBar() {
    tagBar_->setParams({.selected = state_.tags(),
                        .allTags =
                            [this] {
                                QStringList all;
                                for (const std::string& tag : setup_.data.wares().tags())
                                    all.append(QString::fromStdString(tag));
                                return all;
                            },
                        .onChanged =
                            [this](const QStringList& tags) {
                                state_.setTags(tags);
                                refreshRows();
                            }});
}

// Replaces the switches with those of the current print type. It runs on each refresh, on a change
// of type and after a tap on one of the switches.
void PrintSettingsPage::refreshFieldSwitches() {
    for (auto* check : fieldSwitches_) {  // later: a switch may be the one being tapped
        check->hide();
        check->deleteLater();
    }
    fieldSwitches_.clear();
    // When the shop's labels cannot be read, the error is reported and labels keeps its default
    // names, so the switches still appear.
    printing::SaleLabels labels;
    app::guard(this, texts().printSettingsNotSaved(), [&] { labels = PrintStore(setup_.data).saleLabels(); });
    const printing::SaleLabels defaults;
    const app::TextEntry englishSales[] = {&Texts::sellPrice1, &Texts::sellPrice2, &Texts::sellPrice3};
    // A record without a type gives an empty text, which matches no row, so the box stays empty.
    const QString type = QString::fromStdString(state_.record().printType.value_or(""));
    for (const FieldSwitch& field : kFieldSwitches) {
        if (!field.types.contains(type)) continue;
        QString label;
        if (field.sale < 0) {
            label = (texts().*field.label)();
        } else {
            label = labels.names[size_t(field.sale)];
            // A shop without a label of its own gets the label of the interface's language.
            if (!persian() && label == defaults.names[size_t(field.sale)]) label = (texts().*englishSales[field.sale])();
        }
        // The key is copied into both functions, so they do not depend on the loop variable.
        const settings_kit::Binding<bool> shown{[this, key = std::string(field.key)] { return state_.isShown(key); },
                                            [this, key = std::string(field.key)](const bool& on) { state_.setShown(key, on); }};
        auto* check = settings_kit::boundCheck(shown, label,
                                           [this] {
                                               // Deletes the very switch that is calling, which
                                               // works because the old ones go by deleteLater() and
                                               // not at once. The lambda may still use the page
                                               // afterwards to store the change.
                                               refreshFieldSwitches();
                                               store();
                                           },
                                           fieldBox_)
                          .control;
        fieldBox_->layout()->addWidget(check);
        fieldSwitches_.push_back(check);
    }
}

// Nothing is reset until the question is answered with yes; the alert is closed only after the
// reset.
void PrintSettingsPage::askReset() {
    auto* alert = new widgets::CustomAlert({.question = texts().resetQuestion(), .onYes = [this](widgets::CustomAlert& alert) {
                                                resetSettings();
                                                alert.closeWith(true);
                                            }});
    alert->open(this);
}

// The state is reset first, because refreshRows() reads from it.
void PrintSettingsPage::resetSettings() {
    state_.reset();
    refreshRows();
}

// The list that is printed, and also the one handed to the sorting page, so both show the same
// wares. The name for all groups is passed along because it depends on the language. Without
// setup_.values the order is not inverted.
ware::WareList PrintSettingsPage::filteredWares() const {
    return state_.filteredWares(request_.wares, texts().all(), setup_.values && setup_.values->invertSort());
}

// Starts one document and returns a future that finishes when its action has been dealt with. The
// future carries no result and no error: failures are shown on the page, and lastFile_ tells
// whether the last document made gave a file. While one is under way, a further call starts
// nothing and its action is dropped.
QFuture<void> PrintSettingsPage::run(Action action) {
    if (isBusy()) return running_->future();
    std::vector<model::Ware> wares;
    printing::InvoiceShop shop;
    printing::SaleLabels labels;
    // The wares, the shop and the labels are collected here, before the worker starts, so the
    // worker does not read the shop's data. An error on the way is reported and leaves ready
    // false.
    const bool ready = app::guard(this, texts().pdfNotMade(), [&] {
        wares = PrintTools::documentWares(filteredWares(), state_.record().separateGroups.value_or(true));
        shop = app::invoiceShopOf(setup_.users);
        labels = PrintStore(setup_.data).saleLabels();
    });
    running_.emplace();
    running_->start();
    // Taken before the branch below, which finishes and drops the promise. The future remains
    // valid without it.
    QFuture<void> done = running_->future();
    // No worker is started. The future is already finished when it is returned, and
    // documentFinished() has been emitted before the caller gets it.
    if (!ready) {
        running_->finish();
        running_.reset();
        emit documentFinished();
        return done;
    }
    // Kept for afterGenerate(), which has to know what to do with the file once it is made.
    pending_ = action;
    for (auto* button : actions_) button->setEnabled(false);
    busy_->show();
    // The worker gets copies of everything: the page may change while it runs.
    job_ = jobs::run([settings = state_.record(), wares = std::move(wares), shop, labels]() mutable {
        try {
            return Outcome{PrintTools::generate(settings, std::move(wares), shop, labels), nullptr};
        } catch (...) {
            // The error travels inside the outcome, so made.result() gives the callback a value in
            // both cases and afterGenerate() alone decides what to show.
            return Outcome{std::nullopt, std::current_exception()};
        }
    });
    jobs::thenCallback(job_, this, [this](const QFuture<Outcome>& made) { afterGenerate(made.result()); });
    return done;
}

// Ends what run() began: the buttons come back first, then the error is shown or the action
// carried out, and last the promise is finished.
void PrintSettingsPage::afterGenerate(const Outcome& outcome) {
    for (auto* button : actions_) button->setEnabled(true);
    busy_->hide();
    if (!outcome.pdf) {
        // A failed document clears the path, so the file of an earlier one is not taken for the
        // result of this one.
        lastFile_.reset();
        app::ErrorHandler::errorManger(this, outcome.error,
                                       {.route = QStringLiteral("PrintScreen _generatePdfFile error"),
                                        .showSnackbar = true,
                                        .title = texts().pdfNotMade()});
    } else {
        lastFile_ = outcome.pdf->path;
        // Problems with single pictures do not stop the document. They are recorded, and the file
        // is still opened, shared or shown.
        printing::recordPictureProblems(outcome.pdf->problems, app::reportTo(this));
        switch (pending_) {
        case Action::preview:
            if (app::Navigator* nav = navigator()) nav->push(kPdfPreviewRoute, *lastFile_);
            break;
        case Action::share:
            // Closing the folder chooser leaves the file where it was made. A failed copy is
            // reported under its own title, and the document still counts as made.
            if (const std::optional<QString> folder = chooseFolder_())
                app::guard(this, texts().sharingFailed(), [&] { PrintTools::copyInto(*lastFile_, *folder); });
            break;
        case Action::open: printing::PdfApi::openFile(lastFile_, app::reportTo(this), opener_); break;
        }
    }
    // Finished only after the action, so while the folder chooser is open run() still hands out
    // this document's future and starts no other.
    if (running_) {
        running_->finish();
        running_.reset();
    }
    // Emitted last, when running_ is empty, so a listener can start the next document at once.
    emit documentFinished();
}

}  // namespace print
