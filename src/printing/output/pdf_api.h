#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <stdexcept>

#include "problem_report.h"

namespace printing {

// A document that could not be written or opened.
class DocumentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where finished documents go: whole files in the documents folder, and the
// program the system has for them.
class PdfApi {
public:
    // Asks the system to open a link with its program; false when it could not.
    using Opener = std::function<bool(const QUrl&)>;

    static inline const QString kViewFileName = QStringLiteral("cache pdf.pdf");

    // A name typed by a user or made from a record, as a plain file name:
    // without folder separators or control characters, and never "." or "..".
    // Empty when nothing of it is left.
    static QString plainFileName(const QString& name);
    // Writes the bytes as the file of that name in the documents folder,
    // replacing a file of that name only once every byte is written. Folder
    // parts and control characters are dropped from the name. Throws
    // DocumentFileError for a name or folder it cannot use and
    // services::FileNotSaved when the file cannot be written; yields the
    // file's path.
    static QString saveDocument(const QString& fileName, const QByteArray& pdf);
    // As saveDocument, the file's bytes written by `write` into the open
    // file, which is kept only when `write` returns.
    static QString saveDocumentWith(const QString& fileName, const std::function<void(QIODevice&)>& write);
    // Writes the bytes whole at that path, as saveDocument does.
    static void saveDocumentAt(const QString& path, const QByteArray& bytes);
    // The one view file of the invoices, "cache pdf.pdf", replaced at every view.
    static QString saveUni8File(const QByteArray& pdf);

    static inline const QString kOpenFailed = QStringLiteral("خطا در باز کردن فایل پی دی اف");

    // Opens the file with the system's program for its type. A file that is
    // missing, or that the system cannot open, is reported under the title,
    // to be shown on the page; nothing happens without a file. Never throws.
    static void openFile(const std::optional<QString>& path, const ProblemReport& report,
                         const Opener& open = systemOpener(), const QString& failureTitle = kOpenFailed);

    static Opener systemOpener();
};

}  // namespace printing
