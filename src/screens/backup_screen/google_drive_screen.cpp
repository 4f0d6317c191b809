/*
 * Signs the user in to a cloud drive, lists the backup folder there, sends freshly made backups up
 * and fetches one down to restore it. Handlers change state_ and then call refreshRows(), which
 * derives from it what is visible, enabled and written. Drive work runs as futures from flows_ and
 * drive_; their callbacks, tied to the page through jobs::thenCallback, store the outcome, and
 * record() sorts failures into messages. The constructor has to build the widgets before the first
 * sign-in check, since both that check and refreshRows() use them.
 */
#include "google_drive_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/backup/backup_tools.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/jobs/run_then_callback.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/custom_alert.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/settings/fancy_button_tile.h"
#include "parts/drive_entry_model.h"
#include "services/backup/backup_boxes.h"
#include "services/ready_futures.h"
#include "services/shop_data.h"
#include "widgets/tile_gradient.h"
#include "widgets/white_card.h"
#include "common/widgets/plain_label.h"

namespace backup {

namespace {

// Asks for the current texts at each call instead of keeping a reference, so a refresh after a
// language change writes the new language.
const app::AppLocalizations& driveTexts() { return app::AppLocalizations::current(); }

const QString kUploadRoute = QStringLiteral("GoogleDriveScreen - uploadFile error");
const QString kDownloadRoute = QStringLiteral("GoogleDriveScreen _downloadFile function error");
// Shared by the three places that read the folder: after a sign-in, on a refresh and after an
// upload.
const QString kFetchRoute = QStringLiteral("GoogleDriveScreen _fetchFolderById error");

// Wraps its text, so that a long path or message grows downwards instead of widening the page.
// font() hands out a const reference, hence the copy that is made bold and set back.
QLabel* label(const QString& text, QWidget* parent, bool bold = false) {
    auto* shown = new widgets::PlainLabel(text, parent);
    shown->setWordWrap(true);
    if (bold) {
        QFont font = shown->font();
        font.setBold(true);
        shown->setFont(font);
    }
    return shown;
}

// Counts in thousandths: refreshRows() multiplies a fraction from 0 to 1 by 1000, so 0.25 stands
// at 250. The upload bar leaves this range for a while when the drive keeps the page waiting.
QProgressBar* progressBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    return bar;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. setup_
// must therefore be declared before drive_, drive_ before flows_, which borrows *drive_, and
// state_ before name_, which starts from state_.backupName. build() is called in this body because
// virtual build steps called from a base constructor would not reach this class's overrides.
GoogleDriveScreen::GoogleDriveScreen(const BackupSetup& setup, std::optional<QString> backupDirectory, QWidget* parent)
    : settings_kit::SettingsPage(kGoogleDriveRoute.name(), parent),
      setup_(setup),
      backupDirectory_(std::move(backupDirectory)),
      drive_(new GoogleDriveService(setup_.drive.endpoints(), setup_.drive.store(),
                                    [this, open = setup_.drive.openBrowser](const QUrl& address) {
                                        // From here the sign-in waits on the user, not on the drive.
                                        state_.inBrowser = true;
                                        // Swaps the waiting text to the browser hint before the
                                        // browser comes up and takes the user away from the page.
                                        refreshRows();
                                        // Without an openBrowser function the answer is false and
                                        // nothing is called.
                                        return open && open(address);
                                    },
                                    app::reportTo(this), this, setup_.drive.policies)),
      flows_(std::make_unique<DriveFlows>(*drive_, setup_.drive.store())),
      model_(new DriveEntryModel(this)),
      name_(new widgets::TextController(state_.backupName, this)) {
    // A model reset drops the current row without a currentChanged signal, so the entry buttons
    // and the empty-folder text would go stale if the reset itself did not refresh the page.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { refreshRows(); });
    build();
    checkLoginStatus();
}

void GoogleDriveScreen::retranslate() {
    model_->retranslate();
    settings_kit::SettingsPage::retranslate();
}

QString GoogleDriveScreen::title() const { return driveTexts().driveTitle(); }

// Makes both buttons at once and keeps their pointers; refreshRows() then shows one or the other
// by state_.signedIn.
QList<QWidget*> GoogleDriveScreen::appBarActions() {
    signIn_ = new widgets::ActionButton(
        {.onPressed = [this] { login(); }, .icon = QStringLiteral("login"), .label = driveTexts().signIn(), .height = 34});
    signOut_ = new widgets::ActionButton({.onPressed = [this] { logout(); },
                                          .icon = QStringLiteral("logout"),
                                          .label = driveTexts().signOut(),
                                          .height = 34});
    return {signIn_, signOut_};
}

QWidget* GoogleDriveScreen::header() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    busyLine_ = new QProgressBar(box);
    busyLine_->setObjectName(QStringLiteral("busyLine"));
    // A range from 0 to 0 is Qt's endless bar, which fits here because neither a sign-in nor a
    // listing reports how far it is.
    busyLine_->setRange(0, 0);
    busyLine_->setTextVisible(false);
    busyLine_->setFixedHeight(3);
    column->addWidget(busyLine_);
    column->addWidget(buildNotice(box));
    return box;
}

// A drive that did not answer is told here, whole, until the user closes it:
// a message bar would be gone before the owner has read why nothing came.
QWidget* GoogleDriveScreen::buildNotice(QWidget* parent) {
    notice_ = new QWidget(parent);
    notice_->setObjectName(QStringLiteral("driveNotice"));
    notice_->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the background and the border on the strip itself; a bare
    // rule would pass them on to the text and the button inside.
    notice_->setStyleSheet(QStringLiteral("#driveNotice { background: #FFF3E0; border-bottom: 1px solid #FFB74D; }"));
    auto* row = new QHBoxLayout(notice_);
    row->setContentsMargins(12, 8, 12, 8);
    noticeText_ = label(QString(), notice_);
    noticeText_->setObjectName(QStringLiteral("driveNoticeText"));
    row->addWidget(noticeText_, 1);
    row->addWidget(new widgets::ActionButton({.onPressed =
                                                  [this] {
                                                      // Emptying the text is what closes the notice:
                                                      // refreshRows() shows the strip exactly while its
                                                      // text is not empty. checkLoginStatus() and login()
                                                      // clear it the same way when a new try begins.
                                                      noticeText_->clear();
                                                      refreshRows();
                                                  },
                                              .icon = QStringLiteral("close"),
                                              .label = app::AppLocalizations::current().close(),
                                              .height = 30},
                                             notice_),
                   0, Qt::AlignTop);
    notice_->hide();
    return notice_;
}

// The order in which the pages are added is a contract with refreshRows(), which picks them by
// number: 0 is the signed-out page, 1 the signed-in page and 2 the waiting page. A page put in
// between would shift the later ones and needs the numbers there changed too.
void GoogleDriveScreen::buildRows(QVBoxLayout* column) {
    pages_ = new QStackedWidget(column->parentWidget());
    auto* signedOut = new QWidget(pages_);
    auto* signedOutColumn = new QVBoxLayout(signedOut);
    signedOutColumn->addStretch(1);
    signedOutColumn->addWidget(new widgets::ActionButton({.onPressed = [this] { login(); },
                                                          .icon = QStringLiteral("account_circle"),
                                                          .label = driveTexts().signInWithGoogle(),
                                                          .height = 44},
                                                         signedOut),
                               0, Qt::AlignCenter);
    signedOutColumn->addStretch(1);
    pages_->addWidget(signedOut);
    pages_->addWidget(buildSignedIn(pages_));
    auto* waiting = new QWidget(pages_);
    auto* waitingColumn = new QVBoxLayout(waiting);
    waitingColumn->addStretch(1);
    waitText_ = label(QString(), waiting);
    waitText_->setObjectName(QStringLiteral("driveWaitText"));
    waitText_->setAlignment(Qt::AlignCenter);
    waitingColumn->addWidget(waitText_);
    waitingColumn->addStretch(1);
    pages_->addWidget(waiting);
    // The signed-out page centres its button in the height there is.
    column->addWidget(pages_, 1);
}

// Defined here, where DriveFlows is a complete type, because destroying the std::unique_ptr in
// flows_ needs its definition. The header can then make do with a forward declaration.
GoogleDriveScreen::~GoogleDriveScreen() = default;

QWidget* GoogleDriveScreen::buildSignedIn(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(buildName(page));
    column->addWidget(buildUpload(page));
    column->addWidget(buildDownload(page));
    column->addWidget(buildContents(page));
    // Takes the spare height, so the cards stay together at the top in a tall window.
    column->addStretch(1);
    return page;
}

// Both inputs write straight into state_, and uploadFile() reads them from there when a tile is
// pressed. A name or suffix changed while a backup is under way thus counts for the next one.
QWidget* GoogleDriveScreen::buildName(QWidget* parent) {
    auto* card = new WhiteCard(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 12);
    auto* row = new QHBoxLayout;
    row->addWidget(label(driveTexts().backupFileName(), card, true), 1);
    auto* dated = new widgets::CheckButton({.label = driveTexts().dateSuffix(), .value = state_.dateSuffix}, card);
    connect(dated, &QAbstractButton::clicked, this, [this, dated] {
        // state_ holds the truth and the button follows it: the flag is flipped first and then
        // pushed into the button.
        state_.dateSuffix = !state_.dateSuffix;
        dated->setValue(state_.dateSuffix);
    });
    row->addWidget(dated);
    column->addLayout(row);
    column->addWidget(new widgets::CustomTextField(
        {.controller = name_, .maxLength = 35, .onChanged = [this](const QString& text) { state_.setNameText(text); }}, card));
    return card;
}

// Ends the transfer on its way: a drive that drips a byte now and then
// never runs out of time, so only the user can end the wait.
widgets::ActionButton* GoogleDriveScreen::cancelButton(QWidget* parent) {
    // The upload row and the download row each get one of these, and both make the same call,
    // which names no particular transfer. The transfer ended this way comes back as
    // DriveCancelled, which record() treats as a choice and not as an error.
    auto* button = new widgets::ActionButton(
        {.onPressed = [this] { drive_->cancelTransfers(); }, .icon = QStringLiteral("close"), .label = driveTexts().cancel(),
         .height = 32},
        parent);
    button->setObjectName(QStringLiteral("cancelTransfer"));
    return button;
}

QWidget* GoogleDriveScreen::buildUpload(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    // Builds one tile per kind of backup, the two differing in the quick flag: false takes the
    // pictures along, true the data alone. The lambda may hold the locals by reference because it
    // runs within this method, whereas onPressed is called long after and so copies quick.
    const auto tile = [&](bool quick) {
        auto* t = new settings_kit::FancyButtonTile(
            {.title = quick ? driveTexts().backupDatabase() : driveTexts().fullBackup(),
             .subtitle = quick ? driveTexts().backupOnlyData() : driveTexts().backupDataAndWareImages(),
             .buttonLabel = driveTexts().uploadToDrive(),
             .icon = QStringLiteral("cloud_upload"),
             .onPressed = [this, quick] { return uploadFile(quick); },
             .colors = kTileGradient,
             .picture = quick ? QStringLiteral(":/assets/icons/db-backup.png") : QStringLiteral(":/assets/icons/full-backup.png")},
            90, section);
        t->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
        t->setObjectName(quick ? QStringLiteral("databaseUpload") : QStringLiteral("fullUpload"));
        column->addWidget(t);
    };
    tile(false);
    tile(true);
    auto* row = new QHBoxLayout;
    uploadBar_ = progressBar(section);
    uploadText_ = label(QString(), section);
    cancelUpload_ = cancelButton(section);
    row->addWidget(uploadBar_, 1);
    row->addWidget(uploadText_);
    row->addWidget(cancelUpload_);
    column->addLayout(row);
    return section;
}

QWidget* GoogleDriveScreen::buildDownload(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tile = new settings_kit::FancyButtonTile({.title = driveTexts().downloadBackup(),
                                                    .buttonLabel = driveTexts().download(),
                                                    .icon = QStringLiteral("cloud_download"),
                                                    .onPressed = [this] { return downloadSection(); },
                                                    .colors = kTileGradient,
                                                    .picture = QStringLiteral(":/assets/icons/import-file.png")},
                                                   90, section);
    tile->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    tile->setObjectName(QStringLiteral("download"));
    column->addWidget(tile);
    // Names the local folder that downloads are written to and backups are made in; refreshRows()
    // fills it from backupDirectory_, or says that no path is chosen.
    folderText_ = label(QString(), section);
    column->addWidget(folderText_);
    auto* row = new QHBoxLayout;
    downloadText_ = label(QString(), section);
    downloadBar_ = progressBar(section);
    cancelDownload_ = cancelButton(section);
    row->addWidget(downloadText_);
    row->addWidget(downloadBar_, 1);
    row->addWidget(cancelDownload_);
    column->addLayout(row);
    return section;
}

QWidget* GoogleDriveScreen::buildContents(QWidget* parent) {
    auto* card = new WhiteCard(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 12);
    auto* header = new QHBoxLayout;
    connected_ = label(driveTexts().connected(), card);
    connected_->setStyleSheet(QStringLiteral("color: #2E7D32;"));
    header->addWidget(connected_);
    header->addWidget(label(driveTexts().folderContents(), card, true), 1);
    listingText_ = label(driveTexts().driveListing(), card);
    header->addWidget(listingText_);
    refresh_ = new widgets::ActionButton(
        {.onPressed = [this] { fetchFolder(); }, .icon = QStringLiteral("refresh"), .label = driveTexts().refresh(), .height = 32},
        card);
    refresh_->setObjectName(QStringLiteral("driveRefresh"));
    header->addWidget(refresh_);
    column->addLayout(header);
    list_ = new QListView(card);
    list_->setModel(model_);
    list_->setFixedHeight(500);
    list_->setIconSize(QSize(28, 28));
    list_->setSpacing(3);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to come after setModel(), which gives the view a new selection model; a connection made
    // earlier would not hear the one in use. The refresh shows or hides the buttons for the chosen
    // entry.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refreshRows(); });
    column->addWidget(list_);
    empty_ = label(driveTexts().driveFolderEmpty(), card);
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_);
    return card;
}

QWidget* GoogleDriveScreen::footer() {
    entryActions_ = new WhiteCard;
    entryActions_->setObjectName(QStringLiteral("entryActions"));
    // The name above the buttons, so that a long one wraps rather than
    // widening the page past a narrow window.
    auto* column = new QVBoxLayout(entryActions_);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(4);
    chosenName_ = label(QString(), entryActions_, true);
    column->addWidget(chosenName_);
    auto* actions = new QHBoxLayout;
    column->addLayout(actions);
    import_ = new widgets::ActionButton({.onPressed =
                                             [this] {
                                                 // The entry is looked up at the press and not when
                                                 // the button is built, because the list may have
                                                 // been replaced many times in between.
                                                 if (const DriveEntry* entry = chosenEntry()) importFile(*entry);
                                             },
                                         .icon = QStringLiteral("download"),
                                         .label = driveTexts().importBackup(),
                                         .height = 32},
                                        entryActions_);
    actions->addWidget(import_);
    actions->addWidget(new widgets::ActionButton({.onPressed =
                                                      [this] {
                                                          if (const DriveEntry* entry = chosenEntry())
                                                              shareFile(entry->id.value_or(QString()));
                                                      },
                                                  .icon = QStringLiteral("share"),
                                                  .label = driveTexts().share(),
                                                  .height = 32},
                                                 entryActions_));
    actions->addWidget(new widgets::ActionButton({.onPressed =
                                                      [this] {
                                                          if (const DriveEntry* entry = chosenEntry())
                                                              deleteFile(entry->id.value_or(QString()));
                                                      },
                                                  .icon = QStringLiteral("delete"),
                                                  .label = driveTexts().deleteItem(),
                                                  .height = 32},
                                                 entryActions_));
    actions->addStretch(1);
    return entryActions_;
}

// Null when no row is current, which callers have to test. The entry belongs to the model, so use
// it at once and do not keep the pointer past a new listing.
const DriveEntry* GoogleDriveScreen::chosenEntry() const { return model_->entryAt(list_->currentIndex()); }

// Brings the widgets in line with state_, the notice text, the model and the current row. It
// starts no work, so it may be called as often as needed, even for each progress step. The header,
// the app bar buttons, the rows and the footer must exist by then, as their pointers are used
// without a test.
void GoogleDriveScreen::refreshRows() {
    signIn_->setVisible(!state_.signedIn);
    signOut_->setVisible(state_.signedIn);
    busyLine_->setVisible(state_.busy || state_.listing);
    notice_->setVisible(!noticeText_->text().isEmpty());
    // Being signed in wins over waiting: a busy upload or a listing keeps page 1 with its bars and
    // list on show, and the waiting page appears just for a sign-in that is not through yet.
    pages_->setCurrentIndex(state_.signedIn ? 1 : state_.waiting() ? 2 : 0);
    waitText_->setText(state_.inBrowser ? driveTexts().continueInBrowser() : driveTexts().driveConnecting());
    // An upload counts as running when its progress is above zero and it is not done. That is why
    // the progress callback in uploadFile() keeps off zero and why showUploaded() sets zero after
    // a failure, which hides the bar and its cancel button.
    const bool uploading = state_.uploadProgress > 0 && !state_.uploadDone;
    const bool awaiting = state_.awaitingUpload();
    uploadBar_->setVisible(uploading);
    cancelUpload_->setVisible(uploading);
    uploadBar_->setRange(0, awaiting ? 0 : 1000);  // a moving bar while the drive keeps the page waiting
    // The range is set before the value, since QProgressBar ignores a value outside its range. The
    // cast cuts off the fraction: 0.9999 gives 999, and the full 1000 is reached at 1.0.
    uploadBar_->setValue(int(state_.uploadProgress * 1000));
    uploadText_->setVisible(uploading || state_.uploadDone);
    // Done is asked first, then waiting, then the percentage, so a finished upload does not fall
    // back to a number although uploadProgress still holds its last value.
    uploadText_->setText(state_.uploadDone ? driveTexts().uploadDone()
                         : awaiting        ? driveTexts().driveWaiting()
                                           : app::shownDigits(DriveScreenState::percent(state_.uploadProgress)));
    folderText_->setText(backupDirectory_.value_or(driveTexts().noPathSelected()));
    const bool downloading = state_.downloading && !state_.downloadDone;
    downloadBar_->setVisible(downloading);
    cancelDownload_->setVisible(downloading);
    downloadBar_->setValue(int(state_.downloadProgress * 1000));
    downloadText_->setVisible(downloading || state_.downloadDone);
    downloadText_->setText(state_.downloadDone
                               ? driveTexts().downloadDone()
                               : driveTexts().downloading().arg(
                                     app::shownDigits(DriveScreenState::percent(state_.downloadProgress))));
    connected_->setVisible(state_.folderId.has_value());
    // Keeps the user from starting another listing while one, or any other busy step, is under
    // way.
    refresh_->setDisabled(!state_.signedIn || state_.busy || state_.listing);
    listingText_->setVisible(state_.listing);
    const bool hasEntries = model_->rowCount() > 0;
    list_->setVisible(hasEntries);
    empty_->setVisible(!hasEntries);
    const DriveEntry* chosen = chosenEntry();
    entryActions_->setVisible(state_.signedIn && chosen != nullptr);
    if (chosen) chosenName_->setText(chosen->name.value_or(driveTexts().unnamedEntry()));
    // A folder can be shared and deleted but not imported, so this button alone depends on the
    // kind of entry. While canDownload() says no it stays visible but disabled.
    import_->setVisible(chosen && !chosen->isFolder());
    import_->setDisabled(!state_.canDownload());
}

// Turns a failure into one of three outcomes. A timeout goes to the error handler without a snack
// bar and stays in the notice; a cancelled transfer gets a short message and is not handed to the
// error handler; anything else goes there under the caller's title. Call it with a real exception,
// as rethrowing a null pointer is undefined.
void GoogleDriveScreen::record(const std::exception_ptr& error, const QString& route, const QString& title) {
    // A drive that never answered is told as such, whatever the step was.
    bool late = false;
    // An exception_ptr does not reveal its type, so it is thrown again and sorted by the catch
    // clauses. The last clause is empty on purpose: other errors go on to the handler below.
    try {
        std::rethrow_exception(error);
    } catch (const DriveTimeout&) {
        late = true;
    } catch (const DriveCancelled&) {
        app::showSnackBar(*this, driveTexts().transferCancelled());  // the user's own choice, no failure
        return;
    } catch (...) {
    }
    app::ErrorHandler::errorManger(this, error,
                                   {.route = route, .showSnackbar = !late, .title = late ? driveTexts().driveNoAnswer() : title});
    if (late) {
        noticeText_->setText(driveTexts().driveNoAnswer());
        refreshRows();
    }
}

// The list is held twice: state_.entries serves downloadSection(), the model serves the view.
// Change both together, or the download tile would take an entry the user does not see.
void GoogleDriveScreen::showEntries(const QList<DriveEntry>& entries) {
    state_.entries = entries;
    model_->setEntries(entries);
}

// ---- signing in and out ----

QFuture<void> GoogleDriveScreen::checkLoginStatus() {
    // Runs at the start of the page and again from fetchFolder() when no folder is known. busy is
    // raised before the refresh, so that the page shows the waiting state and not the sign-in
    // button.
    state_.busy = true;
    noticeText_->clear();
    refreshRows();
    return jobs::thenCallback(flows_->open(), this, [this](const QFuture<DriveFlows::Opened>& done) {
        state_.busy = false;
        try {
            showOpened(jobs::take(done));
        } catch (...) {
            // A failed automatic sign-in leaves the page signed out; the drive has recorded why.
        }
        // Needed even after showOpened(), which returns before its own refresh when nobody is
        // signed in; the busy line would otherwise go on moving.
        refreshRows();
    });
}

QFuture<void> GoogleDriveScreen::login() {
    // The app bar button and the one on the signed-out page both lead here, and a second press
    // during a sign-in or another busy step is dropped.
    if (state_.busy) return services::readyFuture();
    state_.busy = true;
    noticeText_->clear();
    refreshRows();
    return jobs::thenCallback(flows_->signIn(), this, [this](const QFuture<DriveFlows::Opened>& done) {
        state_.busy = false;
        state_.inBrowser = false;
        // The flags are lowered and the page refreshed before the result is taken, because
        // jobs::take() may throw and would leave the page stuck on the waiting text.
        refreshRows();
        const DriveFlows::Opened opened = jobs::take(done);
        if (!opened.signedIn) {
            // A sign-in can fail without an exception, and the reason is then asked from the
            // drive. With an empty reason there is nothing to tell, and the page just goes back to
            // signed out.
            const QString why = drive_->lastSignInFailure();
            if (!why.isEmpty())
                record(std::make_exception_ptr(std::runtime_error(why.toStdString())),
                       QStringLiteral("GoogleDriveScreen _login error"), driveTexts().signInFailed());
            return;
        }
        app::showSnackBar(*this, driveTexts().signedIn(), app::SnackType::success);
        showOpened(opened);
    });
}

// Signed in, the folder found and read; a folder that failed is told, and the page stays signed in.
void GoogleDriveScreen::showOpened(const DriveFlows::Opened& opened) {
    state_.signedIn = opened.signedIn;
    if (!opened.signedIn) return;
    // The folder is stored before the failures are looked at, so a folder that was found but could
    // not be read can still be refreshed. With neither a folder nor a failure the list is left as
    // it is.
    state_.folderId = opened.folderId;
    if (opened.folderFailure)
        record(opened.folderFailure, QStringLiteral("GoogleDriveScreen _restoreOrFindFolderId error"),
               driveTexts().driveFolderMissing());
    if (opened.listFailure)
        record(opened.listFailure, kFetchRoute, driveTexts().driveFolderNotRead());
    else if (opened.folderId)
        showEntries(opened.entries);
    refreshRows();
}

void GoogleDriveScreen::logout() {
    auto* alert = new widgets::CustomAlert(
        {.question = driveTexts().signOutQuestion(),
         .onYes = [this](widgets::CustomAlert& shown) {
             // The page is cleared when the drive's logout comes back, not at the press. The
             // question may have been closed and deleted by then, so it is held in a QPointer,
             // which turns null in that case.
             jobs::thenCallback(drive_->logout(), this, [this, alert = QPointer<widgets::CustomAlert>(&shown)](const QFuture<void>&) {
                 state_.signOut();
                 model_->setEntries({});
                 refreshRows();
                 if (alert) alert->closeWith(true);
                 app::showSnackBar(*this, driveTexts().signedOut(), app::SnackType::success);
             });
         }});
    alert->open(this);
}

// ---- the folder ----

QFuture<void> GoogleDriveScreen::fetchFolder() {
    // A folder that was never found (the drive did not answer) is looked for again.
    if (!state_.folderId) return checkLoginStatus();
    // Uses its own flag and not busy, so the listing text shows beside the refresh button. The
    // folder id is known to be set here, as the check above has sent the other case to the
    // sign-in.
    state_.listing = true;
    refreshRows();
    return jobs::thenCallback(flows_->refresh(*state_.folderId), this, [this](const QFuture<QList<DriveEntry>>& done) {
        state_.listing = false;
        try {
            showEntries(jobs::take(done));
        } catch (...) {
            // The failure ends here and the last list read stays on show. Callers waiting on the
            // returned future go on as after a success, so downloadSection() looks at the entries
            // themselves.
            record(std::current_exception(), kFetchRoute, driveTexts().driveFolderNotRead());
        }
        refreshRows();
    });
}

// ---- upload ----

QFuture<void> GoogleDriveScreen::uploadFile(bool quickBackup) {
    // Two steps in a row: a backup file is made in the local folder, then sent. Nothing is done
    // when canUpload() says no.
    if (!state_.canUpload()) return services::readyFuture();
    // The last upload's "done" would stand beside the new backup being made.
    state_.uploadDone = false;
    state_.uploadProgress = 0;
    refreshRows();
    const app::BackupTools tools(
        {.appendDateTime = state_.dateSuffix, .backupFileName = state_.backupName, .quickBackup = quickBackup});
    QFuture<std::optional<QString>> made =
        setup_.backups->createBackup(tools, this, services::BackupBoxes::of(setup_.data.boxes()), backupDirectory_);
    // The callback returns the upload's own future, so the future the tile receives ends after the
    // upload and not already after the backup file.
    return jobs::thenCallback(made, this, [this](const QFuture<std::optional<QString>>& done) -> QFuture<void> {
        const std::optional<QString> path = jobs::take(done);
        if (!path) return services::readyFuture();  // the backup has told the user why
        state_.lastBackupPath = path;
        // Takes what follows the last slash: "D:/shop/monday.zip" gives "monday.zip", and a path
        // without a slash is taken whole.
        state_.uploadName = path->section(QLatin1Char('/'), -1);
        state_.busy = true;
        state_.uploadDone = false;
        state_.uploadProgress = 0;
        refreshRows();
        const auto progress = [this](double fraction) {
            // The first report may be 0, which refreshRows() reads as no upload at all. Raised to
            // 0.001 it shows the bar, at 1 of 1000, together with the cancel button.
            state_.uploadProgress = std::max(fraction, 0.001);
            refreshRows();
        };
        return jobs::thenCallback(flows_->upload(*path, state_.folderId, progress), this,
                                  [this](const QFuture<DriveFlows::Uploaded>& sent) { showUploaded(sent); });
    });
}

void GoogleDriveScreen::showUploaded(const QFuture<DriveFlows::Uploaded>& sent) {
    state_.busy = false;
    try {
        const DriveFlows::Uploaded uploaded = jobs::take(sent);
        // The upload was given an optional folder and answers with the one to use from now on, so
        // a page that had none can list and download afterwards.
        state_.folderId = uploaded.folderId;
        state_.uploadDone = true;
        app::showSnackBar(*this, driveTexts().uploadDone(), app::SnackType::success);
        // The new backup has arrived by this point, so trouble with clearing old ones, like a
        // failed listing below, is told on its own and does not turn the upload into a failure.
        if (!uploaded.upload.pruneFailure.isEmpty())
            app::ErrorHandler::errorManger(
                this, std::make_exception_ptr(std::runtime_error(uploaded.upload.pruneFailure.toStdString())),
                {.route = kUploadRoute, .title = driveTexts().oldBackupsKept()});
        if (uploaded.listFailure)
            record(uploaded.listFailure, kFetchRoute, driveTexts().driveFolderNotRead());
        else
            showEntries(uploaded.entries);
    } catch (...) {
        state_.uploadProgress = 0;  // a failed upload may be tried again at once
        record(std::current_exception(), kUploadRoute, driveTexts().uploadFailed());
    }
    refreshRows();
}

// ---- download and restore ----

QFuture<std::optional<QString>> GoogleDriveScreen::downloadFile(const QString& fileId, const std::optional<QString>& name) {
    // Without a local folder there is nowhere to write. The caller gets an empty path, the same
    // answer as after a failed download, and so needs a single test for both.
    if (!backupDirectory_) {
        app::showSnackBar(*this, driveTexts().noDriveBackupFolder(), app::SnackType::warning);
        return services::readyFuture(std::optional<QString>());
    }
    state_.downloading = true;
    state_.downloadDone = false;
    state_.downloadProgress = 0;
    refreshRows();
    const auto progress = [this](double fraction) {
        state_.downloadProgress = fraction;
        refreshRows();
    };
    return jobs::thenCallback(flows_->download(fileId, name, *backupDirectory_, progress), this,
                              [this](const QFuture<QString>& done) -> std::optional<QString> {
                                  // Lowered before the result is taken, because success and
                                  // failure both have to end the running bar.
                                  state_.downloading = false;
                                  try {
                                      const QString written = jobs::take(done);
                                      state_.downloadDone = true;
                                      refreshRows();
                                      app::showSnackBar(*this, driveTexts().downloadDone(), app::SnackType::success);
                                      return written;
                                  } catch (...) {
                                      // Refreshes by itself, since record() does so just for a
                                      // timeout; after another error the bar would stay on show.
                                      refreshRows();
                                      record(std::current_exception(), kDownloadRoute, driveTexts().downloadFailed());
                                      return std::nullopt;
                                  }
                              });
}

// The entry is a reference into a list that a later refresh may replace, so it is read before the
// wait and not captured by the callback. canDownload() is asked here as well as for the button,
// because the download tile comes this way too.
QFuture<void> GoogleDriveScreen::importFile(const DriveEntry& entry) {
    if (!entry.id || !state_.canDownload()) return services::readyFuture();
    return jobs::thenCallback(downloadFile(*entry.id, entry.name), this,
                              [this](const QFuture<std::optional<QString>>& done) {
                                  if (const std::optional<QString> path = jobs::take(done)) askToRestore(*path);
                              });
}

// A restore starts on a yes and not by itself after the download. After a no the downloaded file
// simply stays in the folder. The handler copies the path, as the question outlives this call.
void GoogleDriveScreen::askToRestore(const QString& path) {
    auto* alert = new widgets::CustomAlert(
        {.question = driveTexts().restoreQuestion(),
         .description = path,
         .onYes = [this, path](widgets::CustomAlert& shown) {
             shown.closeWith(true);
             app::BackupTools::readZipFile(this, services::BackupBoxes::of(setup_.data.boxes()), path, setup_.wares);
         }});
    alert->open(this);
}

QFuture<void> GoogleDriveScreen::downloadSection() {
    if (!state_.folderId) return services::readyFuture();
    // The list on show is used if it has entries; an empty one is read once more before giving up.
    // The folder is known here, so fetchFolder() goes straight to the listing and not back to the
    // sign-in.
    QFuture<void> listed = state_.entries.isEmpty() ? fetchFolder() : services::readyFuture();
    return jobs::thenCallback(listed, this, [this](const QFuture<void>&) {
        // The emptiness test has to come first, because first() must not be called on an empty
        // QList. It also covers a listing that failed, which has been told already and left the
        // entries empty.
        if (state_.entries.isEmpty() || !state_.entries.first().id) {
            app::showSnackBar(*this, driveTexts().noBackupToDownload(), app::SnackType::warning);
            return services::readyFuture();
        }
        // Takes the first entry in the order the drive flows delivered, whatever row is selected:
        // with a.zip before b.zip, a.zip is fetched.
        return importFile(state_.entries.first());
    });
}

// ---- share and delete ----

void GoogleDriveScreen::shareFile(const QString& fileId) {
    auto* alert = new widgets::CustomAlert(
        {.question = driveTexts().shareLinkQuestion(),
         .description = driveTexts().shareLinkWarning(),
         .onYes = [this, fileId](widgets::CustomAlert& shown) {
             // The question closes at once, as the outcome, be it a link, no link or an error, is
             // told by separate messages.
             shown.closeWith(true);
             jobs::thenCallback(drive_->getShareLink(fileId), this, [this](const QFuture<std::optional<QString>>& done) {
                 std::optional<QString> link;
                 try {
                     link = jobs::take(done);
                 } catch (...) {
                     record(std::current_exception(), QStringLiteral("GoogleDriveScreen _shareFile error"),
                            driveTexts().shareFailed());
                     return;
                 }
                 // No link is a regular answer and not an exception, so it gets a warning of its
                 // own and the clipboard keeps what it had.
                 if (!link) {
                     app::showSnackBar(*this, driveTexts().noShareLink(), app::SnackType::warning);
                     return;
                 }
                 QApplication::clipboard()->setText(QStringLiteral("Check out this file: ") + *link);
                 app::showSnackBar(*this, driveTexts().linkCopied(), app::SnackType::success);
             });
         }});
    alert->open(this);
}

void GoogleDriveScreen::deleteFile(const QString& fileId) {
    auto* alert = new widgets::CustomAlert(
        {.question = driveTexts().deleteFileQuestion(),
         .onYes = [this, fileId](widgets::CustomAlert& shown) {
             // The question stays up while the delete and the new listing run, and the user may
             // close it meanwhile; the QPointer then reads null and closeWith() is skipped.
             QPointer<widgets::CustomAlert> alert(&shown);
             jobs::thenCallback(drive_->deleteFile(fileId), this, [this, alert](const QFuture<void>& done) {
                 try {
                     // The future carries no value; it is taken so that a failed delete throws
                     // here.
                     jobs::take(done);
                 } catch (...) {
                     // The question stays open, so the delete may be tried again.
                     record(std::current_exception(), QStringLiteral("GoogleDriveScreen _deleteFile error"),
                            driveTexts().deleteFileFailed());
                     return services::readyFuture();
                 }
                 // The folder is read again before the question closes, so that the list behind it
                 // no longer offers the deleted entry. fetchFolder() deals with its own errors, so
                 // a failed listing does not keep the question open.
                 return jobs::thenCallback(fetchFolder(), this, [alert](const QFuture<void>&) {
                     if (alert) alert->closeWith(true);
                 });
             });
         }});
    alert->open(this);
}

}  // namespace backup
