#include "restore_run.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/held_context.h"
#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "app/ui_context.h"
#include "backup_texts.h"
#include "common/jobs/long_jobs.h"
#include "model/ware.h"
#include "services/backup/backup_restore.h"
#include "services/backup/backup_restorer.h"
#include "services/record_box.h"
#include "services/when_finished.h"

namespace app {

namespace {

struct Prepared {
    services::PreparedRestore restore;
    std::exception_ptr error;
};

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

void reportBackupFailure(UiContext* context, const std::exception_ptr& error, const QString& title,
                         const std::optional<QString>& route, const std::optional<QString>& message,
                         BackupStep step) {
    const auto refusal = backupRefusalMessage(error, step);
    ErrorHandler::errorManger(context, error,
                              {.errorText = message ? std::optional(QStringLiteral("Exception: ") + *message)
                                                    : std::nullopt,
                               .route = route,
                               .showSnackbar = !refusal,
                               .title = title});
    // A backup refused for a reason of its own says which, in place of the title.
    if (refusal && context) showSnackBar(*context, *refusal, SnackType::error);
}

QFuture<bool> runRestore(UiContext* context, const services::BackupBoxes& boxes, const std::optional<QString>& path,
                         services::ExtractScope scope, std::optional<model::DatabaseDorv> document, const RestoreReport& report,
                         WareProvider& wares, const ProgressListener& progress) {
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid()) {
        reportBackupFailure(context, std::make_exception_ptr(std::runtime_error(folder->errorString().toStdString())),
                            report.failureTitle, report.failureRoute);
        return QtFuture::makeReadyFuture(false);
    }
    const bool documentGiven = document.has_value();
    const services::PictureFolders pictures{Address::waresImage(), Address::customersImage()};
    const HeldContext held(context);
    // Pictures are copied on the worker too, once the document has passed its checks.
    auto work = !path ? QtFuture::makeReadyFuture(std::make_shared<Prepared>())
                      : jobs::run([path = *path, scope, folder, pictures, documentGiven,
                                   relay = ProgressRelay(progress, held.page())]() mutable {
                            auto prepared = std::make_shared<Prepared>();
                            try {
                                prepared->restore = services::prepareRestore(
                                    path, folder->path(), scope, {},
                                    [&](qint64 read, qint64 size) { relay(read, size); });
                                if (documentGiven || prepared->restore.document)
                                    services::bringInPictures(prepared->restore.files, pictures.wares,
                                                              pictures.customers);
                            } catch (...) {
                                prepared->error = std::current_exception();
                            }
                            return prepared;
                        });
    // A restore whose page has gone is still done: the user asked for it.
    return services::whenFinished(work, qApp, [held, boxes = services::BackupBoxes(boxes), folder, pictures, report,
                                               &wares, documentGiven, given = std::move(document)](
                                                  const QFuture<std::shared_ptr<Prepared>>& done) mutable {
        const std::shared_ptr<Prepared> prepared = done.result();
        UiContext* const context = held.get();
        if (prepared->error) {
            reportBackupFailure(context, prepared->error, report.failureTitle, report.failureRoute);
            return false;
        }
        if (documentGiven) prepared->restore.document = std::move(given);
        if (!prepared->restore.document) {
            reportBackupFailure(context, nullptr, report.failureTitle, report.failureRoute, backup_texts::noDocument());
            reportSkipped(context, prepared->restore.files.skipped);
            return false;
        }
        bool put = false;
        try {
            services::putDocument(std::move(*prepared->restore.document), boxes);
            put = true;
            services::rebasePicturePaths(boxes, pictures.wares, pictures.customers);
            // Read afresh: the application's index hears of these puts only a turn later.
            wares.loadCategories(services::RecordBox<model::Ware>(boxes.wares.shared()));
        } catch (...) {
            // The puts are all or nothing: before they are done nothing was restored.
            if (!put) {
                reportBackupFailure(context, std::current_exception(), report.failureTitle, report.failureRoute);
                return false;
            }
            reportRestoredDespite(context, std::current_exception(), report);
            reportSkipped(context, prepared->restore.files.skipped);
            return true;
        }
        reportSkipped(context, prepared->restore.files.skipped);
        if (context) showSnackBar(*context, report.success, SnackType::success);
        return true;
    });
}

}  // namespace app
