/*
 * Edits one ware, or takes in new ones one after another. Typed text lives in Fields and every
 * other choice in members; rebuild() carries the members to the widgets, and changes ask for it
 * through scheduleRebuild(). save() goes through write(), which turns the form into a ware or a
 * set of errors, copies the pictures and stores the ware; the page then closes after a change, or
 * clears itself for the next ware. The selected group is not the page's own: it sits in the groups
 * holder of the setup, so the code blocks that holder's signals where it must change quietly.
 */
#include "add_ware_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "page_kit/pictures/holders/multi_image_holder.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/centred.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/custom_app_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/price_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "services/shop_data.h"
#include "model/uuid.h"
#include "panels/create_group_panel.h"
#include "panels/warning_limitation_panel.h"
#include "screens/ware_screen/services/ware_numbers.h"
#include "ware_pictures.h"
#include "ware_routes.h"
#include "widgets/tags_bar.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

constexpr int kContentWidth = 550;

// Hidden explicitly, so that showing the page does not show the label with it; rebuild() or
// showErrors() brings it up when there is something to say.
QLabel* hint(const QString& text) {
    auto* label = new widgets::PlainLabel(text);
    label->setStyleSheet(QStringLiteral("color: #D32F2F; font-size: 11px;"));
    label->hide();
    return label;
}

// In the language of its error, so that no error line mixes two languages.
QString fieldLabel(const QString& field) {
    using T = app::AppLocalizations;
    // The map is made once but holds pointers to the text members, not their words, so it serves
    // whichever language is current.
    static const QMap<QString, app::TextEntry> labels{
        {WareField::cost, &T::costPrice},      {WareField::sale, &T::salePrice},
        {WareField::sale2, &T::sellPrice2},    {WareField::sale3, &T::sellPrice3},
        {WareField::quantity, &T::quantity},   {WareField::discount, &T::discount}};
    // A field missing from the map gets the quantity's label.
    return (app::AppLocalizations::current().*labels.value(field, &T::quantity))();
}

}  // namespace

// The controllers outlast the widgets, which build() replaces; the pointers are to the widgets of
// the latest build. Quantity and discount have no controller here: their text sits in the widget
// itself and is gone after a new build unless it was read before.
struct AddWareScreen::Fields {
    widgets::TextController name, serial, cost, sale, sale2, sale3, description;
    widgets::WareSuggestionTextField* nameField = nullptr;
    widgets::CustomTextField* serialField = nullptr;
    widgets::CounterTextfield* quantity = nullptr;
    widgets::CounterTextfield* discount = nullptr;
};

AddWareScreen::AddWareScreen(WarePtr ware, WareSetup setup, QWidget* parent)
    : app::Page(kAddWareRoute.name(), parent),
      setup_(std::move(setup)),
      store_(setup_.data),
      original_(std::move(ware)),
      fields_(std::make_unique<Fields>()) {
    setObjectName(QStringLiteral("addWareScreen"));
    setup_.groups.loadCategories(setup_.data.wares());
    // Remembered before fillFrom() can select the ware's own group; startNext() goes back to it
    // after each new ware.
    openingGroup_ = setup_.groups.selectedGroup();
    wareList_ = store_.all();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The widgets must exist before fillFrom() writes into them, and the first rebuild() comes
    // last, when the members hold the ware's values.
    build();
    if (original_) {
        app::guard(this, QStringLiteral("AddWareScreen replaceOldWare function error "), [&] { fillFrom(*original_); });
    }
    watchHolder(&setup_.groups);
    rebuild();
}

// Defined here, where Fields is complete: the unique_ptr needs the whole type to delete it.
AddWareScreen::~AddWareScreen() = default;

// The name field takes the keyboard once the page is on screen: a hidden
// field cannot take it.
void AddWareScreen::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    // A page can be shown more than once; on a later showing the keyboard stays where the user
    // left it.
    if (focusedOnce_) return;
    focusedOnce_ = true;
    fields_->nameField->field()->editor()->setFocus();
}

void AddWareScreen::build() {
    // On a second call, from retranslate(), the old form is hidden at once but deleted by the
    // event loop, so that code still running inside one of its widgets can finish.
    if (scaffold_) {
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    // buildPrices() appends the three marks again. Without this the old form's buttons would stay
    // at the front of the list, and rebuild() would go on using them after their deletion.
    saleMarks_.clear();
    const auto& texts = app::AppLocalizations::current();
    auto* content = new QWidget;
    content->setMaximumWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(10);
    buildPicturesAndGroup(column);
    buildNameAndSerial(column);
    buildStock(column);
    buildPrices(content, column);
    column->addWidget(new widgets::CustomTextField(
        {.label = texts.description(), .controller = &fields_->description, .maxLines = 5, .maxLength = 200}));
    errorLine_ = hint({});
    errorLine_->setObjectName(QStringLiteral("fieldErrors"));
    column->addWidget(errorLine_);

    saveButton_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("save"),
         .label = isChange() ? texts.saveChanges() : texts.addToList(),
         .onPressed = [this] { save(); }});
    scaffold_ = new widgets::CScaffold(
        {.appBar = new widgets::CustomAppBar(isChange() ? texts.editWare() : texts.addWare()),
         .body = widgets::centred(content),
         .floatingButton = saveButton_,
         .floatingPlace = widgets::CScaffold::FloatingPlace::centre,
         .floatingLane = true});
    layout()->addWidget(scaffold_);
}

void AddWareScreen::buildPicturesAndGroup(QVBoxLayout* column) {
    const auto& texts = app::AppLocalizations::current();
    pictures_ = new imaging::MultiImageHolder(
        {.onImagesChanged = [this](const imaging::ImagesChange& change) { changeImages(change); }}, setup_.images);
    // In whole numbers: 550 * 3 = 1650, / 4 = 412, / 2 = 206 px.
    pictures_->setMinimumHeight(kContentWidth * 3 / 4 / 2);
    column->addWidget(pictures_);

    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new widgets::ActionButton({.onPressed = [this] { openCreateGroupPanel(); },
                                                   .icon = QStringLiteral("category"),
                                                   .label = texts.addCategory()}));
    // Empty until rebuild() gives it the groups; the unit list below is filled in the same way.
    groupList_ = new widgets::DropListModel({});
    groupRow->addWidget(groupList_);
    groupRow->addStretch();
    column->addLayout(groupRow);

    tagsBar_ = new TagsBar({.onChanged = [this](const QStringList& tags) { setTags(tags); },
                            .suggestions = [this] {
                                // The tags are loaded when the bar asks for suggestions, not when
                                // the form is built.
                                setup_.groups.loadTags(setup_.data.wares());
                                return setup_.groups.tags();
                            }});
    column->addWidget(tagsBar_);
}

void AddWareScreen::buildNameAndSerial(QVBoxLayout* column) {
    const auto& texts = app::AppLocalizations::current();
    auto& f = *fields_;
    f.nameField = new widgets::WareSuggestionTextField(
        setup_.data.wares(),
        {.controller = &f.name,
         .onSelected = [this](std::shared_ptr<const model::Ware> ware) { pickSuggestion(ware); },
         .maxLength = 50,
         .onChanged = [this](const QString& text) { typedName(text); }});
    column->addWidget(f.nameField);
    // This hint and the serial's only inform: typing sets nameExists_ and serialExists_, rebuild()
    // shows the labels from them, and save() does not read either flag.
    nameHint_ = hint(texts.wareNameTaken());
    column->addWidget(nameHint_);

    f.serialField = new widgets::CustomTextField({.label = texts.wareSerial(),
                                                 .controller = &f.serial,
                                                 .maxLength = 25,
                                                 .onChanged = [this](const QString& text) { typedSerial(text); }});
    column->addWidget(f.serialField);
    serialHint_ = hint(texts.wareSerialTaken());
    column->addWidget(serialHint_);
}

void AddWareScreen::buildStock(QVBoxLayout* column) {
    auto* stockRow = new QHBoxLayout;
    unitList_ = new widgets::DropListModel({});
    stockRow->addWidget(unitList_);
    fields_->quantity = new widgets::CounterTextfield({.isDecimal = true,
                                                       .label = app::AppLocalizations::current().quantity(),
                                                       .minValue = 0,
                                                       .maxValue = 99999999});
    stockRow->addWidget(fields_->quantity);
    auto* warning = new widgets::CustomIconButton(
        {.onTap = [this] { openWarningPanel(); }, .icon = QStringLiteral("settings")});
    warning->setObjectName(QStringLiteral("warningLimitButton"));
    stockRow->addWidget(warning);
    stockRow->addStretch();
    column->addLayout(stockRow);
}

// `content` holds the price fields' connections, which go with it when the page is built again.
void AddWareScreen::buildPrices(QWidget* content, QVBoxLayout* column) {
    const auto& texts = app::AppLocalizations::current();
    auto& f = *fields_;
    // `mark` is the sale index the field stands for, or -1 for a price that cannot be the default
    // and so gets no radio button.
    const auto price = [&](widgets::TextController& controller, const QString& label, int mark) {
        QWidget* leading = nullptr;
        if (mark >= 0) {
            auto* radio = new QRadioButton;
            radio->setToolTip(widgets::plainToolTip(texts.defaultSalePrice()));
            // clicked, unlike toggled, is not sent by setChecked(), so rebuild() can set the marks
            // without coming back into chooseSaleIndex().
            connect(radio, &QRadioButton::clicked, this, [this, mark] { chooseSaleIndex(mark); });
            // rebuild() compares a button's place in this list with saleIndex_, so the calls below
            // must run in the order of their marks, 0, 1, 2.
            saleMarks_.append(radio);
            leading = radio;
        }
        column->addWidget(new widgets::PriceTextField({.controller = &controller,
                                                       .label = label,
                                                       .leading = leading,
                                                       .onChanged = [this](const QString&) { scheduleRebuild(); },
                                                       .users = setup_.users}));
    };
    price(f.cost, texts.costPrice(), -1);
    price(f.sale, texts.salePrice(), 0);
    price(f.sale2, texts.sellPrice2(), 1);
    price(f.sale3, texts.sellPrice3(), 2);
    // The price fields report an edit only while they show a conversion.
    for (auto* controller : {&f.cost, &f.sale, &f.sale2, &f.sale3})
        connect(controller, &widgets::TextController::textChanged, content, [this] { scheduleRebuild(); });

    auto* discountRow = new QHBoxLayout;
    // The final price depends on the discount, so each edit asks for a rebuild, which writes the
    // price again.
    f.discount = new widgets::CounterTextfield({.isDecimal = true,
                                                .label = texts.discountPercentField(),
                                                .onChanged = [this](const QString&) { scheduleRebuild(); },
                                                .minValue = 0,
                                                .maxValue = 100});
    f.discount->setObjectName(QStringLiteral("discountField"));
    discountRow->addWidget(f.discount);
    discountRow->addWidget(new widgets::PlainLabel(texts.discountPercent()));
    discountRow->addStretch();
    column->addLayout(discountRow);

    auto* priceBar = new QWidget;
    priceBar->setObjectName(QStringLiteral("finalPriceBar"));
    priceBar->setStyleSheet(QStringLiteral("#finalPriceBar { background: #E8F5E9; border-radius: 10px; }"));
    auto* priceRow = new QHBoxLayout(priceBar);
    priceRow->addWidget(new widgets::PlainLabel(texts.finalSalePrice()));
    finalPrice_ = new widgets::PlainLabel;
    finalPrice_->setObjectName(QStringLiteral("finalPrice"));
    finalPrice_->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: #2E7D32;"));
    priceRow->addWidget(finalPrice_);
    priceRow->addStretch();
    column->addWidget(priceBar);
}

void AddWareScreen::fillFrom(const model::Ware& ware) {
    // Without a user provider the prices are written with the decimals of IRR.
    const int decimals =
        WareFormTools::currencyDecimals(setup_.users ? setup_.users->currency() : QStringLiteral("IRR"));
    setTexts(WareFormTools::textsOf(ware, decimals));
    // As the fields show them (a price field regroups its text): a field
    // still showing this was not touched, and keeps the stored number.
    filled_ = texts();
    // Absent values get the form's defaults: the first sale price, the unit "piece", no tags and
    // an empty group.
    saleIndex_ = ware.saleIndex.value_or(0);
    warningQuantity_ = ware.warningQuantity;
    unit_ = QString::fromStdString(ware.unit.value_or("piece"));
    tags_.clear();
    for (const auto& tag : ware.tags.value_or(std::vector<std::string>{})) tags_.append(QString::fromStdString(tag));
    tagsBar_->setTags(tags_);
    mainImagePath_.reset();
    if (ware.imagePath) mainImagePath_ = QString::fromStdString(*ware.imagePath);
    QStringList images;
    for (const auto& path : ware.images.value_or(std::vector<std::string>{})) images.append(QString::fromStdString(path));
    // A ware may have a main picture but no list. The main one then becomes the list, so that the
    // holder has it to show: "a.png" with no images gives the list of "a.png" alone.
    if (images.isEmpty() && mainImagePath_) images.append(*mainImagePath_);
    imageList_ = images;
    // The selected group follows the ware quietly, as nothing else changes.
    const QSignalBlocker quiet(&setup_.groups);
    setup_.groups.updateSelectedGroup(QString::fromStdString(ware.category.value_or("")));
}

WareFormTexts AddWareScreen::texts() const {
    const auto& f = *fields_;
    return {.name = f.name.text(),
            .serial = f.serial.text(),
            .cost = f.cost.text(),
            .sale = f.sale.text(),
            .sale2 = f.sale2.text(),
            .sale3 = f.sale3.text(),
            .quantity = f.quantity->text(),
            .description = f.description.text(),
            .discount = f.discount->text()};
}

void AddWareScreen::setTexts(const WareFormTexts& texts) {
    auto& f = *fields_;
    f.name.setText(texts.name);
    f.serial.setText(texts.serial);
    f.cost.setText(texts.cost);
    f.sale.setText(texts.sale);
    f.sale2.setText(texts.sale2);
    f.sale3.setText(texts.sale3);
    f.quantity->setText(texts.quantity);
    f.description.setText(texts.description);
    f.discount->setText(texts.discount);
    scheduleRebuild();
}

// Digits as the page's language writes them, "0" as well as the sums.
QString AddWareScreen::finalPriceText() const {
    return app::shownDigits(WareFormTools::finalPriceText(texts(), saleIndex_));
}

// Answers from the last errors shown. errors_ changes only in showErrors(), so an error stays
// through further typing until the next attempt to save or a change of language.
std::optional<QString> AddWareScreen::fieldError(const QString& field) const {
    return errors_.contains(field) ? std::optional(errors_.value(field)) : std::nullopt;
}

void AddWareScreen::rebuild() {
    // The list shows the first group while the selected one is not among
    // them, and a new ware is saved into the group the list shows.
    const QStringList& groups = setup_.groups.categories();
    // Only a new ware is moved to the first group. A ware being edited keeps its own even when the
    // list lacks it, or opening it and saving would quietly move it.
    if (!groups.contains(setup_.groups.selectedGroup()) && !groups.isEmpty() && !isChange()) {
        // rebuild() is already running and uses the new selection below, so the holder's signal is
        // held back here.
        const QSignalBlocker quiet(&setup_.groups);
        setup_.groups.updateSelectedGroup(groups.first());
    }
    QStringList shownGroups = groups;
    // The selected group must be among the items to be shown: with groups A and B and a ware in C,
    // the list becomes C, A, B.
    if (!shownGroups.contains(setup_.groups.selectedGroup())) shownGroups.prepend(setup_.groups.selectedGroup());
    groupList_->setParams({.items = shownGroups,
                           .value = setup_.groups.selectedGroup(),
                           .onChanged = [this](const QString& group) { setup_.groups.updateSelectedGroup(group); }});
    QStringList unitLabels;
    for (const QString& unit : kUnits) unitLabels.append(app::unitTranslate(unit));
    // Items are the stored unit names, labels their translations in the same order. A unit that is
    // not in kUnits is shown as the first one, while unit_ keeps its text until another is chosen.
    unitList_->setParams({.items = kUnits,
                          .labels = unitLabels,
                          .value = kUnits.contains(unit_) ? unit_ : kUnits.first(),
                          .onChanged = [this](const QString& unit) { chooseUnit(unit); },
                          .width = 130});
    pictures_->setParams({.mainImagePath = mainImagePath_,
                          .images = imageList_.value_or(QStringList{}),
                          .onImagesChanged = [this](const imaging::ImagesChange& change) { changeImages(change); }});
    // All three are set each time, not just the chosen one, so the mark that was on before goes
    // off.
    for (int i = 0; i < saleMarks_.size(); ++i) saleMarks_[i]->setChecked(i == saleIndex_);
    nameHint_->setVisible(nameExists_);
    serialHint_->setVisible(serialExists_);
    finalPrice_->setText(finalPriceText());
}

void AddWareScreen::changeImages(const imaging::ImagesChange& change) {
    // A missing list means the pictures stay as they are, but the main picture is taken over in
    // any case: none there clears it.
    if (change.newImageList) imageList_ = *change.newImageList;
    mainImagePath_ = change.newMainImagePath;
    // Only noted here. The file itself is left until write() has stored the ware, so closing the
    // page without saving loses no picture.
    if (change.deletedImagePath) deletedImages_.append(*change.deletedImagePath);
    scheduleRebuild();
}

void AddWareScreen::chooseSaleIndex(int64_t index) {
    saleIndex_ = index;
    scheduleRebuild();
}

void AddWareScreen::chooseUnit(const QString& unit) {
    unit_ = unit;
    scheduleRebuild();
}

void AddWareScreen::setTags(const QStringList& tags) {
    tags_ = tags;
    tagsBar_->setTags(tags_);
}

void AddWareScreen::setWarningQuantity(std::optional<double> limit) {
    // No value leaves the earlier limit in place.
    if (limit) warningQuantity_ = limit;
}

void AddWareScreen::typedName(const QString& text) {
    nameExists_ = WareFormTools::nameExists(text, original_.get(), wareList_);
    scheduleRebuild();
}

void AddWareScreen::typedSerial(const QString& text) {
    serialExists_ = WareFormTools::serialExists(text, original_.get(), wareList_);
    scheduleRebuild();
}

void AddWareScreen::pickSuggestion(const WarePtr& ware) {
    if (!ware) return;
    // Only the name and the unit are taken from the chosen ware; its prices, serial and pictures
    // are left alone.
    fields_->name.setText(QString::fromStdString(ware->wareName.value_or("")));
    unit_ = QString::fromStdString(ware->unit.value_or("piece"));
    // Runs the same check as typing the name would, so the hint under the field fits the text just
    // set.
    typedName(fields_->name.text());
}

void AddWareScreen::openWarningPanel() {
    auto* panel = new WarningLimitationPanel(warningQuantity_);
    panel->open(this, [this](const widgets::DialogResult& result) {
        // The pointer form of any_cast gives null when the result is empty or of another type, so
        // a panel closed without a number changes nothing.
        if (const auto* limit = std::any_cast<double>(&result)) setWarningQuantity(*limit);
    });
}

// Nothing is handed back through a callback: the panel works on the groups holder itself, which
// this page watches.
void AddWareScreen::openCreateGroupPanel() { (new CreateGroupPanel(setup_.groups))->open(this); }

void AddWareScreen::showErrors(const FieldErrors& errors) {
    // Kept as well as shown, for fieldError() and for retranslate(). An empty set clears the line
    // and hides it.
    errors_ = errors;
    QStringList lines;
    for (auto it = errors.begin(); it != errors.end(); ++it) lines.append(fieldLabel(it.key()) + ": " + it.value());
    errorLine_->setText(lines.join(QLatin1Char('\n')));
    errorLine_->setVisible(!lines.isEmpty());
}

bool AddWareScreen::save() {
    // Checked ahead of the rest, as a missing name has a message of its own and no entry in the
    // error line.
    if (fields_->name.text().isEmpty()) {
        app::showSnackBar(*this, app::AppLocalizations::current().wareNameMissing(), app::SnackType::error);
        return false;
    }
    if (!write()) return false;
    app::showSnackBar(*this, app::AppLocalizations::current().wareSaved(), app::SnackType::success);
    // A changed ware ends the page; after a new one it stays open, with the keyboard back in the
    // name field for the next.
    if (isChange()) {
        closePage(false);
    } else {
        startNext();
        fields_->nameField->field()->editor()->setFocus();
    }
    return true;
}

// The next ware keeps the unit, the tags and the sale choice, but not the
// last one's pictures, which it would silently take; and it starts in the
// group the editor opened with, not the one picked for the last ware.
void AddWareScreen::startNext() {
    mainImagePath_.reset();
    imageList_.reset();
    // write() has dealt with these already; kept, they would be gone through again when the next
    // ware is saved.
    deletedImages_.clear();
    // The opening group may have gone from the list meanwhile; then the selection stays as it is.
    if (setup_.groups.selectedGroup() != openingGroup_ && setup_.groups.categories().contains(openingGroup_))
        setup_.groups.updateSelectedGroup(openingGroup_);
    clearTexts();
}

WarePtr AddWareScreen::storedWare() const {
    // The ware as stored now: a change made elsewhere since the page opened
    // is kept in every field this page does not edit.
    if (!original_) return nullptr;
    WarePtr stored = store_.byId(original_->wareID.value_or(""));
    return stored ? stored : original_;  // deleted meanwhile: saved again as it was edited
}

// Gives either a finished ware or the errors, and stores nothing, so retranslate() can call it for
// the errors alone. A null `stored` means a new ware. filled_ goes along so that a field still
// showing its opening text keeps the stored number instead of one read back from rounded or
// regrouped text.
std::variant<model::Ware, FieldErrors> AddWareScreen::buildWare(const model::Ware* stored) const {
    const WareForm form{.texts = texts(),
                        .unit = unit_.toStdString(),
                        .group = setup_.groups.selectedGroup().toStdString(),
                        .tags = tags_,
                        .saleIndex = saleIndex_,
                        .warningQuantity = warningQuantity_};
    return WareFormTools::buildWare(form, stored, filled_, model::now(), model::Uuid::v1());
}

void AddWareScreen::retranslate() {
    // The form is made again in the new language with what was typed.
    const WareFormTexts typed = texts();
    // The texts had to be read before this: the quantity and the discount live in widgets that
    // build() replaces with empty ones.
    build();
    setTexts(typed);
    // The new bar knows no tags yet. Unit, group, pictures and sale mark need no such step, since
    // rebuild() sets them from the members.
    tagsBar_->setTags(tags_);
    // Errors on show are said again in the new language.
    if (!errors_.isEmpty()) {
        // The messages are text in the old language, so the form is checked again to get them
        // anew. It is checked as it stands now: if the fields were corrected meanwhile, the empty
        // set clears the line.
        const auto built = buildWare(storedWare().get());
        const auto* errors = std::get_if<FieldErrors>(&built);
        showErrors(errors ? *errors : FieldErrors{});
    }
    scheduleRebuild();
}

// The order keeps a failure from costing anything: check the form, copy the pictures, store the
// ware, and only then delete the removed files. Had the files gone first, a failed store would
// leave the stored ware naming pictures that no longer exist.
bool AddWareScreen::write() {
    const WarePtr stored = storedWare();
    auto built = buildWare(stored.get());
    if (const auto* errors = std::get_if<FieldErrors>(&built)) {
        showErrors(*errors);
        app::showSnackBar(*this, errorLine_->text(), app::SnackType::error);
        return false;
    }
    // The form passed, so errors of an earlier attempt go before the write, which reports its own
    // failure through the guard.
    showErrors({});
    model::Ware ware = std::get<model::Ware>(std::move(built));
    WarePictures::Copied pictures;
    const bool written = app::guard(this, app::AppLocalizations::current().wareNotSaved(), [&] {
        // Copied before storing because the ware must name the paths that the copying gives back.
        // wareID is read without a check, so buildWare() has to have set it.
        pictures = WarePictures::copy(imageList_, mainImagePath_, stored.get(), QString::fromStdString(*ware.wareID));
        ware.imagePath = pictures.imagePath;
        ware.images = pictures.images;
        try {
            store_.putAll({std::make_shared<const model::Ware>(ware)});
        } catch (...) {
            // The ware was not stored, so nothing refers to the new copies. The exception goes on
            // to the guard, which makes `written` false.
            WarePictures::discard(pictures.newFiles);
            throw;
        }
    });
    if (!written) return false;
    QStringList removed;
    // A picture taken out may be in use again by the time of saving, so a path the saved ware
    // still names is kept: with a.png and b.png noted as deleted and b.png among its images, only
    // a.png is removed.
    for (const QString& path : deletedImages_)
        if (ware.imagePath != path.toStdString() && !(ware.images && std::count(ware.images->begin(), ware.images->end(), path.toStdString())))
            removed.append(path);
    WarePictures::deleteRemoved(removed);
    // After a change, what was just saved becomes the new starting point for telling touched
    // fields from untouched ones. For a new ware original_ stays null, or the page would turn into
    // an editor of that ware.
    if (original_) {
        original_ = std::make_shared<const model::Ware>(ware);
        filled_ = texts();
    }
    return true;
}

void AddWareScreen::clearTexts() {
    setTexts({});
    // The flags belong to the text just cleared; left set, their hints would stand under empty
    // fields.
    nameExists_ = serialExists_ = false;
    scheduleRebuild();
}

}  // namespace ware
