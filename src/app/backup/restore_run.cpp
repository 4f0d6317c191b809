#include "restore_run.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/held_context.h"
#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "app/ui_context.h"
#include "backup_texts.h"
#include "common/jobs/long_jobs.h"
#include "common/jobs/release.h"
#include "model/ware.h"
#include "services/backup/backup_error.h"
#include "services/backup/backup_restore.h"
#include "services/backup/backup_restorer.h"
#include "services/record_box.h"
#include "common/jobs/run_then_callback.h"

namespace app {

namespace {

// The worker's share of the progress: reading the document up to
// kReadPermille, then making its batches up to kPreparedPermille; the
// puts on the user interface thread take the rest.
constexpr long long kReadPermille = 850;
constexpr long long kPreparedPermille = 950;

// A restore made ready on a worker: the records in their batches with their
// picture paths rebased, the pictures in place. Only the puts are left.
struct Prepared {
    std::optional<services::DocumentBatches> batches;  // none: no document
    // The picture folders as the batches were rebased against, for the stored records.
    std::optional<services::PicturesInFolders> pictureIndex;
    services::ExtractedBackup files;
    std::exception_ptr error;
};

// Reads, checks and batches on a worker: the window's thread is left only
// the store's writes.
std::shared_ptr<Prepared> prepare(const std::optional<QString>& path, const QString& folder,
                                  services::ExtractScope scope, const ReadDocument& read,
                                  const services::BackupBoxes& boxes, const services::PictureFolders& pictures,
                                  ProgressRelay& relay) {
    auto prepared = std::make_shared<Prepared>();
    try {
        std::optional<model::DatabaseDorv> document;
        if (path) {
            const auto progress = [&](qint64 done, qint64 size) { relay(done * kReadPermille, size * 1000); };
            auto unpacked = services::prepareRestore(*path, folder, scope, [&](const QString& documentPath) {
                return read ? read(documentPath, progress) : services::readBackupDocumentFile(documentPath, {}, progress);
            });
            prepared->files = std::move(unpacked.files);
            document = std::move(unpacked.document);
        }
        if (document) {
            // Pictures are copied once the document has passed its checks.
            services::bringInPictures(prepared->files, pictures.wares, pictures.customers);
            prepared->pictureIndex.emplace(pictures.wares, pictures.customers);
            services::rebaseDocumentPictures(*document, *prepared->pictureIndex);
            prepared->batches.emplace(std::move(*document), boxes);
        }
        relay(kPreparedPermille, 1000);
    } catch (...) {
        prepared->error = std::current_exception();
    }
    return prepared;
}

// Lists what a backup held that was not taken, so the user hears of it and the error log keeps the names.
void reportSkipped(UiContext* context, const std::vector<services::SkippedEntry>& skipped) {
    if (skipped.empty()) return;
    QStringList lines;
    for (const auto& entry : skipped) lines << entry.name + QStringLiteral(": ") + entry.reason;
    ErrorHandler::errorManger(context, nullptr,
                              {.errorText = lines.join(u'\n'), .showSnackbar = false,
                               .title = backup_texts::skippedMembers()});
    if (context) showSnackBar(*context, backup_texts::skippedMembers(), SnackType::warning);
}

// The records are in their boxes, but a step after the puts failed: the
// user hears that the records were restored, and the error log why the rest
// was not done.
void reportRestoredDespite(UiContext* context, const std::exception_ptr& error, const RestoreReport& report) {
    ErrorHandler::errorManger(context, error,
                              {.route = report.failureRoute, .showSnackbar = false, .title = report.failureTitle});
    if (context) showSnackBar(*context, AppLocalizations::current().restoredFollowUpFailed(), SnackType::warning);
}

}  // namespace

QString reportBackupFailure(UiContext* context, const std::exception_ptr& error, const QString& title,
                            const std::optional<QString>& route, const std::optional<QString>& message,
                            BackupStep step) {
    ErrorHandler::errorManger(context, error,
                              {.errorText = message ? std::optional(QStringLiteral("Exception: ") + *message)
                                                    : std::nullopt,
                               .route = route,
                               .title = title});
    // The user hears why, in place of the title, which may be a tag for the log alone.
    const QString shown = error || !message ? backupFailureMessage(error, step) : *message;
    if (context) showSnackBar(*context, shown, SnackType::error);
    return shown;
}

QFuture<bool> runRestore(UiContext* context, const services::BackupBoxes& boxes, const std::optional<QString>& path,
                         services::ExtractScope scope, const ReadDocument& read, const RestoreReport& report,
                         WareProvider& wares, const ProgressListener& progress) {
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid()) {
        reportBackupFailure(context,
                            std::make_exception_ptr(services::BackupError(folder->errorString().toStdString(),
                                                                          services::BackupError::Fault::unwritable)),
                            report.failureTitle, report.failureRoute);
        return QtFuture::makeReadyFuture(false);
    }
    const services::PictureFolders pictures{Address::waresImage(), Address::customersImage()};
    const HeldContext held(context);
    auto work = jobs::run([path, scope, folder, pictures, boxes, read, relay = ProgressRelay(progress, held.page())]() mutable {
        return prepare(path, folder->path(), scope, read, boxes, pictures, relay);
    });
    // A restore whose page has gone is still done: the user asked for it.
    return jobs::thenCallback(work, qApp, [held, boxes = services::BackupBoxes(boxes), folder, report,
                                               &wares, progress](const QFuture<std::shared_ptr<Prepared>>& done) mutable {
        std::shared_ptr<Prepared> prepared = done.result();
        UiContext* const context = held.get();
        // The records, when they were never put, go on a worker; the shop they replaced goes once the
        // store's events of the puts have reached every list that held it.
        const auto release = qScopeGuard([&prepared] { jobs::releaseAfterQueued(qApp, std::move(prepared)); });
        if (prepared->error) {
            reportBackupFailure(context, prepared->error, report.failureTitle, report.failureRoute);
            return false;
        }
        if (!prepared->batches) {
            reportBackupFailure(context, std::make_exception_ptr(services::documentMissing()), report.failureTitle,
                                report.failureRoute, backup_texts::noDocument());
            reportSkipped(context, prepared->files.skipped);
            return false;
        }
        bool put = false;
        try {
            prepared->batches->put();
            put = true;
            services::rebasePicturePaths(boxes, *prepared->pictureIndex);
            // Read afresh: the application's index hears of these puts only a turn later.
            wares.loadCategories(services::RecordBox<model::Ware>(boxes.wares.shared()));
        } catch (...) {
            // The puts are all or nothing: before they are done nothing was restored.
            if (!put) {
                reportBackupFailure(context, std::current_exception(), report.failureTitle, report.failureRoute);
                return false;
            }
            reportRestoredDespite(context, std::current_exception(), report);
            reportSkipped(context, prepared->files.skipped);
            return true;
        }
        if (context && progress) progress(1000);
        reportSkipped(context, prepared->files.skipped);
        if (context) showSnackBar(*context, report.success, SnackType::success);
        return true;
    });
}

}  // namespace app
