#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/backup/backup_tools.h"
#include "model/iso_date.h"
#include "model/ware.h"
#include "screens/ware_screen/services/ware_tools.h"

namespace services {
class ShopSettings;
}

namespace backup {

// What the backup page holds between taps, free of widgets: the file name's
// stem and date switch, the export filter and column mask over the wares
// taken when the page opened, and the backup folder.
class BackupScreenState {
public:
    using ExportList = std::vector<std::shared_ptr<const model::Ware>>;
    using DefaultFolder = std::function<std::optional<QString>()>;

    static inline const QString kDefaultStem = QStringLiteral("tarvo");

    explicit BackupScreenState(ware::WareList wares);

    // The stem field's text; an empty field names the file "tarvo".
    void setStemText(const QString& text);
    const QString& stem() const { return stem_; }
    void setAppendDate(bool on) { appendDate_ = on; }
    bool appendDate() const { return appendDate_; }

    // Each change recomputes the export list. `allGroupsValue` is the first
    // entry of the group list in the language shown.
    void setFilterOn(bool on);
    void setGroup(const QString& group, const QString& allGroupsValue);
    void setCreatedAfter(const model::DateTime& date);
    void setModifiedAfter(const model::DateTime& date);
    void setMaskFlag(bool ware::WareBool::*flag, bool value);

    bool filterOn() const { return filterOn_; }
    const QString& group() const { return group_; }
    const std::optional<model::DateTime>& createdAfter() const { return createdAfter_; }
    const std::optional<model::DateTime>& modifiedAfter() const { return modifiedAfter_; }
    const ware::WareBool& mask() const { return mask_; }

    // What a backup takes for the ware box: none until a filter control was
    // touched (the box as it is at the backup); the wares taken at opening
    // while the filter is off; blanked copies of the passing ones while on.
    const std::optional<ExportList>& exportList() const { return exportList_; }
    // The options of a backup pressed now.
    app::BackupOptions backupOptions(bool quickBackup) const;

    // The shop record's folder, or the default one while it names none; none
    // while there is no shop record.
    void loadFolder(const services::ShopSettings& shop, const DefaultFolder& defaultFolder);
    // A chosen folder; a cancelled choice (none) keeps the folder.
    void chooseFolder(const std::optional<QString>& folder);
    const std::optional<QString>& folder() const { return folder_; }
    // Writes the folder (also none, also the default) into the shop record,
    // made when missing. Throws what the shop box throws.
    void storeFolder(services::ShopSettings& shop) const;

private:
    void updateExportList();

    ware::WareList wares_;
    QString stem_ = kDefaultStem;
    bool appendDate_ = true;
    bool filterOn_ = false;
    QString group_ = ware::kEveryGroup;
    QString allGroupsValue_ = ware::kEveryGroup;
    std::optional<model::DateTime> createdAfter_;
    std::optional<model::DateTime> modifiedAfter_;
    ware::WareBool mask_;
    std::optional<ExportList> exportList_;
    std::optional<QString> folder_;
};

}  // namespace backup
