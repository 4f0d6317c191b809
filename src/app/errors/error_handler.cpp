/*
 * Records failures and exports what was recorded. A failure passes through errorManger: its texts
 * are masked, printed, put as one entry into the current log's box and, when asked, shown on the
 * page. The export reads that box into one JSON document, masks it again, writes it to the
 * documents folder and then copies it to a chosen one. Both rely on the current log, which an
 * ErrorLog sets while it lives; logs may nest and must end in the reverse order of their making.
 * Failures of the export itself go back through errorManger.
 */
#include "error_handler.h"

#include <QDir>
#include <QFileInfo>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "model/device.h"
#include "model/iso_date.h"
#include "model/uuid.h"
#include "app/paths/address.h"
#include "failure_cause.h"
#include "home_path.h"
#include "secret_filter.h"
#include "services/file_stamp.h"
#include "services/files/own_folder.h"
#include "services/files/whole_file.h"
#include "services/logging.h"
#include "app/ui_context.h"

namespace app {

namespace {

using services::lcErrors;

// Not the log's owner: start-up (or a test) owns it, and it steps down as it goes.
ErrorLog* currentLog = nullptr;

// Throws when no log lives. errorManger catches that and carries on with the printed text, whereas
// an export fails on it and yields no file.
services::RecordBox<model::Bug>& bugs() {
    if (!currentLog) throw std::runtime_error("the error log box is not open");
    return currentLog->bugs();
}

const QString kCreateFailedTitle = QStringLiteral("خطا در ساختن فایل گزارش خطاها");
const QString kCopyFailedTitle = QStringLiteral("خطا در کپی کردن فایل گزارش خطاها");

// Needs an error that is not null, since rethrowing a null one is undefined; errorManger checks
// this before it calls.
QString textOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(unwrappedJobFailure(error));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

std::optional<QString> safe(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return withoutSecrets(*text);
}

QString orNull(const std::optional<QString>& text) { return text.value_or(QStringLiteral("null")); }

std::optional<std::string> stored(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

// Makes a new entry under a fresh id with a count of 1, so the same failure told twice gives two
// entries.
void storeEntry(const std::optional<QString>& title, const std::optional<QString>& errorText,
                const std::optional<QString>& directory, const std::optional<QString>& stacktrace) {
    model::Bug bug;
    bug.title = stored(title);
    bug.errorText = stored(errorText);
    bug.count = 1;
    bug.directory = stored(directory);
    bug.bugDate = model::now();
    bug.bugId = model::Uuid::v1();
    bug.stacktrace = stored(stacktrace);
    // Copied out first, because the bug is moved into the shared record on the next line and its
    // id could no longer be relied on.
    const std::string key = *bug.bugId;
    bugs().put(key, std::make_shared<const model::Bug>(std::move(bug)));
}

// Entries are masked as they are recorded; masked again on the way out, so
// that one stored before a mask was known (or by an older version) cannot
// carry a secret into a file meant to be handed on, nor the user's name in
// the paths it holds.
model::Bug maskedCopy(const model::Bug& bug) {
    model::Bug copy = bug;
    const QString home = QDir::homePath();
    // The pointers lead into the copy, so the stored record keeps its text; a field without a
    // value stays without one.
    for (auto* text : {&copy.title, &copy.errorText, &copy.directory, &copy.stacktrace})
        if (*text) *text = withHomeAsTilde(withoutSecrets(QString::fromStdString(**text)), home).toStdString();
    return copy;
}

model::Json exportDocument(const QString& appVersion) {
    model::Json bugList = model::Json::array();
    // A null record is skipped, so it neither breaks the export nor leaves a gap in the list.
    for (const auto& bug : bugs().values())
        if (bug) bugList.push_back(maskedCopy(*bug).toMap());
    model::Json doc = model::Json::object();
    doc["appVersion"] = appVersion.toStdString();
    doc["device"] = model::Device::thisMachine().toMap();
    doc["bugList"] = std::move(bugList);
    return doc;
}

void writeUtf8(const QString& path, const std::string& text) {
    services::makeOwnFolder(QFileInfo(path).absolutePath());
    services::writeWholeFile(path, QByteArrayView(text.data(), qsizetype(text.size())));
}

}  // namespace

void ErrorHandler::errorManger(UiContext* context, const std::exception_ptr& error, const ErrorDetails& details) {
    const auto directory = context ? context->pageRouteName() : std::nullopt;
    const auto title = safe(details.title);
    // The caller's text wins over the error's own; with neither, the entry has no text and "null"
    // is printed.
    const auto errorText = safe(details.errorText ? details.errorText
                                                  : error ? std::optional(textOf(error)) : std::nullopt);
    const auto stacktrace = safe(details.stacktrace);
    qCDebug(lcErrors).noquote() << "title: " + orNull(title);
    // The page's route name stands in here when the caller gave no route, and it alone goes into
    // the entry.
    qCDebug(lcErrors).noquote() << "error route :" + orNull(safe(details.route ? details.route : directory));
    qCDebug(lcErrors).noquote() << "error content :" + orNull(errorText);
    qCDebug(lcErrors).noquote() << "stacktrace :" + orNull(stacktrace);
    // Storing comes after printing and lets no exception out, so a missing log or a failing box
    // costs neither the printed text nor the message on the page.
    try {
        storeEntry(title, errorText, directory, stacktrace);
    } catch (const std::exception& e) {
        qCWarning(lcErrors).noquote() << "the error entry could not be stored:" << e.what();
    } catch (...) {
        qCWarning(lcErrors).noquote() << "the error entry could not be stored";
    }
    if (!context || (!details.showSnackbar && !details.showCause)) return;
    // A cause the user can act on is told with the title; the writes are all
    // or nothing, so a failed one stored nothing.
    const auto cause = failureCauseMessage(error, LeftUndone::nothingStored);
    // Here showCause must have been set, or the method would have returned above; when both flags
    // are set, the title is shown as well.
    if (!details.showSnackbar) {
        if (cause) showSnackBar(*context, *cause, SnackType::error);
        return;
    }
    // With the title "Save failed" and a full disk the bar holds the title, a line break and the
    // cause; with no known cause it holds the title alone, which is empty when none was given.
    showSnackBar(*context, cause ? title.value_or(QString()) + u'\n' + *cause : title.value_or(QString()),
                 SnackType::error);
}

// The initialiser reads currentLog before the body replaces it, so before_ holds the log to hand
// back to, or null when there was none.
ErrorLog::ErrorLog(services::RecordBox<model::Bug> bugs) : bugs_(std::move(bugs)), before_(currentLog) {
    currentLog = this;
}

ErrorLog::~ErrorLog() {
    // A log that is not the current one leaves the current one in place.
    if (currentLog == this) currentLog = before_;
}

ErrorHandler::ErrorHandler() : ErrorHandler(QDateTime::currentDateTime()) {}

// The stamp is fixed here, so the exported file and its copy carry the same name however long the
// folder choice takes.
ErrorHandler::ErrorHandler(const QDateTime& startedAt) : dateStamp_(services::fileDateStamp(startedAt)) {}

QString ErrorHandler::outPutName() const { return "tarvo-" + dateStamp_ + "-errors.json"; }

std::optional<QString> ErrorHandler::_createErrorFile(UiContext* context, const QString& appVersion) const {
    try {
        const QString path = QDir(AppPaths::documentsRoot()).filePath(outPutName());
        // Older entries may hold text that is not valid UTF-8; it is replaced rather than failing the export.
        writeUtf8(path, exportDocument(appVersion).dump(-1, ' ', false, model::Json::error_handler_t::replace));
        return path;
    } catch (...) {
        errorManger(context, std::current_exception(), {.showSnackbar = true, .title = kCreateFailedTitle});
        return std::nullopt;
    }
}

ShareOutcome ErrorHandler::shareErrors(UiContext* context, const QString& appVersion,
                                       const FolderChoice& chooseFolder) const {
    const auto file = _createErrorFile(context, appVersion);
    // _createErrorFile has already recorded and shown the failure, so only the outcome is passed
    // on.
    if (!file) return ShareOutcome::failed;
    const auto folder = chooseFolder();
    if (!folder) return ShareOutcome::cancelled;
    try {
        services::copyWholeFile(*file, QDir(*folder).filePath(outPutName()));
        return ShareOutcome::copied;
    } catch (...) {
        errorManger(context, std::current_exception(), {.showSnackbar = true, .title = kCopyFailedTitle});
        return ShareOutcome::failed;
    }
}

// Exceptions of every type end here, so a caller learns of the failure from the false result
// alone.
bool guard(UiContext* context, const QString& title, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        ErrorHandler::errorManger(context, std::current_exception(), {.showSnackbar = true, .title = title});
        return false;
    }
}

// The report keeps the bare pointer, so a context that is not null must live for as long as the
// report may be called.
FailureReport reportTo(UiContext* context) {
    return [context](const std::exception_ptr& error, const QString& text, const QString& title, bool showOnPage) {
        ErrorHandler::errorManger(context, error, {.errorText = text, .showSnackbar = showOnPage, .title = title});
    };
}

}  // namespace app
