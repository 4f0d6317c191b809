#pragma once

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "backup_progress.h"
#include "model/database_dorv.h"
#include "services/backup/backup_boxes.h"

namespace app {

class UiContext;
class WareProvider;

// Reads a backup file for the user to choose from, and restores what the
// user chose.
class LoadBackupTools {
public:
    // The document of a backup file of any kind, read and checked on a
    // worker; nothing is put and no picture unpacked. After a failure, which
    // it reports, a new empty document. The context's page may go first: a
    // failure then reaches the error recorder alone. Shared, never null: a
    // large shop's document is never copied on its way to the page.
    //
    // `waresFirst`, on the user interface thread while its page lives, hears
    // a document holding the wares alone, read and checked while the other
    // lists are still read. The future then gives that same document, its
    // other lists filled in, when the whole document was read and checked;
    // after a failure, a new empty one, as above.
    static QFuture<std::shared_ptr<const model::DatabaseDorv>> readBackupFile(
        UiContext* context, const QString& path, const ProgressListener& progress = {},
        const std::function<void(std::shared_ptr<const model::DatabaseDorv>)>& waresFirst = {});

    // Puts the document's records by id (all or nothing), brings in the
    // pictures of the ZIP backup at `path` when there is one, rebases the
    // picture paths and reloads the ware groups. Reports its own outcome;
    // yields whether the restore was done.
    static QFuture<bool> restoreSelectedItems(UiContext* context, const services::BackupBoxes& boxes,
                                              model::DatabaseDorv document,
                                              const std::optional<QString>& path, WareProvider& wares,
                                              const ProgressListener& progress = {});
};

}  // namespace app
