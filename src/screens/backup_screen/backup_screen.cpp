/*
 * Builds the backup page from cards and connects their controls to state_, which holds the file
 * name, the folder and the filter. Controls write to state_ first and are then shown from it, so
 * it stays the one source for what a backup takes. A press on a backup or ware list button reads
 * state_, starts the work and passes its future through showProgressOf(), which ties a progress
 * bar to it. The folder alone is read from and stored in the shop, by readValues() and
 * writeValues().
 */
#include "backup_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/backup/backup_tools.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "app/provider/user_provider.h"
#include "app/provider/ware_provider.h"
#include "app/shell/navigator.h"
#include "common/jobs/run_then_callback.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/time/time_tools.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/controls/title_button.h"
#include "common/widgets/date/jalali_picker_dialogs.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/wrap_layout.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/settings/fancy_button_tile.h"
#include "services/backup/backup_boxes.h"
#include "services/ready_futures.h"
#include "services/shop_data.h"
#include "services/vorandex_api.h"
#include "widgets/filter_card.h"
#include "widgets/tile_gradient.h"
#include "widgets/white_card.h"
#include "common/widgets/plain_label.h"

namespace backup {

namespace {

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

constexpr int kMaxStem = 35;

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setWordWrap(true);
    return label;
}

// A thin bar under the part of the page whose work it follows; hidden until then.
QProgressBar* workProgressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    // The range is in thousandths, the unit progressOn() passes on: 250 fills a quarter of the
    // bar. A change of one needs a change of the other.
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    bar->hide();
    return bar;
}

QLabel* iconLabel(const QString& icon, const QColor& color, int size, QWidget* parent) {
    auto* label = new widgets::PlainLabel(parent);
    label->setPixmap(widgets::materialIcon(icon, color).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

// The tiles' texts stand on the dark gradient.
QWidget* whiteTexts(QWidget* tile) {
    // The selector reaches the labels inside the tile and leaves its other widgets, such as the
    // button, with their own colours.
    tile->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    return tile;
}

// Ties a caption to the flag it switches, both as member pointers: the text is looked up in the
// current language when the chip is built, and one loop in buildFilter() serves the whole table. A
// further flag needs just a row there.
struct MaskChip {
    app::TextEntry label;
    bool ware::WareBool::*flag;
};

const MaskChip kMaskChips[] = {
    {&app::AppLocalizations::costPrice, &ware::WareBool::cost},
    {&app::AppLocalizations::sellPrice1, &ware::WareBool::sale},
    {&app::AppLocalizations::sellPrice2, &ware::WareBool::sale2},
    {&app::AppLocalizations::sellPrice3, &ware::WareBool::sale3},
    {&app::AppLocalizations::quantity, &ware::WareBool::quantity},
    {&app::AppLocalizations::description, &ware::WareBool::description},
    {&app::AppLocalizations::serial, &ware::WareBool::serial},
};

}  // namespace

BackupScreen::BackupScreen(const BackupSetup& setup, std::shared_ptr<VorandexApi> wareList, QWidget* parent)
    : settings_kit::SettingsPage(kBackupRoute.name(), parent),
      setup_(setup),
      wareList_(std::move(wareList)),
      state_(setup.data.wares().all()),
      stem_(new widgets::TextController(state_.stem(), this)) {
    load();
    build();
    watchHolder(&setup_.users);
}

QString BackupScreen::title() const { return texts().backupAndShare(); }

void BackupScreen::buildRows(QVBoxLayout* column) {
    // The cards are made as children of the widget that holds the column, so that widget owns
    // them.
    QWidget* card = column->parentWidget();
    column->setSpacing(12);
    column->addWidget(buildName(card));
    column->addWidget(buildFilter(card));
    column->addWidget(buildTiles(card));
    column->addWidget(new settings_kit::FancyButtonTile(
        {.title = texts().loadBackupFile(),
         .buttonLabel = texts().select(),
         .icon = QStringLiteral("upload_file"),
         .onPressed = [this] {
             // Opening a page leaves nothing to wait for, so the button gets a future that is
             // already finished.
             navigator()->push(app::kLoadBackupRoute, std::nullopt);
             return services::readyFuture();
         },
         .colors = kTileGradient,
         .picture = QStringLiteral(":/assets/icons/import-file.png")},
        90, card));
    // Picks up the tile added just above as the column's last item. Another widget added in
    // between would get the white texts in its place.
    whiteTexts(column->itemAt(column->count() - 1)->widget());
    column->addWidget(boldLabel(texts().selectBackupFilePath(), card));
    column->addWidget(buildFolder(card, column));
    column->addWidget(buildWareList(card));
    column->addWidget(buildCloud(card));
}

// Called here rather than left to the base class: during this destructor virtual calls still reach
// this class's overrides and state_ is still alive, which is no longer so in the base's.
BackupScreen::~BackupScreen() { storeUnlessLeft(); }

// The directory function is handed over uncalled, so loadFolder() decides whether it is needed.
void BackupScreen::readValues() { state_.loadFolder(setup_.data.shop(), app::Address::backupDirectory); }

// The folder is stored before the user holder is given the shop's current user data, so the holder
// is not touched when storing fails. An exception from either step is reported on the page and
// becomes false instead of leaving the function.
bool BackupScreen::writeValues() {
    try {
        state_.storeFolder(setup_.data.shop());
        setup_.users.getData(setup_.data.shop().current());
        return true;
    } catch (...) {
        report(std::current_exception(), texts().settingsNotSaved());
        return false;
    }
}

QWidget* BackupScreen::box(QWidget* parent) { return new WhiteCard(parent); }

QWidget* BackupScreen::buildName(QWidget* parent) {
    auto* card = box(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 12);
    auto* row = new QHBoxLayout;
    row->addWidget(boldLabel(texts().backupFileName(), card), 1);
    auto* dated = new widgets::CheckButton({.label = texts().dateSuffix(), .value = state_.appendDate()}, card);
    dated->setObjectName(QStringLiteral("dateSuffix"));
    connect(dated, &QAbstractButton::clicked, this, [this, dated] {
        // The state is flipped first and the button then set from it, so the mark shows what the
        // next backup will use.
        state_.setAppendDate(!state_.appendDate());
        dated->setValue(state_.appendDate());
    });
    row->addWidget(dated);
    column->addLayout(row);
    // The field edits the shared controller, while onChanged carries each edit into state_, where
    // the backup options are made from. The length limit holds for the typed stem.
    stemField_ = new widgets::CustomTextField({.controller = stem_,
                                               .maxLength = kMaxStem,
                                               .onChanged = [this](const QString& text) { state_.setStemText(text); }},
                                              card);
    column->addWidget(stemField_);
    return card;
}

// Collects the filter's rows in display order and hands them to one FilterCard, whose switch sets
// filterOn in the state. The list and the date buttons are made empty here; refreshFilter() fills
// them at the end, so it must come after group_, createdAfter_ and modifiedAfter_ are set.
QWidget* BackupScreen::buildFilter(QWidget* parent) {
    QList<QWidget*> children;
    group_ = new widgets::DropListModel({}, parent);
    auto* groupRow = new QWidget(parent);
    auto* row = new QHBoxLayout(groupRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new widgets::PlainLabel(texts().categorySelection(), groupRow), 1);
    row->addWidget(group_);
    children << groupRow;
    createdAfter_ = new widgets::TitleButton({.title = texts().afterCreatedDate(), .onTap = [this] { chooseDate(true); }}, parent);
    modifiedAfter_ = new widgets::TitleButton({.title = texts().afterModifiedDate(), .onTap = [this] { chooseDate(false); }}, parent);
    children << createdAfter_ << modifiedAfter_;
    auto* chips = new QWidget(parent);
    auto* wrap = new widgets::WrapLayout(8, chips);
    for (const auto& chip : kMaskChips) {
        auto* check = new widgets::CheckButton({.label = (texts().*chip.label)(), .value = state_.mask().*chip.flag}, chips);
        // The flag's member pointer is copied into the handler, so each chip goes on switching its
        // own flag after the loop has ended.
        connect(check, &QAbstractButton::clicked, this, [this, check, flag = chip.flag] {
            state_.setMaskFlag(flag, !(state_.mask().*flag));
            check->setValue(state_.mask().*flag);
        });
        wrap->addWidget(check);
    }
    children << chips;
    filter_ = new FilterCard(texts().backupOutputFileFilter(), state_.filterOn(),
                             [this](bool on) { state_.setFilterOn(on); }, children, parent);
    refreshFilter();
    return filter_;
}

void BackupScreen::refreshFilter() {
    // The text for all wares stands first, before the categories: with categories A and B the list
    // is all, A, B. setGroup() is given that first text along with the choice, so that it can tell
    // the two kinds apart.
    QStringList groups{texts().all()};
    groups << setup_.wares.categories();
    // A choice comes back here through onChanged, and the list is set up again from the state. The
    // handler keeps its own copy of the first text, as groups is gone by the time it runs.
    group_->setParams({.items = groups, .value = state_.group(), .onChanged = [this, all = groups.first()](const QString& g) {
                           state_.setGroup(g, all);
                           refreshFilter();
                       }});
    const auto shown = [](const std::optional<model::DateTime>& date) {
        // A date that was not chosen shows the "not registered" text rather than an empty button.
        return date ? common::DateTimeFormatter::formatDate(common::toQDateTime(*date)) : texts().notRegisteredDate();
    };
    createdAfter_->setValue(shown(state_.createdAfter()));
    modifiedAfter_->setValue(shown(state_.modifiedAfter()));
}

// Serves both date buttons: true picks the creation date, false the modification date.
void BackupScreen::chooseDate(bool created) {
    // The dialog is made at the first use and kept in the page's own copy of the setup, so later
    // choices use it again. A picker handed in by the caller is left in place.
    if (!setup_.picker) setup_.picker = std::make_shared<widgets::JalaliDatePickerDialog>(this);
    const auto& current = created ? state_.createdAfter() : state_.modifiedAfter();
    common::TimeTools::chooseDate(*setup_.picker, current ? std::optional(common::toQDateTime(*current)) : std::nullopt,
                                  [this, created, self = QPointer<BackupScreen>(this)](std::optional<QDateTime> day) {
                                      // The answer may come after the page has closed, which
                                      // empties self; the check must stand before state_ is
                                      // touched. No day means nothing was chosen, and the earlier
                                      // date stays.
                                      if (!self || !day) return;
                                      const auto date = common::toRecordDate(*day);
                                      created ? state_.setCreatedAfter(date) : state_.setModifiedAfter(date);
                                      refreshFilter();
                                  });
}

// Puts the full backup and the data-only backup side by side, centred by a stretch at either end,
// with one bar beneath that serves both. The tiles differ in texts, icon and picture, and in the
// flag they pass to backup().
QWidget* BackupScreen::buildTiles(QWidget* parent) {
    auto* tiles = new QWidget(parent);
    auto* row = new QHBoxLayout(tiles);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const auto tile = [&](bool quick) {
        auto* t = new settings_kit::FancyButtonTileVertical(
            {.title = quick ? texts().backupDatabase() : texts().fullBackup(),
             .subtitle = quick ? texts().backupOnlyData() : texts().backupDataAndWareImages(),
             .buttonLabel = texts().backup(),
             .icon = quick ? QStringLiteral("storage") : QStringLiteral("backup"),
             .onPressed = [this, quick] { return backup(quick); },
             .colors = kTileGradient,
             .picture = quick ? QStringLiteral(":/assets/icons/db-backup.png") : QStringLiteral(":/assets/icons/full-backup.png")},
            tiles);
        // Stable names by which the tiles can be found whatever the language of their texts.
        t->setObjectName(quick ? QStringLiteral("databaseBackup") : QStringLiteral("fullBackup"));
        return whiteTexts(t);
    };
    row->addStretch(1);
    row->addWidget(tile(false));
    row->addWidget(tile(true));
    row->addStretch(1);
    auto* column = new QWidget(parent);
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(tiles);
    backupProgress_ = workProgressBar(column);
    backupProgress_->setObjectName(QStringLiteral("backupProgress"));
    rows->addWidget(backupProgress_);
    return column;
}

// Takes work that has already been started, since the callers start it in the argument. The bar
// goes back to 0 first, or it would open at the end of the last run. The returned future is the
// one after the bar's callback, and the callback does not look at how the work ended.
QFuture<void> BackupScreen::showProgressOf(QProgressBar* bar, QFuture<void> work) {
    bar->setValue(0);
    bar->show();
    return jobs::thenCallback(work, this, [bar](const QFuture<void>&) { bar->hide(); });
}

app::ProgressListener BackupScreen::progressOn(QProgressBar* bar) {
    // Heard only while the page, and so the bar, lives.
    return [bar](int permille) { bar->setValue(permille); };
}

QFuture<void> BackupScreen::backup(bool quickBackup) {
    // Made at the press, so that the date stamp is the press's time.
    const app::BackupTools tools(state_.backupOptions(quickBackup));
    // The folder, the export list and the boxes are gathered at the press too. The filter and the
    // folder therefore count as they stand at that moment, not as they stood when the page was
    // built.
    return showProgressOf(backupProgress_,
                          QFuture<void>(setup_.backups->createBackup(tools, this,
                                                                     services::BackupBoxes::of(setup_.data.boxes()),
                                                                     state_.folder(), state_.exportList(),
                                                                     progressOn(backupProgress_))));
}

QWidget* BackupScreen::buildFolder(QWidget* parent, QVBoxLayout*) {
    auto* card = box(parent);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->addWidget(iconLabel(QStringLiteral("folder"), QColor(0xF9, 0xA8, 0x25), 36, card));
    // Left empty here; showFolder() writes the text, from refreshRows() and after a new choice.
    folderLabel_ = new widgets::PlainLabel(card);
    folderLabel_->setWordWrap(true);
    row->addWidget(folderLabel_, 1);
    row->addWidget(new widgets::ActionButton({.onPressed = [this] { chooseFolder(); },
                                              .icon = QStringLiteral("folder_open"),
                                              .label = texts().select(),
                                              .height = 36},
                                             card));
    return card;
}

void BackupScreen::chooseFolder() {
    app::guard(this, QStringLiteral("BackupScreen - chooseDirectory error"), [this] {
        // If the picker throws, the two lines below are skipped: the page is not marked as changed
        // and the label keeps the folder it showed.
        state_.chooseFolder(setup_.chooseFolder());
        markChanged();
        showFolder();
    });
}

void BackupScreen::refreshRows() {
    // The base refreshes its own rows first; the folder label is none of them and is written
    // separately.
    settings_kit::SettingsPage::refreshRows();
    showFolder();
}

void BackupScreen::showFolder() { folderLabel_->setText(state_.folder().value_or(texts().noPathSelected())); }

QWidget* BackupScreen::buildWareList(QWidget* parent) {
    auto* card = box(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    auto* row = new QHBoxLayout;
    // The still empty row joins the column before the bar does, which puts the bar below it; the
    // icon, name and buttons are added to the row afterwards.
    column->addLayout(row);
    wareListProgress_ = workProgressBar(card);
    wareListProgress_->setObjectName(QStringLiteral("wareListProgress"));
    column->addWidget(wareListProgress_);
    row->addWidget(iconLabel(QStringLiteral("inventory_2"), widgets::kBrandColor, 36, card));
    row->addWidget(boldLabel(texts().vorandex(), card), 1);
    row->addWidget(new widgets::DynamicButton(
        {.onPressed = [this] { return exportWares(); }, .icon = QStringLiteral("file_upload"), .label = texts().exportData()},
        card));
    row->addWidget(new widgets::DynamicButton(
        {.onPressed = [this] { return importWares(); }, .icon = QStringLiteral("file_download"), .label = texts().importData()},
        card));
    return card;
}

QFuture<void> BackupScreen::exportWares() {
    // The list goes to the same folder as the backups, and the time is taken at the press.
    return showProgressOf(wareListProgress_,
                          QFuture<void>(wareList_->createBackup(this, state_.folder(), QDateTime::currentDateTime(),
                                                                progressOn(wareListProgress_))));
}

QFuture<void> BackupScreen::importWares() {
    const auto path = setup_.pickFile();
    // Nothing was picked: the button gets a finished future, and the progress bar is never shown.
    if (!path) return services::readyFuture();
    return showProgressOf(wareListProgress_,
                          QFuture<void>(wareList_->readZipFile(this, path, progressOn(wareListProgress_))));
}

QWidget* BackupScreen::buildCloud(QWidget* parent) {
    auto* card = box(parent);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->addWidget(iconLabel(QStringLiteral("add_to_drive"), QColor(0x1E, 0x88, 0xE5), 36, card));
    row->addWidget(boldLabel(texts().googleDrive(), card), 1);
    row->addWidget(new widgets::DynamicButton({.onPressed = [this] {
                                                   // The folder is read when the button is pressed, so
                                                   // the drive page gets the one chosen last, even if
                                                   // it is not stored yet. With no folder chosen it is
                                                   // handed none.
                                                   navigator()->push(kGoogleDriveRoute, state_.folder());
                                                   return services::readyFuture();
                                               },
                                               .icon = QStringLiteral("cloud_upload"),
                                               .label = texts().backupToDrive()},
                                              card));
    return card;
}

}  // namespace backup
