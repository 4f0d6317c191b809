#pragma once

#include <QDateTime>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "model/bug.h"
#include "services/record_box.h"

namespace app {

class UiContext;

// What is known about one failure besides the error itself.
struct ErrorDetails {
    std::optional<QString> errorText = {};   // stands in for the error's own text everywhere
    std::optional<QString> route = {};       // where it happened; printed only
    bool showSnackbar = false;               // show the title as an error bar; needs a context
    bool showCause = false;                  // without the title: show the cause alone, when one is known
    std::optional<QString> stacktrace = {};
    std::optional<QString> title = {};
};

enum class ShareOutcome { copied, cancelled, failed };

// The folder the user chose, none when cancelled. The recorder opens no
// dialog itself: its caller hands it the platform's folder picker
// (app::chooseDirectory) or, in tests, an answer of its own.
using FolderChoice = std::function<std::optional<QString>()>;

// The box the recorder's entries go into and its export reads, for as long
// as this object lives. Start-up makes the one of the program once "bug_db"
// is open and keeps it until the window has gone; a test makes one over its
// own box, and logs made while another lives stand in for it until they go.
// While none lives, entries are only printed.
class ErrorLog {
public:
    explicit ErrorLog(services::RecordBox<model::Bug> bugs);
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    services::RecordBox<model::Bug>& bugs() { return bugs_; }

private:
    services::RecordBox<model::Bug> bugs_;
    ErrorLog* before_;  // the log that was current when this one was made
};

// The one recorder of failures, and the export of what it recorded.
class ErrorHandler {
public:
    // Prints a diagnostic, puts an entry into the current ErrorLog and, when
    // asked and a context is given, shows the title as an error bar, with
    // the cause when the user can act on it (failureCauseMessage: a full
    // disk, a file that is no file); asked for the cause alone, shows it
    // when there is one. `error` may be null. Never throws: a failure to
    // store the entry is only printed.
    static void errorManger(UiContext* context, const std::exception_ptr& error, const ErrorDetails& details = {});

    // One export, named after the moment it started.
    ErrorHandler();
    explicit ErrorHandler(const QDateTime& startedAt);

    // "yyyyMMdd-kkmmss": the hour runs from 01 to 24, so the first hour after
    // midnight is 24.
    const QString& dateStamp() const { return dateStamp_; }
    // "tarvo-<stamp>-errors.json".
    QString outPutName() const;

    // Writes the export into the documents folder and yields its path. A
    // failure is recorded and shown on the context's page; it yields none.
    std::optional<QString> _createErrorFile(UiContext* context, const QString& appVersion) const;
    // Writes the export, then copies it into the folder the user chooses.
    // The file in the documents folder stays in every case.
    ShareOutcome shareErrors(UiContext* context, const QString& appVersion, const FolderChoice& chooseFolder) const;

private:
    QString dateStamp_;
};

// A failure told by a layer below the pages (the documents), which knows no
// page: the error, its text for the log, its title, and whether the page
// should show it.
using FailureReport =
    std::function<void(const std::exception_ptr& error, const QString& text, const QString& title, bool showOnPage)>;
// Records such failures as errorManger does, shown on the context's page when
// asked; a null context records them only.
FailureReport reportTo(UiContext* context);

// Runs a user action; whatever it throws is recorded under the title and
// shown as an error bar on the context's page. True when the action completed.
bool guard(UiContext* context, const QString& title, const std::function<void()>& action);

}  // namespace app
