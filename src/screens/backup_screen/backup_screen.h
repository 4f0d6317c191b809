#pragma once

#include <QFuture>
#include <memory>

#include "app/backup/backup_progress.h"
#include "page_kit/settings/settings_page.h"
#include "backup_routes.h"
#include "services/backup_screen_state.h"

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace widgets {
class CheckButton;
class CustomTextField;
class DropListModel;
class TextController;
class TitleButton;
}  // namespace widgets

namespace backup {

class FilterCard;
class VorandexApi;

// The page of every backup road: full and data-only backup files under a
// chosen stem and folder with an optional filter and column mask for the
// wares, the selective restore, the ware list export and import and the
// cloud drive. The folder is stored in the shop record when the page goes.
class BackupScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    // The ware list tools are the application's one object.
    BackupScreen(const BackupSetup& setup, std::shared_ptr<VorandexApi> wareList, QWidget* parent = nullptr);
    ~BackupScreen() override;

    const BackupScreenState& state() const { return state_; }
    // A backup file pressed now: data only, or with the pictures too.
    QFuture<void> backup(bool quickBackup);
    void chooseFolder();
    // The ware list file: written into the backup folder, or read from a picked file.
    QFuture<void> exportWares();
    QFuture<void> importWares();

    widgets::CustomTextField* stemField() const { return stemField_; }
    FilterCard* filterCard() const { return filter_; }
    widgets::DropListModel* groupList() const { return group_; }
    QLabel* folderLabel() const { return folderLabel_; }
    bool storesOnLeave() const override { return true; }

protected:
    QString title() const override;
    void buildRows(QVBoxLayout* column) override;
    QList<QWidget*> appBarActions() override { return {}; }
    void refreshRows() override;
    void readValues() override;
    bool writeValues() override;

private:
    QWidget* buildName(QWidget* parent);
    QWidget* buildFilter(QWidget* parent);
    QWidget* buildTiles(QWidget* parent);
    QWidget* buildFolder(QWidget* parent, QVBoxLayout* column);
    QWidget* buildWareList(QWidget* parent);
    QWidget* buildCloud(QWidget* parent);
    QWidget* box(QWidget* parent);
    void chooseDate(bool created);
    void refreshFilter();
    void showFolder();
    // Shows `bar` from nothing until `work` ends, then hides it; the
    // listener moves it meanwhile.
    QFuture<void> showProgressOf(QProgressBar* bar, QFuture<void> work);
    app::ProgressListener progressOn(QProgressBar* bar);

    BackupSetup setup_;
    std::shared_ptr<VorandexApi> wareList_;
    BackupScreenState state_;
    widgets::TextController* stem_;
    widgets::CustomTextField* stemField_ = nullptr;
    FilterCard* filter_ = nullptr;
    widgets::DropListModel* group_ = nullptr;
    widgets::TitleButton* createdAfter_ = nullptr;
    widgets::TitleButton* modifiedAfter_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QProgressBar* backupProgress_ = nullptr;
    QProgressBar* wareListProgress_ = nullptr;
};

}  // namespace backup
