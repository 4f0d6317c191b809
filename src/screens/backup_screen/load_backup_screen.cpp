/*
 * Shows the records of a backup file by kind, one tab each, and restores those left chosen once
 * the user agrees. A worker reads the file and may hand over the wares first; the remaining kinds
 * join them when the whole document has arrived. Rows and choices live in selection_, which the
 * preview model reads through a pointer, so a change to it has to be followed by a call that tells
 * the model and the header. The indexes of stored records, needed for filtering and planning, are
 * built in small turns of the event loop. Three pieces of state steer the rest: reads_ tells the
 * latest read from older ones, readingRest_ marks a file whose wares alone are shown, and
 * restoring_ blocks leaving and a second restore.
 */
#include "load_backup_screen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/backup/load_backup_tools.h"
#include "app/errors/error_handler.h"
#include "app/shell/navigator.h"
#include "common/jobs/recipient.h"
#include "common/jobs/release.h"
#include "common/jobs/run_then_callback.h"
#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/wrap_layout.h"
#include "model/iso_date.h"
#include "page_kit/lists/list_view.h"
#include "parts/restore_preview_delegate.h"
#include "parts/restore_preview_model.h"
#include "restore_texts.h"
#include "services/backup/backup_kind.h"
#include "services/ready_futures.h"
#include "services/restore_plan.h"
#include "services/shop_data.h"
#include "widgets/filter_card.h"
#include "widgets/white_card.h"
#include "common/widgets/plain_label.h"

namespace backup {

namespace {

// Fixed, so a long backup scrolls inside the list instead of stretching the page.
constexpr int kPreviewHeight = 500;

// Functions rather than constants: the text is looked up at each call and so follows the language
// current at that moment.
QString pageTitle() { return app::AppLocalizations::current().loadBackupTitle(); }
QString noFile() { return app::AppLocalizations::current().noFileChosen(); }

QString shownNumber(std::size_t n) { return app::shownDigits(QString::number(n)); }

// What the file card names: the text after the last "/", the whole path
// when it has none.
QString shownName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// The font is copied, made bold and set back, so family and size stay those the label already had.
QLabel* boldLabel(QWidget* parent) {
    auto* label = new widgets::PlainLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Records a failure of one of the page's actions, without a message bar.
void record(app::UiContext* context, const QString& title, const QString& route) {
    // Works only when called from a catch block: elsewhere std::current_exception() is null and
    // there is no failure to report.
    app::ErrorHandler::errorManger(context, std::current_exception(), {.route = route, .title = title});
}

}  // namespace

// The model is created in the initialiser list because buildPreview passes it to the list view.
// storedIndexes_ covers the shop's own boxes, not the file, so it stays the same when another file
// is picked.
LoadBackupScreen::LoadBackupScreen(const BackupSetup& setup, std::optional<QString> filePath, QWidget* parent)
    : settings_kit::SettingsPage(app::kLoadBackupRoute.name(), parent),
      setup_(setup),
      filePath_(std::move(filePath)),
      storedIndexes_(std::make_unique<StoredIndexes>(services::BackupBoxes::of(setup.data.boxes()))),
      model_(new RestorePreviewModel(this)) {
    build();
    // Once the page stands in its window, so that what the read tells has somewhere to show.
    if (filePath_) QTimer::singleShot(0, this, [this] { loadBackupItems(); });
}

QString LoadBackupScreen::title() const { return pageTitle(); }

// The tab strip paints its own brand-coloured background, on which the tabs' light text is
// readable.
QWidget* LoadBackupScreen::header() {
    auto* strip = new QWidget;
    // Without this a plain child widget would not paint its palette's Window colour.
    strip->setAutoFillBackground(true);
    QPalette stripColors = strip->palette();
    stripColors.setColor(QPalette::Window, widgets::kBrandColor);
    strip->setPalette(stripColors);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabBar(strip);
    tabs_->setObjectName(QStringLiteral("restoreTabs"));
    tabs_->setExpanding(true);
    tabs_->setDrawBase(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { color: rgba(255, 255, 255, 170); background: transparent; padding: 10px 12px; border: none;"
        " border-bottom: 3px solid transparent; }"
        "QTabBar::tab:selected { color: white; font-weight: bold; border-bottom: 3px solid #64FFDA; }"));
    // Tab i stands for RestoreKind(i), so the order of the enum is the order of the tabs. Adding
    // the first tab makes it current and emits currentChanged; as nothing is connected yet, kind_
    // is not reset to the first kind.
    for (std::size_t i = 0; i < kRestoreTabs; ++i) tabs_->addTab(restore_texts::kindLabel(RestoreKind(i)));
    tabs_->setCurrentIndex(int(kind_));
    // Connected after the index is set: an earlier signal would run applyFilter, which reaches
    // refreshHeader and widgets that may not have been built.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        kind_ = restoreKindAt(index);
        applyFilter();
    });
    stripRow->addWidget(tabs_);
    return strip;
}

// The cards take the layout's own widget as parent, so the layout must already be installed on
// one.
void LoadBackupScreen::buildRows(QVBoxLayout* column) {
    QWidget* box = column->parentWidget();
    column->setSpacing(12);
    column->addWidget(buildFileCard(box));
    column->addWidget(buildFilterCard(box));
    column->addWidget(buildPreview(box));
}

QWidget* LoadBackupScreen::floatingButton() {
    // The button needs no enabling or disabling here: loadBackup checks the state itself and
    // answers with a message when there is nothing to restore yet.
    load_ = new widgets::CustomFloatActionButton({.icon = QStringLiteral("download"),
                                                  .iconSize = 24,
                                                  .label = app::AppLocalizations::current().confirmAndLoad(),
                                                  .tooltip = pageTitle(),
                                                  .onPressed = [this] { loadBackup(); }});
    load_->setObjectName(QStringLiteral("loadBackup"));
    return load_;
}

// The model was given the address of selection_ and, as a child object, is destroyed after the
// page's members. It is therefore emptied first, before the selection is moved out.
LoadBackupScreen::~LoadBackupScreen() {
    // A large backup's records and the indexes made for them are freed on a
    // worker, and their memory goes back to the system with the page.
    model_->show(nullptr, kind_, nullptr, false);
    struct Held {
        std::shared_ptr<app::BackupRows> read;
        RestoreSelection selection;
        std::unique_ptr<StoredIndexes> storedIndexes;
    };
    // The exchange leaves a valid empty selection behind, while read_ and storedIndexes_ become
    // null; nothing after this point may use the indexes.
    jobs::release(std::make_shared<Held>(
        Held{std::move(read_), std::exchange(selection_, RestoreSelection()), std::move(storedIndexes_)}));
}

QWidget* LoadBackupScreen::buildFileCard(QWidget* parent) {
    auto* card = new WhiteCard(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    auto* row = new QHBoxLayout;
    auto* icon = new widgets::PlainLabel(card);
    icon->setPixmap(widgets::materialIcon(QStringLiteral("insert_drive_file"), widgets::kBrandColor).pixmap(36, 36));
    icon->setFixedSize(36, 36);
    row->addWidget(icon);
    auto* names = new QVBoxLayout;
    fileName_ = boldLabel(card);
    fileName_->setObjectName(QStringLiteral("fileName"));
    fileName_->setWordWrap(true);
    fileStatus_ = new widgets::PlainLabel(card);
    fileStatus_->setObjectName(QStringLiteral("fileStatus"));
    fileStatus_->setWordWrap(true);
    fileStatus_->setStyleSheet(QStringLiteral("color: #C62828;"));
    // The label is filled from the kept text, so a message set earlier is still there when the
    // card is built again.
    fileStatus_->setText(fileStatusText_);
    names->addWidget(fileName_);
    names->addWidget(fileStatus_);
    row->addLayout(names, 1);
    pick_ = new widgets::DynamicButton({.onPressed = [this] { return pickFile(); },
                                        .icon = QStringLiteral("upload_file"),
                                        .label = app::AppLocalizations::current().chooseFile()},
                                       card);
    row->addWidget(pick_);
    column->addLayout(row);
    progress_ = new QProgressBar(card);
    // Progress is counted in thousandths: 250 fills a quarter of the bar.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(6);
    progress_->hide();
    column->addWidget(progress_);
    return card;
}

// The card takes its switch from the selection at once; the two check boxes get their values in
// refreshHeader.
QWidget* LoadBackupScreen::buildFilterCard(QWidget* parent) {
    const app::AppLocalizations& texts = app::AppLocalizations::current();
    newOnly_ = new widgets::CheckButton({.label = texts.newItemsOnly(), .onChanged = [this](bool on) { setNewOnly(on); }},
                                        parent);
    newOnly_->setObjectName(QStringLiteral("newOnly"));
    newer_ = new widgets::CheckButton({.label = texts.newerItems(), .onChanged = [this](bool on) { setNewer(on); }}, parent);
    newer_->setObjectName(QStringLiteral("newer"));
    auto* options = new QWidget(parent);
    auto* wrap = new widgets::WrapLayout(8, options);
    wrap->addWidget(newOnly_);
    wrap->addWidget(newer_);
    filter_ = new FilterCard(texts.loadFilter(), selection_.filterOn(), [this](bool on) { setFilterOn(on); }, {options},
                             parent);
    return filter_;
}

// The card can be hidden as a whole: refreshHeader shows it when the open tab has rows or is still
// being read.
QWidget* LoadBackupScreen::buildPreview(QWidget* parent) {
    preview_ = new WhiteCard(parent);
    preview_->setFixedHeight(kPreviewHeight);
    auto* column = new QVBoxLayout(preview_);
    column->setContentsMargins(8, 10, 8, 8);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(4, 0, 4, 0);
    previewTitle_ = boldLabel(preview_);
    previewCount_ = new widgets::PlainLabel(preview_);
    selectAll_ = new widgets::CheckButton(
        {.label = app::AppLocalizations::current().selectAllItems(), .onChanged = [this](bool on) { toggleSelectAll(on); }},
        preview_);
    selectAll_->setObjectName(QStringLiteral("selectAll"));
    head->addWidget(previewTitle_, 1);
    head->addWidget(selectAll_);
    head->addWidget(previewCount_);
    column->addLayout(head);
    list_ = lists::makeListView(model_, new RestorePreviewDelegate(preview_), {.name = QStringLiteral("restorePreview")});
    // Clicks are connected whether or not the filter is on; toggleRow ignores them while it is
    // off.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { toggleRow(index.row()); });
    column->addWidget(list_, 1);
    return preview_;
}

// Refuses while a restore runs, since that ends by replacing the pages itself. With a depth of 2
// the page closes onto the one beneath; with a depth of 1 nothing lies beneath, so the splash
// takes its place.
void LoadBackupScreen::leave() {
    if (restoring_ || !navigator()) return;
    // Opened at launch, the page is the only one: the application starts as usual.
    if (navigator()->depth() > 1) closePage();
    else navigator()->replaceAll(app::kSplashRoute);
}

QFuture<void> LoadBackupScreen::pickFile() {
    try {
        const auto chosen = setup_.pickFile();
        // No choice made: the current file, its rows and the user's choices stay as they were.
        if (!chosen) return services::readyFuture();
        // A new file starts afresh; the filter and the tab stay.
        filePath_ = chosen;
        read_.reset();
        readingRest_ = false;
        resetSelection({});
        // The model must hear at once that the old rows are gone, before the new read has brought
        // any.
        applyFilter();
        refreshFileCard();
        return loadBackupItems();
    } catch (...) {
        record(this, app::AppLocalizations::current().filePickFailed(), QStringLiteral("LoadBackupScreen pickFile"));
        return services::readyFuture();
    }
}

QFuture<void> LoadBackupScreen::loadBackupItems() {
    if (!filePath_) return services::readyFuture();
    // A copy for this read, as filePath_ may name another file by the time the read ends.
    const QString path = *filePath_;
    // Cleared first, because tellWhenNothingToRestore writes only when the status is empty, and an
    // old message would silence it.
    setFileStatus({});
    // A folder, a pipe or a device is refused by the read itself, which tells what it is.
    const QFileInfo file(path);
    if (!file.exists() || !file.isReadable()) {
        setFileStatus(app::AppLocalizations::current().fileNotReadable());
        showSnackBar(*this, fileStatusText_, app::SnackType::error);
        return services::readyFuture();
    }
    // An unknown kind is only noted on the card; the read still goes on, and a refusal it returns
    // replaces this text.
    if (services::backupKindOf(path) == services::BackupKind::unknown)
        setFileStatus(app::AppLocalizations::current().notABackup());
    showProgress(0);
    // Only the latest read is heard: a file picked since, or read again, replaces what this one brings.
    const std::uint64_t read = ++reads_;
    readEnded_ = false;
    // If read 1 is running when read 2 starts, reads_ becomes 2 and the callbacks of read 1 find 1
    // != 2 and return. readEnded_ covers the latest read itself: wares delivered after its final
    // result must not replace the full rows.
    const auto heard = [this, read] { return read == reads_ && !readEnded_; };
    auto done = app::LoadBackupTools::readBackupRows(
        this, path, [this](int permille) { showProgress(permille); },
        [this, heard](std::shared_ptr<std::vector<services::RecordRow>> wares) {
            if (!heard()) return;
            try {
                // The rows are moved out of the shared vector, not copied, which leaves that
                // vector empty for any other holder.
                showWares(std::move(*wares));
            } catch (...) {
                record(this, app::AppLocalizations::current().fileNotRead(), QStringLiteral("LoadBackupScreen loadBackupItems"));
            }
        });
    // The current tab's stored index is built while the worker reads, not after its records arrive.
    prepareStoredIndex(kind_);
    return jobs::thenCallback(done, this, [this, heard](const QFuture<std::shared_ptr<app::BackupRows>>& read) {
        if (!heard()) return;
        // Set before result() is asked, which can throw, so late wares are ignored after a failed
        // read too.
        readEnded_ = true;
        try {
            progress_->hide();
            // Rethrows an exception stored by the read, which the catch below then records.
            auto rows = read.result();
            // The file whose wares are shown, now read whole: the wares' rows and their choices stay.
            if (readingRest_ && rows->document.waresAhead) showRest(std::move(rows));
            else showRows(std::move(rows));
        } catch (...) {
            record(this, app::AppLocalizations::current().fileNotRead(), QStringLiteral("LoadBackupScreen loadBackupItems"));
        }
    });
}

// Takes a file whose wares were not shown ahead. The rows move into the selection, while read_
// keeps the rest of the document for restoreChosen.
void LoadBackupScreen::showRows(std::shared_ptr<app::BackupRows> read) {
    readingRest_ = false;
    read_ = std::move(read);
    resetSelection(std::move(read_->document.rows));
    // A file refused keeps its reason on the card, where "nothing to restore" would hide it.
    if (read_->refusal) setFileStatus(*read_->refusal);
    // Comes after the refusal is set: a status already there is left alone.
    tellWhenNothingToRestore();
    applyFilter();
    prepareStoredIndexes(0);
}

// The other kinds stay empty until showRest fills them. readingRest_ is raised before applyFilter,
// because the header uses it to tell a kind still being read from one with no rows.
void LoadBackupScreen::showWares(std::vector<services::RecordRow> wares) {
    readingRest_ = true;
    RestoreRows rows;
    rows[std::size_t(RestoreKind::wares)] = std::move(wares);
    resetSelection(std::move(rows));
    applyFilter();
    prepareStoredIndexes(0);
}

// Needs all three: the document fully read, no rows of any kind, and no earlier message such as a
// refusal.
void LoadBackupScreen::tellWhenNothingToRestore() {
    // Wares alone say nothing of the kinds still being read.
    if (!readingRest_ && selection_.empty() && fileStatusText_.isEmpty())
        setFileStatus(app::AppLocalizations::current().nothingToRestore());
}

void LoadBackupScreen::showRest(std::shared_ptr<app::BackupRows> read) {
    readingRest_ = false;
    read_ = std::move(read);
    // Skipping the wares keeps the rows on show and the ticks the user may have changed while the
    // rest was read.
    for (std::size_t i = 0; i < kRestoreKinds; ++i)
        if (RestoreKind(i) != RestoreKind::wares) selection_.readKind(RestoreKind(i), std::move(read_->document.rows[i]));
    tellWhenNothingToRestore();
    // The wares' tab keeps its rows as they are: no reset, so its place in the list stays.
    if (kind_ == RestoreKind::wares) refreshHeader();
    else applyFilter();
    prepareStoredIndexes(0);
}

// Handles one kind per event loop turn, so painting and clicks get in between. It goes from 0 to
// kRestoreKinds - 1 and then stops; a kind without rows is passed over but the chain continues.
// The timers belong to the page, so the chain ends if the page is destroyed.
void LoadBackupScreen::prepareStoredIndexes(std::size_t next) {
    if (next >= kRestoreKinds) return;
    QTimer::singleShot(0, this, [this, next] {
        // The size is looked up when the turn comes, not when it was queued, so a selection
        // replaced meanwhile is the one that counts.
        if (selection_.size(RestoreKind(next)) > 0) buildStoredIndex(RestoreKind(next));
        prepareStoredIndexes(next + 1);
    });
}

// Unlike the chain above it does not ask for rows, as it is called before any have arrived.
void LoadBackupScreen::prepareStoredIndex(RestoreKind kind) {
    QTimer::singleShot(0, this, [this, kind] { buildStoredIndex(kind); });
}

// The index itself is not used here; the call is made ahead of applyFilter, which asks for the
// same kind. It runs from a timer, and an exception must not escape into Qt's event loop, so
// failures are recorded on the spot.
void LoadBackupScreen::buildStoredIndex(RestoreKind kind) {
    try {
        storedIndexes_->of(kind);
    } catch (...) {
        record(this, app::AppLocalizations::current().fileNotRead(), QStringLiteral("LoadBackupScreen prepareStoredIndexes"));
    }
}

// Replaces rows and choices but carries over the filter settings, which must be copied before
// selection_ is overwritten. The object keeps its address, so the model's pointer stays good, but
// its contents do not: callers follow up with applyFilter.
void LoadBackupScreen::resetSelection(RestoreRows rows) {
    RestoreSelection fresh(std::move(rows));
    fresh.keepFilterOf(selection_);
    selection_ = std::move(fresh);
}

// Works on the open tab's kind, and a tab change calls it for the next one. The order matters: the
// selection is filtered first, then the model shows it, then the header counts it. Without rows no
// index is asked for and the model gets a null one.
void LoadBackupScreen::applyFilter() {
    std::shared_ptr<const StoredIndex> stored;
    if (hasRows()) {
        stored = storedIndexes_->of(kind_);
        selection_.applyFilter(kind_, *stored, model::now().micros);
    }
    model_->show(&selection_, kind_, std::move(stored), selection_.filterOn());
    refreshHeader();
}

void LoadBackupScreen::setFilterOn(bool on) {
    selection_.setFilterOn(on);
    filter_->setValue(on);
    applyFilter();
}

// Ticking sets this option alone, while unticking clears the newer option with it. From both on,
// unticking either box therefore leaves both off; refreshHeader then brings the boxes in line.
void LoadBackupScreen::setNewOnly(bool on) {
    selection_.setNewOnly(on);
    if (!on) selection_.setNewer(false);
    applyFilter();
}

// The mirror of setNewOnly: switching this off also switches off the new-only option.
void LoadBackupScreen::setNewer(bool on) {
    selection_.setNewer(on);
    if (!on) selection_.setNewOnly(false);
    applyFilter();
}

// Touches the open tab's kind alone; choices under the other tabs stay.
void LoadBackupScreen::toggleSelectAll(bool value) {
    selection_.selectAll(kind_, value);
    model_->selectionChanged();
    refreshHeader();
}

// A negative row is ruled out before the cast, which would turn it into a huge number. With 3
// rows, 0 to 2 are accepted.
void LoadBackupScreen::toggleRow(int row) {
    // The check boxes show only while the filter is on; until then everything stays chosen.
    if (!selection_.filterOn() || row < 0 || std::size_t(row) >= selection_.size(kind_)) return;
    selection_.setSelected(kind_, std::size_t(row), !selection_.isSelected(kind_, std::size_t(row)));
    model_->selectionChanged();
    refreshHeader();
}

// True for each tab but the wares' while the wares alone have arrived; their own tab is already
// complete.
bool LoadBackupScreen::kindBeingRead() const { return readingRest_ && kind_ != RestoreKind::wares; }

void LoadBackupScreen::refreshHeader() {
    newOnly_->setValue(selection_.newOnly());
    newer_->setValue(selection_.newer());
    const std::size_t count = selection_.size(kind_);
    // A tab with 0 rows stays visible while its kind is being read, then disappears if the
    // finished read brought none.
    preview_->setVisible(count > 0 || kindBeingRead());
    previewTitle_->setText(app::AppLocalizations::current().previewOf() +
                           restore_texts::kindLabel(kind_));
    previewCount_->setText(kindBeingRead() ? app::AppLocalizations::current().kindBeingRead()
                                           : app::AppLocalizations::current().countLabel() + shownNumber(count));
    selectAll_->setVisible(selection_.filterOn());
    // Worked out again after each change, so unticking a single row also unticks this box.
    selectAll_->setValue(selection_.allSelected(kind_));
}

void LoadBackupScreen::refreshFileCard() {
    fileName_->setText(filePath_ ? shownName(*filePath_) : noFile());
    fileName_->setToolTip(widgets::plainToolTip(filePath_.value_or(QString())));
}

// Reading and restoring share this bar. Showing it here brings it back after the end of a read has
// hidden it.
void LoadBackupScreen::showProgress(int permille) {
    progress_->setValue(permille);
    progress_->show();
}

// Refuses in turn a running restore, a missing file or rows, a read not yet finished and an empty
// choice. Past these it only asks; the work starts from the dialog's yes.
void LoadBackupScreen::loadBackup() {
    if (restoring_) return;
    try {
        if (!filePath_ || !hasRows()) {
            showSnackBar(*this, app::AppLocalizations::current().noFileChosen(), app::SnackType::warning);
            return;
        }
        // Nothing is restored before the whole document is read and checked;
        // the answer says how far the read has come.
        if (readingRest_) {
            // Thousandths to whole percent, rounded down: 437 becomes 43.
            const QString done = app::shownDigits(QString::number(progress_->value() / 10));
            showSnackBar(*this, app::AppLocalizations::current().restoreAfterRead().arg(done), app::SnackType::warning);
            return;
        }
        // This plan serves the count and the summary in the question; restoreChosen takes the
        // chosen records from the selection afresh.
        const RestorePlan plan = planRestore(selection_, *storedIndexes_);
        if (plan.total() == 0) {
            showSnackBar(*this,
                         app::AppLocalizations::current().nothingChosen(),
                         app::SnackType::warning);
            return;
        }
        auto* alert = new widgets::CustomAlert(
            {.question = app::AppLocalizations::current().loadChosenQuestion(),
             .description = restore_texts::planSummary(plan),
             .onYes = [this](widgets::CustomAlert& alert) {
                 alert.closeWith(true);
                 restoreChosen();
             }});
        alert->setObjectName(QStringLiteral("restoreConfirmation"));
        alert->open(this);
    } catch (...) {
        record(this, app::AppLocalizations::current().fileNotLoaded(), QStringLiteral("LoadBackupScreen loadBackup"));
    }
}

QFuture<void> LoadBackupScreen::restoreChosen() {
    // The conditions are tested again because the question was open in between, and the page may
    // have changed before the answer came.
    if (restoring_ || !read_ || !filePath_ || readingRest_) return services::readyFuture();
    try {
        // Raised before the restore begins, so that from here on leave and loadBackup do nothing.
        restoring_ = true;
        showProgress(0);
        // The chosen records are read again from the file: the page holds their rows alone.
        auto restore = app::LoadBackupTools::restoreSelectedItems(
            this, services::BackupBoxes::of(setup_.data.boxes()), *filePath_, *read_, selection_.chosen(), setup_.wares,
            [this](int permille) { showProgress(permille); });
        // Not jobs::thenCallback, whose later turn would lose the restore's message: the splash must come in the
        // turn the restore ends, which is on this thread, so then() cannot run twice.
        auto done = restore.then(qApp, [page = jobs::Recipient(this)](bool) {
            // The continuation runs on the application object, so it can outlive the page; a null
            // recipient means the page is gone and nothing of it may be touched. The restore's
            // bool is not read: either value leads to the splash.
            auto* self = static_cast<LoadBackupScreen*>(page.get());
            if (!self) return;
            self->restoring_ = false;
            // The start-up data is read again from the splash.
            if (self->navigator()) self->navigator()->replaceAll(app::kSplashRoute);
        });
        holdWhile(done);
        return done;
    } catch (...) {
        // A throw here means no continuation will lower the flag; left raised, it would block
        // leaving the page and trying again.
        restoring_ = false;
        progress_->hide();
        record(this, app::AppLocalizations::current().fileNotLoaded(), QStringLiteral("LoadBackupScreen loadBackup"));
        return services::readyFuture();
    }
}

// Fills the widgets from kept state alone. The model is left as it is, so rows and choices do not
// change.
void LoadBackupScreen::refreshRows() {
    refreshFileCard();
    refreshHeader();
}

// Text and label are set together, since other methods read the kept text to learn whether a
// message stands. An empty status clears both.
void LoadBackupScreen::setFileStatus(const QString& status) {
    fileStatusText_ = status;
    fileStatus_->setText(status);
}

}  // namespace backup
