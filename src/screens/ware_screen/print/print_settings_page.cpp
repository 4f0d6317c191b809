#include "print_settings_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

#include "app/print/invoice_shop_of.h"
#include "app/errors/error_handler.h"
#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/value_provider.h"
#include "app/shell/navigator.h"
#include "common/jobs/long_jobs.h"
#include "common/persian_digits.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/wrap_layout.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "print_pickers.h"
#include "printing/output/picture_problems.h"
#include "page_kit/controls/guide_button.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/ware_screen/print/services/print_tools.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "screens/ware_screen/ware_routes.h"
#include "services/box_table.h"
#include "services/shop_data.h"
#include "services/shop_record.h"
#include "tags_filter_bar.h"

namespace print {

namespace {

using Texts = app::AppLocalizations;
using Field = std::optional<bool> model::PrintSettings::*;

const QStringList kOrientations{QStringLiteral("عمودی"), QStringLiteral("افقی")};
const QStringList kPageSizes{"A4", "A5", "A3"};
const QStringList kFonts{"mitra", "sahel", "sahel-Bold", "koodak", "roya",  "royab", "terafik",
                         "terafikb", "elham", "titr", "lalezar", "arial", "arialbd"};
constexpr int kColumns = 9;

// Which show-field switches each print type has, in the page's order.
struct FieldSwitch {
    const char* key;
    int sale;  // -1: a fixed label; 0 to 2: the sale price of that number
    app::TextEntry label;
    QStringList types;
};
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

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(18);
    label->setFont(font);
    label->setContentsMargins(0, 10, 0, 2);
    return label;
}

QWidget* wrapRow(QWidget* parent, int spacing = 8) {
    auto* row = new QWidget(parent);
    new widgets::WrapLayout(spacing, row);
    return row;
}

void showValue(widgets::DropListModel* list, const QString& value) {
    widgets::DropListModel::Params params = list->params();
    params.value = params.items.contains(value) ? value : params.items.value(0);
    list->setParams(std::move(params));
}

QColor colorOf(const std::optional<int64_t>& argb, const QColor& none) {
    return argb ? QColor::fromRgba(QRgb(uint32_t(*argb))) : none;
}

}  // namespace

PrintSettingsPage::PrintSettingsPage(PrintRequest request, const PrintSetup& setup, printing::PdfApi::Opener open,
                                     app::PathPicker chooseFolder, QWidget* parent)
    : Page(kPrintSettingsRoute.name(), parent),
      request_(std::move(request)),
      setup_(setup),
      opener_(std::move(open)),
      chooseFolder_(std::move(chooseFolder)),
      subGroup_(request_.subGroup.isEmpty() ? ware::kEveryGroup : request_.subGroup),
      fileNameText_(std::make_unique<widgets::TextController>()) {
    setLayoutDirection(persian() ? Qt::RightToLeft : Qt::LeftToRight);
    try {
        settings_ = PrintTools::load(setup_.data.boxes().box(services::kPrintSettingsBox));
    } catch (...) {
        app::ErrorHandler::errorManger(this, std::current_exception(),
                                       {.route = QStringLiteral("PrintScreen _loadSettings error"),
                                        .showSnackbar = true,
                                        .title = kSaveFailed});
    }
    colorStore_.setSingleShot(true);
    connect(&colorStore_, &QTimer::timeout, this, [this] { store(); });
    connect(&watcher_, &QFutureWatcher<Outcome>::finished, this, [this] { afterGenerate(); });
    build();
    fillMirrors();
    rebuild();
}

PrintSettingsPage::~PrintSettingsPage() {
    // A colour still waiting for its write is stored before the page goes.
    if (colorStore_.isActive()) store();
    // Leaving never waits for the document: one not started is not made, one
    // under way ends on its own copies and its result goes with the watcher.
    watcher_.cancel();
}

QString PrintSettingsPage::tutorialPage() const {
    const QString configured = QSettings().value(QStringLiteral("print/tutorialPage")).toString().trimmed();
    return configured.isEmpty() ? kDefaultTutorialPage : configured;
}

QLineEdit* PrintSettingsPage::columnField(int column) const { return columns_[size_t(column)]; }

void PrintSettingsPage::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new widgets::CustomAppBar(texts().printSettings(), {}, widgets::CustomAppBar::Corners::square, 60, this));
    layout->addWidget(buildActionStrip());

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* outer = new QHBoxLayout(body);
    outer->setContentsMargins(12, 8, 12, 24);
    auto* card = new QWidget(body);
    card->setMaximumWidth(900);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (request_.subGroup == ware::kSelectedGroup) {
        const QString count = QString::number(request_.wares.size());
        column->addWidget(new QLabel(texts().selectedCount(persian() ? common::toPersianDigits(count) : count), card));
    }
    buildGeneral(column);
    buildFields(column);
    buildLooks(column);
    buildAdvanced(column);
    buildPickers(column);
    buildSizes(column);
    auto* reset = new widgets::ActionButton({.onPressed = [this] { askReset(); },
                                             .icon = QStringLiteral("restart_alt"),
                                             .label = texts().resetDefaults(),
                                             .backgroundColor = QColor(0xE5, 0x39, 0x35),
                                             .height = 40});
    reset->setObjectName(QStringLiteral("resetSettings"));
    column->addWidget(reset, 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
}

QWidget* PrintSettingsPage::buildActionStrip() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 8, 12, 8);
    const struct {
        Action action;
        const char* icon;
        QString label;
    } buttons[] = {{Action::open, "picture_as_pdf", texts().print()},
                   {Action::share, "share", texts().share()},
                   {Action::preview, "preview", texts().preview()}};
    actions_.resize(3);
    // In reading order: print, share, preview.
    for (const auto& b : buttons) {
        auto* button = new widgets::DynamicButton(
            {.onPressed = [this, action = b.action] { return run(action); }, .icon = b.icon, .label = b.label}, strip);
        actions_[size_t(b.action)] = button;
        row->addWidget(button, 1);
    }
    busy_ = new QLabel(texts().makingFile(), strip);
    busy_->hide();
    row->addWidget(busy_);
    return strip;
}

void PrintSettingsPage::buildGeneral(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(heading(texts().generalSettings(), card));
    column->addWidget(new widgets::GuideButton({.title = texts().printGuideTitle(),
                                             .helpText = texts().printGuideText(),
                                             .alignment = Qt::AlignLeading | Qt::AlignVCenter,
                                             .extraContent = [this]() -> QWidget* {
                                                 return new widgets::ActionButton(
                                                     {.onPressed = [this] { app::urlLauncher(*this, tutorialPage()); },
                                                      .icon = QStringLiteral("smart_display"),
                                                      .label = texts().visualGuide(),
                                                      .height = 36});
                                             }},
                                            card));
    group_ = new widgets::DropListModel({.onChanged =
                                             [this](const QString& value) {
                                                 subGroup_ = value;
                                                 showValue(group_, value);
                                                 store();
                                             },
                                         .width = 240,
                                         .title = texts().chooseWareGroup()},
                                        card);
    group_->setVisible(subGroup_ != ware::kSelectedGroup);
    column->addWidget(group_, 0, Qt::AlignLeading);
    tagBar_ = new TagsFilterBar({}, card);
    column->addWidget(tagBar_);

    auto* choices = wrapRow(card, 12);
    QStringList typeLabels;
    for (const QString& type : PrintTools::kPrintTypes) typeLabels.append(app::printTypeTranslate(type));
    printType_ = new widgets::DropListModel({.items = PrintTools::kPrintTypes,
                                             .labels = typeLabels,
                                             .onChanged =
                                                 [this](const QString& value) {
                                                     settings_.printType = value.toStdString();
                                                     showValue(printType_, value);
                                                     refreshFieldSwitches();
                                                     store();
                                                 },
                                             .title = texts().printTemplate()},
                                            choices);
    orientation_ = new widgets::DropListModel({.items = kOrientations,
                                               .labels = QStringList{texts().portrait(), texts().landscape()},
                                               .onChanged =
                                                   [this](const QString& value) {
                                                       settings_.pageOrientation = value.toStdString();
                                                       showValue(orientation_, value);
                                                       store();
                                                   },
                                               .title = texts().pageOrientation()},
                                              choices);
    fileName_ = new widgets::CustomTextField({.controller = fileNameText_.get(),
                                              .maxLength = 35,
                                              .width = 240,
                                              .onChanged = [this](const QString&) { store(); },
                                              .heading = texts().outputFileName()},
                                             choices);
    for (QWidget* w : {static_cast<QWidget*>(printType_), static_cast<QWidget*>(orientation_), static_cast<QWidget*>(fileName_)})
        choices->layout()->addWidget(w);
    column->addWidget(choices);
    column->addWidget(switchRow({{texts().showHeader(), &model::PrintSettings::showHeader},
                                 {texts().showFooter(), &model::PrintSettings::showFooter},
                                 {texts().batchDisplay(), &model::PrintSettings::separateGroups},
                                 {texts().groupsOnSeparatePages(), &model::PrintSettings::separatePagesForGroups}},
                                {true, true, true, false}));
    auto* shop = new widgets::ActionButton({.onPressed =
                                                [this] {
                                                    if (navigator()) navigator()->push(settings::kShopInfoRoute);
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

QWidget* PrintSettingsPage::switchRow(std::initializer_list<std::pair<QString, Field>> fields,
                                      std::initializer_list<bool> nones) {
    auto* row = wrapRow(this);
    auto none = nones.begin();
    for (const auto& [label, field] : fields) {
        auto* check = new widgets::CheckButton({.label = label, .onChanged = [this, field](bool on) {
                                                    settings_.*field = on;
                                                    rebuild();
                                                    store();
                                                }},
                                               row);
        row->layout()->addWidget(check);
        switches_.push_back({check, field, *none++});
    }
    return row;
}

void PrintSettingsPage::buildFields(QVBoxLayout* column) {
    column->addWidget(heading(texts().showFields(), column->parentWidget()));
    fieldBox_ = wrapRow(column->parentWidget());
    column->addWidget(fieldBox_);
}

void PrintSettingsPage::buildLooks(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(heading(texts().appearanceSettings(), card));
    auto* row = wrapRow(card, 12);
    font_ = new widgets::DropListModel({.items = kFonts,
                                        .onChanged =
                                            [this](const QString& value) {
                                                settings_.pdfFont = value.toStdString();
                                                showValue(font_, value);
                                                store();
                                            },
                                        .title = texts().printFont()},
                                       row);
    QStringList sortLabels;
    for (const QString& key : ware::WareSortKey::all) sortLabels.append(app::sortTranslate(key));
    sort_ = new widgets::DropListModel(
        {.items = QStringList(ware::WareSortKey::all.begin(), ware::WareSortKey::all.end()),
         .labels = sortLabels,
         .onChanged =
             [this](const QString& value) {
                 settings_.sortItem = value.toStdString();
                 showValue(sort_, value);
                 store();
             },
         .customAction = widgets::ActionButton::Params{.onPressed =
                                                           [this] {
                                                               if (navigator())
                                                                   navigator()->push(ware::kSortWareRoute, filteredWares());
                                                           },
                                                       .label = texts().arrange()},
         .customValue = ware::WareSortKey::custom,
         .showInvert = setup_.values != nullptr,
         .values = setup_.values,
         .title = texts().sortBy()},
        row);
    row->layout()->addWidget(font_);
    row->layout()->addWidget(sort_);
    column->addWidget(row);
}

void PrintSettingsPage::buildAdvanced(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(heading(texts().advancedSettings(), card));
    auto* row = wrapRow(card, 12);
    pageSize_ = new widgets::DropListModel({.items = kPageSizes,
                                            .onChanged =
                                                [this](const QString& value) {
                                                    settings_.pageSize = value.toStdString();
                                                    showValue(pageSize_, value);
                                                    store();
                                                },
                                            .title = texts().pageSize()},
                                           row);
    textScale_ = new widgets::CounterTextfield({.isDecimal = true,
                                                .label = texts().textScale(),
                                                .onChanged = [this](const QString&) { store(); },
                                                .step = 0.1,
                                                .minValue = 0.5,
                                                .maxValue = 3},
                                               row);
    row->layout()->addWidget(pageSize_);
    row->layout()->addWidget(textScale_);
    column->addWidget(row);
    column->addWidget(switchRow({{texts().showToday(), &model::PrintSettings::showCurrentDate},
                                 {texts().showHeaderBorder(), &model::PrintSettings::showHeaderBorder},
                                 {texts().roundPictures(), &model::PrintSettings::isCircle},
                                 {texts().brightText(), &model::PrintSettings::useBrightText},
                                 {texts().brightHeaderText(), &model::PrintSettings::headerTextBright}},
                                {true, true, true, false, false}));
}

void PrintSettingsPage::buildPickers(QVBoxLayout* column) {
    auto* row = new QWidget(column->parentWidget());
    auto* wrap = new widgets::WrapLayout(10, row);
    using Colour = std::optional<int64_t> model::PrintSettings::*;
    const struct {
        app::TextEntry label;
        Colour field;
        bool removable;
    } colours[] = {{&Texts::backgroundColor, &model::PrintSettings::tableBackgroundColor, true},
                   {&Texts::alternateRowColor, &model::PrintSettings::alternateRowColor, true},
                   {&Texts::borderColor, &model::PrintSettings::tableBorderColor, false},
                   {&Texts::itemBackgroundColor, &model::PrintSettings::itemBackgroundColor, false}};
    for (const auto& c : colours) {
        auto* picker = new CustomColorPicker(
            {.label = (texts().*c.label)(),
             .onChanged =
                 [this, field = c.field](const QColor& color) {
                     settings_.*field = int64_t(color.rgba());
                     storeColorSoon();
                 },
             .onRemove = c.removable ? std::function<void()>([this, field = c.field] {
                 settings_.*field = std::nullopt;
                 colorStore_.stop();
                 rebuild();
                 store();
             })
                                     : std::function<void()>()},
            row);
        wrap->addWidget(picker);
        colors_.push_back(picker);
    }
    using Path = std::optional<std::string> model::PrintSettings::*;
    const struct {
        CustomFilePicker::Kind kind;
        app::TextEntry label;
        app::TextEntry hint;
        Path field;
    } pictures[] = {
        {CustomFilePicker::Kind::picture, &Texts::backgroundPicture, nullptr, &model::PrintSettings::backgroundImagePath},
        {CustomFilePicker::Kind::pictureOrPdf, &Texts::coverPage, &Texts::coverPageHint, &model::PrintSettings::coverPagePath},
        {CustomFilePicker::Kind::picture, &Texts::watermarkPicture, nullptr, &model::PrintSettings::watermarkImagePath},
        {CustomFilePicker::Kind::picture, &Texts::headerPicture, &Texts::headerPictureHint, &model::PrintSettings::headerImagePath}};
    for (const auto& p : pictures) {
        auto* picker = new CustomFilePicker({.kind = p.kind,
                                             .label = (texts().*p.label)(),
                                             .hint = p.hint ? (texts().*p.hint)() : QString(),
                                             .onPick =
                                                 [this, field = p.field](const QString& path) {
                                                     settings_.*field = path.toStdString();
                                                     rebuild();
                                                     store();
                                                 },
                                             .onRemove =
                                                 [this, field = p.field] {
                                                     settings_.*field = std::nullopt;
                                                     rebuild();
                                                     store();
                                                 },
                                             .choose = [this]() -> std::optional<QString> {
                                                 if (pickFile_) return pickFile_();
                                                 return std::nullopt;
                                             }},
                                            row);
        if (p.kind == CustomFilePicker::Kind::pictureOrPdf) cover_ = picker;
        wrap->addWidget(picker);
        pictures_.emplace_back(picker, p.field);
    }
    column->addWidget(row);
}

void PrintSettingsPage::buildSizes(QVBoxLayout* column) {
    QWidget* card = column->parentWidget();
    column->addWidget(new widgets::GuideButton({.title = texts().itemSizeGuideTitle(),
                                             .helpText = texts().itemSizeGuideText(),
                                             .alignment = Qt::AlignLeading | Qt::AlignVCenter},
                                            card));
    column->addWidget(heading(texts().itemSize(), card));
    auto* sizes = wrapRow(card, 12);
    itemHeight_ = new widgets::CounterTextfield({.label = texts().height(),
                                                 .onChanged = [this](const QString&) { store(); },
                                                 .step = 10,
                                                 .maxValue = 800},
                                                sizes);
    itemWidth_ = new widgets::CounterTextfield({.label = texts().width(),
                                                .onChanged = [this](const QString&) { store(); },
                                                .step = 10,
                                                .maxValue = 1000},
                                               sizes);
    sizes->layout()->addWidget(itemHeight_);
    sizes->layout()->addWidget(itemWidth_);
    column->addWidget(sizes);

    column->addWidget(heading(texts().columnWidths(), card));
    auto* widths = wrapRow(card, 10);
    for (int c = 0; c < kColumns; ++c) {
        auto* field = new widgets::CustomTextField(
            {.width = 110,
             .onChanged =
                 [this, c](const QString& text) {
                     model::IndexedReals table = settings_.columnWidths.value_or(model::IndexedReals{});
                     PrintTools::setColumnWidth(table, c, text);
                     settings_.columnWidths = table;
                     store();
                 },
             .heading = texts().columnNumber(persian() ? common::toPersianDigits(QString::number(c + 1))
                                                       : QString::number(c + 1))},
            widths);
        widths->layout()->addWidget(field);
        columns_.push_back(field->lineEditor());
    }
    column->addWidget(widths);
}

void PrintSettingsPage::fillMirrors() {
    textScale_->setText(PrintTools::decimalText(settings_.textScale.value_or(1.0)));
    fileNameText_->setText(QString::fromStdString(settings_.fileName.value_or("")));
    const auto length = [](const std::optional<double>& value) {
        return value ? PrintTools::decimalText(*value) : QString();
    };
    itemHeight_->setText(length(settings_.containerHeight));
    itemWidth_->setText(length(settings_.containerWidth));
    const model::IndexedReals widths = settings_.columnWidths.value_or(model::IndexedReals{});
    for (int c = 0; c < kColumns; ++c) {
        const auto found = widths.find(c);
        columns_[size_t(c)]->setText(found == widths.end() ? QString() : QString::number(found->second));
    }
}

void PrintSettingsPage::rebuild() {
    refreshLists();
    for (const SwitchField& s : switches_) s.check->setValue((settings_.*s.field).value_or(s.none));
    refreshFieldSwitches();
    colors_[size_t(Color::background)]->setColor(colorOf(settings_.tableBackgroundColor, Qt::white));
    colors_[size_t(Color::alternateRow)]->setColor(colorOf(settings_.alternateRowColor, Qt::white));
    colors_[size_t(Color::border)]->setColor(colorOf(settings_.tableBorderColor, Qt::black));
    colors_[size_t(Color::itemBackground)]->setColor(colorOf(settings_.itemBackgroundColor, Qt::transparent));
    for (const auto& [picker, field] : pictures_) {
        const auto& path = settings_.*field;
        picker->setPath(path ? std::optional(QString::fromStdString(*path)) : std::nullopt);
    }
    tagBar_->setParams({.selected = tags_,
                        .allTags =
                            [this] {
                                QStringList all;
                                for (const std::string& tag : setup_.data.wares().tags())
                                    all.append(QString::fromStdString(tag));
                                return all;
                            },
                        .onChanged =
                            [this](const QStringList& tags) {
                                tags_ = tags;
                                rebuild();
                            }});
}

void PrintSettingsPage::refreshLists() {
    widgets::DropListModel::Params groups = group_->params();
    groups.items = QStringList{texts().all()};
    for (const std::string& group : setup_.data.wares().groups()) groups.items.append(QString::fromStdString(group));
    group_->setParams(std::move(groups));
    showValue(group_, subGroup_);
    showValue(printType_, QString::fromStdString(settings_.printType.value_or("")));
    showValue(orientation_, QString::fromStdString(settings_.pageOrientation.value_or("")));
    showValue(font_, QString::fromStdString(settings_.pdfFont.value_or("")));
    showValue(sort_, QString::fromStdString(settings_.sortItem.value_or(ware::WareSortKey::modifiedDate.toStdString())));
    showValue(pageSize_, QString::fromStdString(settings_.pageSizeName()));
}

void PrintSettingsPage::refreshFieldSwitches() {
    for (auto* check : fieldSwitches_) {  // later: a switch may be the one being tapped
        check->hide();
        check->deleteLater();
    }
    fieldSwitches_.clear();
    printing::SaleLabels labels;
    app::guard(this, kSaveFailed, [&] {
        if (auto shop = services::storedShop(setup_.data.boxes().box(services::kShopBox)))
            labels = printing::SaleLabels::of(*shop);
    });
    const printing::SaleLabels defaults;
    const app::TextEntry englishSales[] = {&Texts::sellPrice1, &Texts::sellPrice2, &Texts::sellPrice3};
    const QString type = QString::fromStdString(settings_.printType.value_or(""));
    const model::FlagMap shown = settings_.showMap.value_or(model::PrintSettings::defaultShowMap());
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
        bool on = false;
        for (const auto& [key, flag] : shown)
            if (key == field.key) on = flag;
        auto* check = new widgets::CheckButton({.label = label, .value = on, .onChanged = [this, key = std::string(field.key)](bool value) {
                                                    model::FlagMap map =
                                                        settings_.showMap.value_or(model::PrintSettings::defaultShowMap());
                                                    for (auto& [name, flag] : map)
                                                        if (name == key) flag = value;
                                                    settings_.showMap = map;
                                                    refreshFieldSwitches();
                                                    store();
                                                }},
                                               fieldBox_);
        fieldBox_->layout()->addWidget(check);
        fieldSwitches_.push_back(check);
    }
}

void PrintSettingsPage::store() {
    colorStore_.stop();
    settings_.textScale = PrintTools::textScaleOf(textScale_->text());
    settings_.fileName = fileName_->text().toStdString();
    settings_.containerHeight = PrintTools::lengthOf(itemHeight_->text());
    settings_.containerWidth = PrintTools::lengthOf(itemWidth_->text());
    app::guard(this, kSaveFailed, [this] {
        auto box = setup_.data.boxes().box(services::kPrintSettingsBox);
        PrintTools::save(box, settings_);
    });
}

void PrintSettingsPage::storeColorSoon() {
    if (!colorStore_.isActive()) colorStore_.start(kColorStoreMs);
}

void PrintSettingsPage::askReset() {
    auto* alert = new widgets::CustomAlert({.question = texts().resetQuestion(), .onYes = [this](widgets::CustomAlert& alert) {
                                                resetSettings();
                                                alert.closeWith(true);
                                            }});
    alert->open(this);
}

void PrintSettingsPage::resetSettings() {
    colorStore_.stop();
    settings_ = model::PrintSettings{};
    fillMirrors();
    rebuild();
    app::guard(this, kSaveFailed, [this] {
        auto box = setup_.data.boxes().box(services::kPrintSettingsBox);
        PrintTools::save(box, settings_);
    });
}

ware::WareList PrintSettingsPage::filteredWares() const {
    ware::WareQuery query;
    query.sortKey = QString::fromStdString(settings_.sortItem.value_or(ware::WareSortKey::modifiedDate.toStdString()));
    query.group = subGroup_;
    query.allGroupsValue = texts().all();
    if (!tags_.isEmpty()) query.tags = tags_;
    query.reversed = setup_.values && setup_.values->invertSort();
    return ware::WareTools::filterList(request_.wares, query);
}

QFuture<void> PrintSettingsPage::run(Action action) {
    if (isBusy()) return running_->future();
    std::vector<model::Ware> wares;
    printing::InvoiceShop shop;
    printing::SaleLabels labels;
    const bool ready = app::guard(this, kGenerateFailed, [&] {
        wares = PrintTools::documentWares(filteredWares(), settings_.separateGroups.value_or(true));
        shop = app::invoiceShopOf(setup_.users, texts());
        if (auto stored = services::storedShop(setup_.data.boxes().box(services::kShopBox)))
            labels = printing::SaleLabels::of(*stored);
    });
    running_.emplace();
    running_->start();
    QFuture<void> done = running_->future();
    if (!ready) {
        running_->finish();
        running_.reset();
        emit documentFinished();
        return done;
    }
    pending_ = action;
    for (auto* button : actions_) button->setEnabled(false);
    busy_->show();
    // The worker gets copies of everything: the page may change while it runs.
    watcher_.setFuture(jobs::run([settings = settings_, wares = std::move(wares), shop, labels]() mutable {
        try {
            return Outcome{PrintTools::generate(settings, std::move(wares), shop, labels), nullptr};
        } catch (...) {
            return Outcome{std::nullopt, std::current_exception()};
        }
    }));
    return done;
}

void PrintSettingsPage::afterGenerate() {
    for (auto* button : actions_) button->setEnabled(true);
    busy_->hide();
    const Outcome outcome = watcher_.result();
    if (!outcome.pdf) {
        lastFile_.reset();
        app::ErrorHandler::errorManger(this, outcome.error,
                                       {.route = QStringLiteral("PrintScreen _generatePdfFile error"),
                                        .showSnackbar = true,
                                        .title = kGenerateFailed});
    } else {
        lastFile_ = outcome.pdf->path;
        printing::recordPictureProblems(outcome.pdf->problems, app::reportTo(this));
        switch (pending_) {
        case Action::preview:
            if (app::Navigator* nav = navigator()) nav->push(kPdfPreviewRoute, *lastFile_);
            break;
        case Action::share:
            if (const std::optional<QString> folder = chooseFolder_())
                app::guard(this, kShareFailed, [&] { PrintTools::copyInto(*lastFile_, *folder); });
            break;
        case Action::open: printing::PdfApi::openFile(lastFile_, app::reportTo(this), opener_); break;
        }
    }
    if (running_) {
        running_->finish();
        running_.reset();
    }
    emit documentFinished();
}

}  // namespace print
