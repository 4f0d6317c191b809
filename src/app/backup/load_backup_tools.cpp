#include "load_backup_tools.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "app/held_context.h"
#include "backup_texts.h"
#include "common/jobs/long_jobs.h"
#include "restore_run.h"
#include "services/backup/backup_kind.h"
#include "services/backup/backup_restore.h"
#include "common/jobs/run_then_callback.h"

namespace app {

namespace {

struct ReadResult {
    std::optional<model::DatabaseDorv> document;
    std::exception_ptr error;
    // The document whose wares went ahead to the page, when they did.
    std::shared_ptr<model::DatabaseDorv> waresAhead;
};

std::shared_ptr<const model::DatabaseDorv> failed(UiContext* context, const std::exception_ptr& error,
                                                  const std::optional<QString>& message = {}) {
    reportBackupFailure(context, error, backup_texts::readBackupTitle(), backup_texts::kReadBackupRoute, message);
    return std::make_shared<const model::DatabaseDorv>();
}

// The rest of a document, read after its wares, into the document the page already shows them from.
// Runs on the window's thread, between the page's turns. The wares' vector is moved twice and never
// copied, so the wares keep their addresses and the page's rows, which point at them, stay good.
std::shared_ptr<const model::DatabaseDorv> completed(std::shared_ptr<model::DatabaseDorv> waresAhead,
                                                     model::DatabaseDorv rest) {
    rest.wares = std::move(waresAhead->wares);
    *waresAhead = std::move(rest);
    return waresAhead;
}

}  // namespace

QFuture<std::shared_ptr<const model::DatabaseDorv>> LoadBackupTools::readBackupFile(
    UiContext* context, const QString& path, const ProgressListener& progress,
    const std::function<void(std::shared_ptr<const model::DatabaseDorv>)>& waresFirst) {
    if (services::backupKindOf(path) == services::BackupKind::unknown)
        return QtFuture::makeReadyFuture(failed(context, nullptr, backup_texts::unknownFormat()));
    const HeldContext held(context);
    auto work = jobs::run([path, relay = ProgressRelay(progress, held.page()), page = held.page(), waresFirst]() mutable {
        auto result = std::make_shared<ReadResult>();
        services::WaresFirst ahead;
        if (waresFirst)
            ahead = [&](std::vector<model::Ware> wares) {
                result->waresAhead = std::make_shared<model::DatabaseDorv>();
                result->waresAhead->wares = std::move(wares);
                page.post([waresFirst, document = std::shared_ptr<const model::DatabaseDorv>(result->waresAhead)] {
                    waresFirst(document);
                });
            };
        try {
            QTemporaryDir folder;
            if (!folder.isValid()) throw std::runtime_error(folder.errorString().toStdString());
            result->document = services::prepareRestore(path, folder.path(), services::ExtractScope::document, {},
                                                        [&](qint64 read, qint64 size) { relay(read, size); }, ahead)
                                   .document;
        } catch (...) {
            result->error = std::current_exception();
        }
        return result;
    });
    return jobs::thenCallback(work, qApp, [held](const QFuture<std::shared_ptr<ReadResult>>& done) {
        const std::shared_ptr<ReadResult> result = done.result();
        UiContext* const context = held.get();
        if (result->error) return failed(context, result->error);
        if (!result->document) return failed(context, nullptr, backup_texts::noDocument());
        if (result->waresAhead) return completed(std::move(result->waresAhead), std::move(*result->document));
        return std::make_shared<const model::DatabaseDorv>(std::move(*result->document));
    });
}

QFuture<bool> LoadBackupTools::restoreSelectedItems(UiContext* context, const services::BackupBoxes& boxes,
                                                    model::DatabaseDorv document,
                                                    const std::optional<QString>& path, WareProvider& wares,
                                                    const ProgressListener& progress) {
    const bool pictures = path && services::backupKindOf(*path) == services::BackupKind::zip;
    return runRestore(context, boxes, pictures ? path : std::nullopt, services::ExtractScope::pictures, std::move(document),
                      {backup_texts::restoreSelectedTitle(), backup_texts::kRestoreSelectedRoute,
                       backup_texts::restored()},
                      wares, progress);
}

}  // namespace app
