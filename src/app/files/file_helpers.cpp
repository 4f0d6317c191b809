#include "file_helpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "app/errors/error_handler.h"
#include "app/paths/address.h"
#include "app/ui_context.h"
#include "services/files/whole_file.h"
#include "services/logging.h"
#include "services/regular_file.h"

namespace app {

namespace {

using services::lcFiles;

const QString kRefusedTitle = QStringLiteral("حذف بیرون از پوشه‌های برنامه مجاز نیست");

// The given text stands in for the failure's own, as the error log shows it
// to the user; no context, so no bar: the caller decides what to show.
void recordFailure(const QString& errorText, const std::optional<QString>& title = {}) {
    ErrorHandler::errorManger(nullptr, nullptr, {.errorText = errorText, .title = title});
}

// The path as one clean absolute form, so that the entry checked is the entry
// removed: no "..", and the operating system cannot resolve it differently.
QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

// A link is never removed through or as itself: where it leads says nothing
// about where it lies.
bool mayDelete(const QString& cleanPath) {
    return !QFileInfo(cleanPath).isSymLink() && AppPaths::isInsideOwnFolders(cleanPath);
}

// A name from a record id must not lead out of the folder.
QString fileStem(QString ownerId) { return ownerId.replace(u'/', u'_').replace(u'\\', u'_'); }

// Removes an entry of the application's own folders; a refusal or a failure
// is recorded under the caller's text.
template <class Remove>
bool removeOwnEntry(const QString& target, const QString& errorText, Remove remove) {
    if (!mayDelete(target)) {
        recordFailure(errorText, kRefusedTitle);
        return false;
    }
    if (!remove()) {
        recordFailure(errorText);
        return false;
    }
    return true;
}

QString cacheCopy(const QString& cache, qint64 number, const QString& baseName) {
    return QDir(cache).filePath(QString::number(number) + u' ' + baseName);
}

// The numbers above 0 of the cached copies of one name.
std::vector<qint64> laterCopies(const QString& cache, const QString& baseName) {
    const QString suffix = u' ' + baseName;
    std::vector<qint64> numbers;
    for (const QString& name : QDir(cache).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.endsWith(suffix)) continue;
        const QString number = name.first(name.size() - suffix.size());
        bool isNumber = false;
        const qint64 n = number.toLongLong(&isNumber);
        if (isNumber && n > 0 && QString::number(n) == number) numbers.push_back(n);
    }
    return numbers;
}

}  // namespace

QString copyIntoPickedCache(const QString& picked, const QString& baseName) {
    const QString cache = Address::pickedFileCache();
    const QString first = cacheCopy(cache, 0, baseName);
    if (!QFile::exists(first)) services::copyWholeFile(picked, first);
    // The newest copy's number plus one is free, however many picks came before.
    const auto previous = laterCopies(cache, baseName);
    const qint64 next = previous.empty() ? 1 : *std::max_element(previous.begin(), previous.end()) + 1;
    const QString copy = cacheCopy(cache, next, baseName);
    // Copied before the older copies go, so a failed copy leaves the file in use in place.
    services::copyWholeFile(picked, copy);
    for (const qint64 n : previous)
        if (!QFile::remove(cacheCopy(cache, n, baseName)))
            qCDebug(lcFiles).noquote() << "file picker error:::::: cannot remove " + cacheCopy(cache, n, baseName);
    return copy;
}

std::optional<QString> saveImage(const std::optional<QString>& source, const QString& ownerId, const QString& folder) {
    if (!source) return std::nullopt;
    const QDir dir(folder);
    QString target;
    for (qint64 n = 0;; ++n) {
        target = dir.filePath(fileStem(ownerId) + u'-' + QString::number(n) + ".jpg");
        if (!QFileInfo::exists(target)) break;
    }
    try {
        services::copyWholeFile(*source, target);
        return target;
    } catch (...) {
        recordFailure(QStringLiteral("خطا در کپی کردن تصویر در مسیر جدید"));
        return std::nullopt;
    }
}

bool deleteImageFile(const std::optional<QString>& path) {
    if (!path || path->isEmpty()) return false;
    const QString target = cleanAbsolute(*path);
    if (!QFileInfo(target).isFile()) return false;
    if (!removeOwnEntry(target, QStringLiteral("خطا در حذف تصویر از حافظه"), [&] { return QFile::remove(target); }))
        return false;
    qCDebug(lcFiles) << "File deleted successfully";
    return true;
}

bool deleteDirectory(const QString& path) {
    if (path.isEmpty()) return false;
    const QString target = cleanAbsolute(path);
    if (!QFileInfo(target).isDir()) return false;
    if (!removeOwnEntry(target, QStringLiteral("خطا در حذف دایرکتوری از حافظه"),
                        [&] { return QDir(target).removeRecursively(); }))
        return false;
    qCDebug(lcFiles) << "Directory deleted successfully";
    return true;
}

std::optional<QString> pickFile(const QString& baseName, const PathPicker& pick) {
    try {
        const auto picked = pick();
        if (!picked) return std::nullopt;
        return copyIntoPickedCache(*picked, baseName);
    } catch (const std::exception& e) {
        qCDebug(lcFiles).noquote() << "file picker error:::::: " + QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

bool isLaunchableUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https") return !url.host().isEmpty();
    return scheme == "mailto" && !url.path().isEmpty();
}

void urlLauncher(UiContext& context, const QString& url) {
    const QUrl parsed(url);
    if (isLaunchableUrl(parsed) && QDesktopServices::openUrl(parsed)) return;
    showSnackBar(context, QStringLiteral("Could not open this url!"), SnackType::error);
}

model::Device getDeviceInfo() { return model::Device::thisMachine(); }

}  // namespace app
