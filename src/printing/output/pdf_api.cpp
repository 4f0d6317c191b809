/*
 * Saves finished documents under a cleaned name in the documents folder and opens files with the
 * system's program. The saves by name share one route that makes the folder, cleans the name and
 * hands a writer to services::writeWholeFile, while the save to a given path goes straight to that
 * last step. Saving fails by exception, opening through the report callback.
 */
#include "pdf_api.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "app/paths/address.h"
#include "services/files/own_folder.h"
#include "services/files/whole_file.h"

namespace printing {

QString PdfApi::plainFileName(const QString& name) {
    QString plain;
    for (const QChar c : name)
        if (c != u'/' && c != u'\\' && c.category() != QChar::Other_Control) plain += c;
    // Trimmed after the dropping, so blanks beside a dropped character go too: "/ a.pdf" becomes
    // "a.pdf".
    plain = plain.trimmed();
    return plain == u"." || plain == u".." ? QString() : plain;
}

QString PdfApi::saveDocument(const QString& fileName, const QByteArray& pdf) {
    return saveDocumentWith(fileName, [&pdf](QIODevice& file) { file.write(pdf); });
}

QString PdfApi::saveDocumentWith(const QString& fileName, const std::function<void(QIODevice&)>& write) {
    const QString folder = app::AppPaths::documentsRoot();
    if (!services::makeOwnFolder(folder))
        throw DocumentFileError("cannot make the documents folder " + folder.toStdString());
    const QString plain = plainFileName(fileName);
    if (plain.isEmpty()) throw DocumentFileError("\"" + fileName.toStdString() + "\" is no file name");
    // The name holds no separator by now, so the path stays directly inside the folder: "../a.pdf"
    // ends up as "..a.pdf" there.
    const QString path = QDir(folder).filePath(plain);
    services::writeWholeFile(path, write);
    return path;
}

void PdfApi::saveDocumentAt(const QString& path, const QByteArray& bytes) { services::writeWholeFile(path, bytes); }

QString PdfApi::saveUni8File(const QByteArray& pdf) { return saveDocument(kViewFileName, pdf); }

void PdfApi::openFile(const std::optional<QString>& path, const ProblemReport& report, const Opener& open,
                      const QString& failureTitle) {
    if (!path) return;
    QString problem;
    if (!QFileInfo(*path).isFile())
        problem = QStringLiteral("No file at ") + *path;
    else if (!open(QUrl::fromLocalFile(*path)))
        problem = QStringLiteral("The system could not open ") + *path;
    if (problem.isEmpty()) return;
    // The error is wrapped without being thrown, and the path stands in its text.
    report(std::make_exception_ptr(DocumentFileError(problem.toStdString())), problem, failureTitle, true);
}

PdfApi::Opener PdfApi::systemOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

}  // namespace printing
