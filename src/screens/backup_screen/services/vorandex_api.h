#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QString>
#include <optional>
#include <vector>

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
// reports its own outcome; the context's page may go first.
class VorandexApi {
public:
    static QString saved() { return app::AppLocalizations::current().vorandexSaved(); }
    static QString loaded() { return app::AppLocalizations::current().vorandexLoaded(); }
    static inline const QString kCreateBackupError = QStringLiteral("BackupTools - createBackup error");
    static inline const QString kCreateZipError = QStringLiteral("VorandexApi - createZipFile error");
    static inline const QString kReadZipError = QStringLiteral("VorandexApi - readZipFile error");
    static inline const QString kRestoreJsonError = QStringLiteral("VorandexApi - restoreJsonData error");

    // "<directory>/vorandex-export/vorandex<yyyyMMdd-kkmmss>.vxbrm".
    static QString exportPath(const QString& directory, const QDateTime& startedAt);

    // Writes every ware of the box, in box order, and the ware picture folder
    // into a new ware list file, whole or not at all, on a worker. Yields the
    // file's path; none, after a message, without a folder, while another
    // export runs, or after a failure.
    static QFuture<std::optional<QString>> createBackup(app::UiContext* context, const services::ShopData& data,
                                                        const std::optional<QString>& directory,
                                                        const QDateTime& startedAt = QDateTime::currentDateTime());

    // Imports the ware list file at `path` (none: the user cancelled). Its
    // members are unpacked into a temporary folder (only "images/<name>" and
    // "data-file.brm", each within its size); a file holding anything else
    // is refused whole. Every ware is read before the first put and the wares
    // are put all or nothing, by id; then the pictures are in the ware picture
    // folder. Whatever was chosen, the picture paths are then rebased. Yields
    // whether wares were put.
    static QFuture<bool> readZipFile(app::UiContext* context, const std::optional<QString>& path,
                                     const services::ShopData& data, app::WareProvider& wares);

    // The wares of a ware list document (a JSON array of texts, each a
    // ware's JSON); throws, yielding none, unless every element is one.
    static std::vector<model::Ware> parseWareList(const QByteArray& document);
};

}  // namespace backup
