#pragma once

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <memory>
#include <optional>

#include "app/backup/backup_progress.h"
#include "app/l10n/app_localizations.h"
#include "model/ware.h"

namespace app {
class UiContext;
class WareProvider;
}  // namespace app
namespace services {
class ShopData;
}

namespace backup {

// The ware list file (".vxbrm"): every ware of the ware box with the ware
// pictures, in a ZIP file of its own kind, and its import back into the ware
// box. Wares alone: no other record is read or changed. Each operation
// reports its own outcome; the context's page may go first. One object
// serves the application, so that one export runs at a time; the shop data
// and the ware groups must outlive it and every future it gives.
class VorandexApi {
public:
    static QString saved() { return app::AppLocalizations::current().vorandexSaved(); }
    static QString loaded() { return app::AppLocalizations::current().vorandexLoaded(); }
    static inline const QString kCreateBackupError = QStringLiteral("BackupTools - createBackup error");
    static inline const QString kCreateZipError = QStringLiteral("VorandexApi - createZipFile error");
    static inline const QString kReadZipError = QStringLiteral("VorandexApi - readZipFile error");
    static inline const QString kRestoreJsonError = QStringLiteral("VorandexApi - restoreJsonData error");

    VorandexApi(const services::ShopData& data, app::WareProvider& wares);

    // "<directory>/vorandex-export/vorandex<yyyyMMdd-kkmmss>.vxbrm".
    static QString exportPath(const QString& directory, const QDateTime& startedAt);

    // Writes every ware of the box, in box order, and the ware picture folder
    // into a new ware list file, whole or not at all, on a worker. A ware
    // that a backup could not carry fails the export. `progress` hears how
    // far the writing has come. Yields the file's path; none, after a
    // message, without a folder, while another export runs, or after a
    // failure.
    QFuture<std::optional<QString>> createBackup(app::UiContext* context, const std::optional<QString>& directory,
                                                 const QDateTime& startedAt = QDateTime::currentDateTime(),
                                                 const app::ProgressListener& progress = {});

    // Imports the ware list file at `path` (none: the user cancelled). Its
    // members are unpacked into a temporary folder (only "images/<name>" and
    // "data-file.brm", each within its size); a file holding anything else
    // is refused whole, and so is a document holding a ware that a backup
    // could not carry (model::readWareList). Every ware is read before the
    // first put and the wares are put all or nothing, by id; then the
    // pictures are in the ware picture folder, and the stored picture paths
    // are rebased. A file refused, or whose put failed, changes nothing
    // stored. The file is read and the wares made ready on a worker; the
    // window's thread only puts them, in one batch.
    // `progress` hears how far it has come. Yields whether wares were put.
    QFuture<bool> readZipFile(app::UiContext* context, const std::optional<QString>& path,
                              const app::ProgressListener& progress = {});

private:
    const services::ShopData& data_;
    app::WareProvider& wares_;
    // Exports are started on the user interface thread alone; shared with
    // the export's last step, which clears it.
    std::shared_ptr<bool> exporting_ = std::make_shared<bool>(false);
};

}  // namespace backup
