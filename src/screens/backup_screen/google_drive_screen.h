#pragma once

#include <QFuture>
#include <memory>
#include <optional>

#include "page_kit/settings/settings_page.h"
#include "backup_routes.h"
#include "services/drive/drive_flows.h"
#include "services/drive/drive_screen_state.h"
#include "services/drive/google_drive_service.h"

class QLabel;
class QListView;
class QProgressBar;
class QStackedWidget;

namespace widgets {
class ActionButton;
class CheckButton;
class CustomTextField;
class TextController;
}  // namespace widgets

namespace backup {

class DriveEntryModel;

// The shop's backups in one folder of the cloud drive: sign-in, a fresh
// backup uploaded (the oldest pruned once it is safe there), the folder's
// list, a download restored once the user agrees, a share link and deletes.
// It signs in with the stored tokens when it opens.
class GoogleDriveScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    GoogleDriveScreen(const BackupSetup& setup, std::optional<QString> backupDirectory, QWidget* parent = nullptr);
    ~GoogleDriveScreen() override;

    const DriveScreenState& state() const { return state_; }
    GoogleDriveService& drive() { return *drive_; }
    DriveEntryModel& entryModel() const { return *model_; }
    QListView* entryList() const { return list_; }
    // The chosen entry's actions.
    QWidget* entryActions() const { return entryActions_; }

    QFuture<void> checkLoginStatus();
    QFuture<void> login();
    void logout();
    QFuture<void> uploadFile(bool quickBackup = false);
    QFuture<void> downloadSection();
    // Downloads the entry; its restore follows once the user agrees.
    QFuture<void> importFile(const DriveEntry& entry);
    void shareFile(const QString& fileId);
    void deleteFile(const QString& fileId);
    QFuture<void> fetchFolder();

protected:
    QString title() const override;
    void buildRows(QVBoxLayout* column) override;
    int columnWidth() const override { return 600; }
    QList<QWidget*> appBarActions() override;
    // A moving line while the drive is asked.
    QWidget* header() override;
    // The chosen entry's actions: the list is taller than many windows, and
    // a bar below it would be out of sight.
    QWidget* footer() override;
    void refreshRows() override;
    // The page is made anew in the new language; the drive's state stays.
    void retranslate() override;

private:
    QWidget* buildNotice(QWidget* parent);
    QWidget* buildSignedIn(QWidget* parent);
    QWidget* buildName(QWidget* parent);
    QWidget* buildUpload(QWidget* parent);
    QWidget* buildDownload(QWidget* parent);
    QWidget* buildContents(QWidget* parent);
    widgets::ActionButton* cancelButton(QWidget* parent);
    void showOpened(const DriveFlows::Opened& opened);
    void showUploaded(const QFuture<DriveFlows::Uploaded>& sent);
    void showEntries(const QList<DriveEntry>& entries);
    QFuture<std::optional<QString>> downloadFile(const QString& fileId, const std::optional<QString>& name);
    void askToRestore(const QString& path);
    void record(const std::exception_ptr& error, const QString& route, const QString& title);
    const DriveEntry* chosenEntry() const;

    BackupSetup setup_;
    std::optional<QString> backupDirectory_;
    DriveScreenState state_;
    GoogleDriveService* drive_;
    std::unique_ptr<DriveFlows> flows_;
    DriveEntryModel* model_;

    widgets::ActionButton* signIn_ = nullptr;
    widgets::ActionButton* signOut_ = nullptr;
    QProgressBar* busyLine_ = nullptr;
    QWidget* notice_ = nullptr;
    QLabel* noticeText_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* waitText_ = nullptr;
    widgets::TextController* name_ = nullptr;
    QProgressBar* uploadBar_ = nullptr;
    QLabel* uploadText_ = nullptr;
    QLabel* folderText_ = nullptr;
    QLabel* downloadText_ = nullptr;
    QProgressBar* downloadBar_ = nullptr;
    widgets::ActionButton* cancelUpload_ = nullptr;
    widgets::ActionButton* cancelDownload_ = nullptr;
    QLabel* connected_ = nullptr;
    widgets::ActionButton* refresh_ = nullptr;
    QLabel* listingText_ = nullptr;
    QListView* list_ = nullptr;
    QLabel* empty_ = nullptr;
    QWidget* entryActions_ = nullptr;
    QLabel* chosenName_ = nullptr;
    widgets::ActionButton* import_ = nullptr;
};

}  // namespace backup
