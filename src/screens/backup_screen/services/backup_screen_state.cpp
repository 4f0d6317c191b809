/*
 * Keeps the backup page's choices and derives from them the list of wares to export. Each filter
 * setter stores its value and then runs updateExportList, so the list follows the settings at
 * once. The wares given at construction stay unchanged and are the source of every recomputation,
 * so loosening the filter brings wares back. The folder is separate: loaded from the shop record,
 * replaced by a choice, and written back only by storeFolder.
 */
#include "backup_screen_state.h"

#include "services/shop_settings.h"

namespace backup {

BackupScreenState::BackupScreenState(ware::WareList wares) : wares_(std::move(wares)) {}

void BackupScreenState::setStemText(const QString& text) { stem_ = text.isEmpty() ? kDefaultStem : text; }

void BackupScreenState::setFilterOn(bool on) {
    filterOn_ = on;
    updateExportList();
}

void BackupScreenState::setGroup(const QString& group, const QString& allGroupsValue) {
    group_ = group;
    allGroupsValue_ = allGroupsValue;
    updateExportList();
}

void BackupScreenState::setCreatedAfter(const model::DateTime& date) {
    createdAfter_ = date;
    updateExportList();
}

void BackupScreenState::setModifiedAfter(const model::DateTime& date) {
    modifiedAfter_ = date;
    updateExportList();
}

void BackupScreenState::setMaskFlag(bool ware::WareBool::*flag, bool value) {
    mask_.*flag = value;
    updateExportList();
}

// The list is set even with the filter off, so after the first setter call it is no longer none.
// The passing wares are gathered in a local list first, and the old one stays until the new one is
// complete.
void BackupScreenState::updateExportList() {
    if (!filterOn_) {
        exportList_ = wares_;
        return;
    }
    ExportList copies;
    for (auto& ware : ware::WareTools::filterForExport(wares_, group_, allGroupsValue_, createdAfter_, mask_,
                                                       modifiedAfter_))
        copies.push_back(std::make_shared<const model::Ware>(std::move(ware)));
    exportList_ = std::move(copies);
}

app::BackupOptions BackupScreenState::backupOptions(bool quickBackup) const {
    return {.appendDateTime = appendDate_, .backupFileName = stem_, .quickBackup = quickBackup};
}

void BackupScreenState::loadFolder(const services::ShopSettings& shop, const DefaultFolder& defaultFolder) {
    const auto stored = shop.stored();
    // Without a shop record the folder is left as it was, and the default is not asked for.
    if (!stored) return;
    folder_ = stored->backupDirectory ? std::optional(QString::fromStdString(*stored->backupDirectory))
                                      : defaultFolder();
}

void BackupScreenState::chooseFolder(const std::optional<QString>& folder) {
    if (folder) folder_ = folder;
}

void BackupScreenState::storeFolder(services::ShopSettings& shop) const {
    shop.update([this](model::Shop& record) {
        record.backupDirectory = folder_ ? std::optional(folder_->toStdString()) : std::nullopt;
    });
}

}  // namespace backup
