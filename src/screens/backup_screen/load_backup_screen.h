#pragma once

#include <QFuture>
#include <memory>
#include <optional>

#include "page_kit/settings/settings_page.h"
#include "backup_routes.h"
#include "app/backup/load_backup_tools.h"
#include "services/restore_selection.h"

class QLabel;
class QListView;
class QProgressBar;
class QTabBar;

namespace widgets {
class CheckButton;
class CustomFloatActionButton;
class DynamicButton;
}  // namespace widgets

namespace backup {

class FilterCard;
class RestorePreviewModel;
class StoredIndexes;

// The selective restore: one backup file read off the window's thread, its
// records in five tabs (wares, customers, bills, book accounts, other
// expenses) marked new or already stored, chosen by hand or by comparing
// them with the stored records, and restored after a confirmation that
// counts them, with the file's notes, which are always restored whole.
// Then the application starts again from the splash.
class LoadBackupScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    LoadBackupScreen(const BackupSetup& setup, std::optional<QString> filePath, QWidget* parent = nullptr);
    ~LoadBackupScreen() override;

    // Lets the user choose a file, then reads it.
    QFuture<void> pickFile();
    // Reads the file at the file path; ends once its records are shown.
    QFuture<void> loadBackupItems();

    void setFilterOn(bool on);
    void setNewOnly(bool on);
    void setNewer(bool on);
    // Every record of the current tab chosen, or none.
    void toggleSelectAll(bool value);
    void toggleRow(int row);
    // Asks before restoring, with the counts; warns instead when there is
    // no file or nothing chosen.
    void loadBackup();
    // Restores the chosen records, then opens the splash, whatever the
    // restore reported: it has shown its outcome itself.
    QFuture<void> restoreChosen();

    const std::optional<QString>& filePath() const { return filePath_; }
    // The wares are shown while the file's other records are still read.
    bool readingRest() const { return readingRest_; }
    const RestoreSelection& selection() const { return selection_; }
    RestoreKind currentKind() const { return kind_; }
    RestorePreviewModel* previewModel() const { return model_; }
    QListView* previewList() const { return list_; }
    QTabBar* tabs() const { return tabs_; }
    FilterCard* filterCard() const { return filter_; }
    widgets::CheckButton* selectAllButton() const { return selectAll_; }
    QLabel* fileLabel() const { return fileName_; }
    QLabel* fileStatus() const { return fileStatus_; }
    QWidget* previewCard() const { return preview_; }
    // Back to the page below; opened at launch, on to the splash. Not while restoring.
    void leave() override;

protected:
    QString title() const override;
    int columnWidth() const override { return 600; }
    void buildRows(QVBoxLayout* column) override;
    // The tabs of the five kinds.
    QWidget* header() override;
    QWidget* floatingButton() override;
    void refreshRows() override;

private:
    QWidget* buildFileCard(QWidget* parent);
    QWidget* buildFilterCard(QWidget* parent);
    QWidget* buildPreview(QWidget* parent);
    // The rows of a file read whole.
    void showRows(std::shared_ptr<app::BackupRows> read);
    // The wares' rows of a file whose other lists are still read.
    void showWares(std::vector<services::RecordRow> wares);
    // The rows of the rest of the file whose wares are shown.
    void showRest(std::shared_ptr<app::BackupRows> read);
    // A file's rows are shown, or its wares' while the rest is read.
    bool hasRows() const { return read_ || readingRest_; }
    // Says so on the file card when the whole document holds nothing to restore.
    void tellWhenNothingToRestore();
    // The current tab's kind is not read yet.
    bool kindBeingRead() const;
    // The stored index of every kind from `next` on, one a turn once the
    // first rows are painted, so that no tab's first visit waits for its
    // box to be indexed.
    void prepareStoredIndexes(std::size_t next);
    // One kind's stored index, in a later turn.
    void prepareStoredIndex(RestoreKind kind);
    void buildStoredIndex(RestoreKind kind);
    // A fresh choice over the rows (everything chosen), keeping the filter's settings.
    void resetSelection(RestoreRows rows);
    // Rebuilds the current tab's choice from the filter and shows its rows.
    void applyFilter();
    void refreshHeader();
    void refreshFileCard();
    void showProgress(int permille);
    // What the file card says of the file, kept across a build in a new language.
    void setFileStatus(const QString& status);

    BackupSetup setup_;
    std::optional<QString> filePath_;
    // The file read whole: where its records lie and how it stood, for the
    // restore to read the chosen ones again; its rows are in the selection.
    std::shared_ptr<app::BackupRows> read_;
    RestoreSelection selection_;
    std::unique_ptr<StoredIndexes> storedIndexes_;
    RestoreKind kind_ = RestoreKind::wares;
    bool restoring_ = false;
    std::uint64_t reads_ = 0;   // reads started, the last one the only one heard
    bool readEnded_ = false;    // the last read has given its rows
    bool readingRest_ = false;  // the wares' rows are shown, the rest is read
    QString fileStatusText_;

    RestorePreviewModel* model_;
    QTabBar* tabs_ = nullptr;
    QLabel* fileName_ = nullptr;
    QLabel* fileStatus_ = nullptr;
    QProgressBar* progress_ = nullptr;
    widgets::DynamicButton* pick_ = nullptr;
    FilterCard* filter_ = nullptr;
    widgets::CheckButton* newOnly_ = nullptr;
    widgets::CheckButton* newer_ = nullptr;
    QWidget* preview_ = nullptr;
    QLabel* previewTitle_ = nullptr;
    QLabel* previewCount_ = nullptr;
    widgets::CheckButton* selectAll_ = nullptr;
    QListView* list_ = nullptr;
    widgets::CustomFloatActionButton* load_ = nullptr;
};

}  // namespace backup
