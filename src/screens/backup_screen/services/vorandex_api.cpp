/*
 * Writes the ware list with its pictures to an archive, and reads such an archive back into the
 * shop's boxes. Both ways gather their input on the calling thread, do the file work in a job, and
 * finish in a callback that reports to the user. Errors cross from the job as stored exceptions
 * inside its result. An import splits further: `unpack` prepares a batch without putting it, the
 * callback puts it, and `rebase` then corrects the stored picture paths.
 */
#include "vorandex_api.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/backup/backup_messages.h"
#include "app/backup/backup_texts.h"
#include "app/backup/restore_run.h"
#include "app/errors/error_handler.h"
#include "app/held_context.h"
#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "app/ui_context.h"
#include "common/jobs/long_jobs.h"
#include "common/jobs/run_then_callback.h"
#include "common/jobs/release.h"
#include "model/database_dorv.h"
#include "model/ware_list_document.h"
#include "services/backup/backup_boxes.h"
#include "services/backup/backup_error.h"
#include "services/backup/backup_restore.h"
#include "services/backup/backup_restorer.h"
#include "services/backup/backup_zip_reader.h"
#include "services/backup/backup_zip_writer.h"
#include "services/backup/file_stretch.h"
#include "services/file_stamp.h"
#include "services/shop_data.h"

namespace backup {

namespace {

using WareList = std::vector<std::shared_ptr<const model::Ware>>;

// The context may be null, as the page can be gone by the time a job ends; the message is then
// dropped.
void show(app::UiContext* context, const QString& text, app::SnackType type) {
    if (context) app::showSnackBar(*context, text, type);
}

[[noreturn]] void fail(const QString& text, services::BackupError::Fault fault) {
    throw services::BackupError(text.toStdString(), fault);
}

using Fault = services::BackupError::Fault;

services::BackupBoxes boxesOf(const services::ShopData& data) { return services::BackupBoxes::of(data.boxes()); }

// The document a ware at a time.
services::ArchiveDocument wareListDocument(const WareList& wares) {
    // The closure refers to `wares` and copies nothing, so the list must outlive the returned
    // document.
    return {wares.size(), [&wares](const auto& piece, const auto& step) { model::writeWareList(wares, piece, step); }};
}

// What the export job hands back. When `error` is set the picture list is empty, since it is
// filled only after the archive has been written.
struct Exported {
    std::vector<QString> leftOutPictures;
    std::exception_ptr error;
};

// The worker's share of an import's progress: reading the wares up to
// kReadPermille, then making their batch up to kPreparedPermille; the put on
// the user interface thread takes the rest.
constexpr long long kReadPermille = 900;
constexpr long long kPreparedPermille = 950;

// An import made ready on a worker: the wares read, their pictures brought
// in and their paths rebased, and their batch made. Only the put is left.
struct Imported {
    // Empty until the last step of `unpack`, and empty again after a failure, so `put` may be
    // called only when `error` is null.
    std::optional<services::DocumentBatches> batch;
    std::exception_ptr error;
    // Follows the step at work, so that a failure is reported under the title of the step it
    // broke.
    QString failureTitle;
};

// Unpacks, checks and reads the file; brings the pictures in only once every
// ware has been read.
std::shared_ptr<Imported> unpack(const QString& path, const QString& folder, const services::PictureFolders& pictures,
                                 const services::BackupBoxes& boxes, app::ProgressRelay& relay) {
    auto imported = std::make_shared<Imported>();
    imported->failureTitle = VorandexApi::kReadZipError;
    try {
        const auto files = services::extractBackup(path, folder, services::ExtractScope::everything, {},
                                                   services::ArchiveLayout::wareList);
        // One skipped member refuses the whole import, before the document is opened. The message
        // lists each name with its reason.
        if (!files.skipped.empty()) {
            QStringList names;
            for (const auto& entry : files.skipped) names << entry.name + QStringLiteral(": ") + entry.reason;
            fail(QStringLiteral("the ware list holds members it may not: ") + names.join(QStringLiteral("; ")),
                 Fault::foreignMembers);
        }
        if (!files.documentPath) throw services::documentMissing();
        QFile document(*files.documentPath);
        if (!document.open(QIODevice::ReadOnly)) fail(document.errorString(), Fault::unreadable);
        // From here a failure concerns the content of the document, no longer the archive, so the
        // title changes.
        imported->failureTitle = VorandexApi::kRestoreJsonError;
        model::DatabaseDorv read;
        {
            services::ReadProgress progress(
                [&](qint64 done, qint64 size) {
                    // Scales the bytes read to 900 of 1000 without fractions: 1000 of 2000 bytes
                    // relays 900000 of 2000000, which is 450 permille.
                    relay(static_cast<long long>(done) * kReadPermille, static_cast<long long>(size) * 1000);
                },
                document.size());
            services::FileStretch text(document, &progress, 0, document.size());
            read.wares = model::readWareList(text);
        }
        imported->failureTitle = VorandexApi::kReadZipError;
        services::bringInPictures(files, pictures.wares, pictures.wares);
        // Has to come before the batch takes `read`, so that the wares are put with paths that
        // already point at the picture folders.
        services::rebaseDocumentPictures(read, pictures.wares, pictures.customers);
        imported->failureTitle = VorandexApi::kRestoreJsonError;
        // The document is moved into the batch, so `read` must not be used after this.
        imported->batch.emplace(std::move(read), boxes);
        relay(kPreparedPermille, 1000);
    } catch (...) {
        // Nothing is thrown out of the job: the caller finds the exception in the result. The
        // reset covers a throw after the batch was made, so an error never comes with a batch.
        imported->error = std::current_exception();
        imported->batch.reset();
    }
    return imported;
}

// Points the stored picture paths at the picture folders; reports its
// failure, which leaves wares already put where they are.
void rebase(app::UiContext* context, const services::ShopData& data, bool waresPut) {
    try {
        auto boxes = boxesOf(data);
        services::rebasePicturePaths(boxes, app::Address::waresImage(), app::Address::customersImage());
    } catch (...) {
        // With no wares put, this is reported as a backup failure. Once they are in, the import
        // stands, so the error is recorded and the user gets only a warning about the follow-up.
        if (!waresPut) {
            app::reportBackupFailure(context, std::current_exception(), VorandexApi::kReadZipError, std::nullopt);
            return;
        }
        app::ErrorHandler::errorManger(context, std::current_exception(), {.title = VorandexApi::kReadZipError});
        show(context, app::AppLocalizations::current().restoredFollowUpFailed(), app::SnackType::warning);
    }
}

}  // namespace

// For the directory "/a" the path is "/a/vorandex-export/vorandex", then the stamp of the start
// time, then ".vxbrm".
QString VorandexApi::exportPath(const QString& directory, const QDateTime& startedAt) {
    return QDir(directory).filePath(QStringLiteral("vorandex-export/vorandex") + services::fileDateStamp(startedAt) +
                                    QStringLiteral(".vxbrm"));
}

VorandexApi::VorandexApi(const services::ShopData& data, app::WareProvider& wares) : data_(data), wares_(wares) {}

// The future gives the path of the written archive, or nothing when the export was turned away or
// failed; the user has been told by then.
QFuture<std::optional<QString>> VorandexApi::createBackup(app::UiContext* context,
                                                          const std::optional<QString>& directory,
                                                          const QDateTime& startedAt,
                                                          const app::ProgressListener& progress) {
    const auto none = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); };
    if (!directory || directory->isEmpty()) {
        show(context, app::backup_texts::noFolder(), app::SnackType::warning);
        return none();
    }
    // One export at a time: the flag is raised just before the job is prepared and lowered in its
    // callback.
    if (*exporting_) {
        show(context, app::backup_texts::busy(), app::SnackType::warning);
        return none();
    }
    WareList wares;
    QString pictures;
    // Wares and picture folder are fetched here so that the job needs no access to the shop data.
    // A failure returns before the flag is raised, so the next export is not turned away as busy.
    try {
        wares = data_.wares().all();
        pictures = app::Address::waresImage();
    } catch (...) {
        app::reportBackupFailure(context, std::current_exception(), kCreateBackupError, std::nullopt, std::nullopt,
                                 app::BackupStep::saving);
        return none();
    }
    *exporting_ = true;
    const QString target = exportPath(*directory, startedAt);
    const app::HeldContext held(context);
    // The list is moved into the job, which keeps it alive while the archive document refers to
    // it.
    auto work = jobs::run([target, wares = std::move(wares), pictures,
                           relay = app::ProgressRelay(progress, held.page())]() mutable {
        Exported exported;
        try {
            exported.leftOutPictures =
                services::writeArchiveZip(target, wareListDocument(wares), {{pictures, QStringLiteral("images")}},
                                          services::ArchiveLayout::wareList,
                                          [&](std::size_t done, std::size_t total) { relay(done, total); })
                    .leftOutPictures;
        } catch (...) {
            exported.error = std::current_exception();
        }
        return exported;
    });
    // The callback carries its own copy of `exporting_` and does not capture `this`.
    return jobs::thenCallback(work, qApp, [held, target, exporting = exporting_](const QFuture<Exported>& done) -> std::optional<QString> {
        const Exported exported = jobs::take(done);
        *exporting = false;
        // Asked for again at the end, because the page may have closed while the job ran.
        app::UiContext* const context = held.get();
        if (exported.error) {
            app::reportBackupFailure(context, exported.error, kCreateZipError, std::nullopt, std::nullopt,
                                     app::BackupStep::saving);
            return std::nullopt;
        }
        show(context, saved(), app::SnackType::success);
        // Pictures left out do not undo the export: the success message comes first, then a
        // warning naming them, and the path is still returned.
        if (!exported.leftOutPictures.empty()) {
            const QString message = app::picturesLeftOutMessage(exported.leftOutPictures);
            app::ErrorHandler::errorManger(context, nullptr, {.errorText = message, .title = kCreateZipError});
            show(context, message, app::SnackType::warning);
        }
        return target;
    });
}

// The future is true only when the wares were put. A failure to rebase the picture paths
// afterwards does not change that.
QFuture<bool> VorandexApi::readZipFile(app::UiContext* context, const std::optional<QString>& path,
                                       const app::ProgressListener& progress) {
    const services::ShopData& data = data_;
    // No path means there is nothing to import, so this ends without a message.
    if (!path) return QtFuture::makeReadyFuture(false);
    if (!path->contains(QStringLiteral(".zip")) && !path->contains(QStringLiteral(".vxbrm"))) {
        show(context, app::backup_texts::unknownFile(), app::SnackType::error);
        // The stored picture paths are rebased even though no file is read; `false` says that no
        // wares were put.
        rebase(context, data, false);
        return QtFuture::makeReadyFuture(false);
    }
    // `QTemporaryDir` deletes its folder when destroyed. The job and the callback share it, so the
    // unpacked files last until both are done with it.
    auto folder = std::make_shared<QTemporaryDir>();
    services::PictureFolders pictures;
    services::BackupBoxes boxes;
    // The picture folders and boxes are settled before the job starts, so a failure here is
    // reported at once and no file is touched.
    try {
        if (!folder->isValid()) fail(folder->errorString(), Fault::unwritable);
        pictures = {app::Address::waresImage(), app::Address::customersImage()};
        boxes = boxesOf(data);
    } catch (...) {
        app::reportBackupFailure(context, std::current_exception(), kReadZipError, std::nullopt);
        return QtFuture::makeReadyFuture(false);
    }
    const app::HeldContext held(context);
    auto work = jobs::run([path = *path, folder, pictures, boxes, relay = app::ProgressRelay(progress, held.page())]() mutable {
        return unpack(path, folder->path(), pictures, boxes, relay);
    });
    // An import whose page has gone is still done: the user asked for it.
    return jobs::thenCallback(work, qApp, [held, folder, &data, &wares = wares_, progress](const QFuture<std::shared_ptr<Imported>>& done) {
        std::shared_ptr<Imported> imported = jobs::take(done);
        app::UiContext* const context = held.get();
        // The wares, when they were never put, go on a worker.
        const auto release = qScopeGuard([&imported] { jobs::release(std::move(imported)); });
        // Decides three things below: how `rebase` reports a failure, whether the categories are
        // loaded again, and what the future returns.
        bool put = false;
        if (imported->error) {
            app::reportBackupFailure(context, imported->error, imported->failureTitle, std::nullopt);
        } else {
            try {
                // The first change to the stored wares. Up to here a failed import has left the
                // boxes as they were.
                imported->batch->put();
                put = true;
            } catch (...) {
                app::reportBackupFailure(context, std::current_exception(), kRestoreJsonError, std::nullopt);
            }
        }
        // Runs whether or not the put succeeded, so a failed import can be followed by a second
        // report from here.
        rebase(context, data, put);
        if (!put) return false;
        // Read afresh: the application's index hears of these puts only a turn later.
        wares.loadCategories(data.boxes().box(services::kWareBox));
        // The job stopped at 950 of 1000, and this reports the rest. It is skipped when the page
        // has gone.
        if (context && progress) progress(1000);
        show(context, loaded(), app::SnackType::success);
        return true;
    });
}

}  // namespace backup
