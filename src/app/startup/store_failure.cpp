/*
 * Turns an exception thrown while opening the store into a cause and a folder to name, then into a
 * title and text. classifyStoreFailure picks the cause and storeFailureMessage words it, so a new
 * cause needs a branch in both. Languages other than English get the Persian wording.
 */
#include "store_failure.h"

#include <QDir>
#include <QFileInfo>

#include "dorv/dorv_error.h"
#include "dorv/file_system.h"

namespace app {

namespace {

// Comparing with std::errc matches by portable condition, so a platform's own code for the same
// failure counts too. A read-only file system is grouped with missing rights.
bool isPermission(std::error_code code) {
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
           code == std::errc::read_only_file_system;
}

// The folder a failing path lies in; a folder that could not be made is itself the folder.
QString folderOf(const dorv::FileError& error) {
    const QString path = QDir::toNativeSeparators(QString::fromStdString(error.path()));
    // For createDirs on /data/shop the answer is /data/shop itself, where the line below would
    // give its parent /data. For a failed file /data/shop/a.box that line gives /data/shop.
    if (error.operation() == "createDirs") return path;
    return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(error.path())).absolutePath());
}

}  // namespace

StoreFailure classifyStoreFailure(const std::exception& error, const QString& databaseFolder) {
    const QString folder = QDir::toNativeSeparators(databaseFolder);
    if (const auto* store = dynamic_cast<const dorv::DorvError*>(&error)) {
        // The cause is recognised by the error's wording alone: if the store's message changes, a
        // second running copy is reported as `other`. No path is read from this error type, so the
        // database folder is named.
        if (store->message().find("in use by another process") != std::string::npos)
            return {StoreFailureCause::inUse, folder};
        return {StoreFailureCause::other, folder};
    }
    const auto* file = dynamic_cast<const dorv::FileError*>(&error);
    // The side-file test below has to come before the error codes: a `.bad` file that fails on a
    // full disk is told as damagedNotKept, not diskFull.
    if (!file) return {StoreFailureCause::other, folder};
    // Recovery writes the damaged bytes beside the box before it cuts them off.
    if (file->path().find(".bad") != std::string::npos) return {StoreFailureCause::damagedNotKept, folderOf(*file)};
    if (isPermission(file->code())) return {StoreFailureCause::noPermission, folderOf(*file)};
    if (file->code() == std::errc::no_space_on_device) return {StoreFailureCause::diskFull, folderOf(*file)};
    return {StoreFailureCause::other, folderOf(*file)};
}

// U+2066 opens the isolate and U+2069 closes it; without the closing mark the text after the path
// would stay inside.
QString isolatedPath(const QString& path) { return QChar(0x2066) + path + QChar(0x2069); }

QString storeFailureTitle(QLocale::Language language) {
    return language == QLocale::English ? QStringLiteral("Tarvo could not start")
                                        : QString::fromUtf8("تاروو باز نشد");
}

QString storeFailureMessage(const StoreFailure& failure, QLocale::Language language) {
    const bool en = language == QLocale::English;
    switch (failure.cause) {
    case StoreFailureCause::inUse:
        return en ? QStringLiteral("The shop's data is in use by another running copy of Tarvo. Close that copy "
                                   "and try again.")
                  : QString::fromUtf8("داده‌های فروشگاه در دست نسخه‌ی دیگری از تاروو است که هم‌اکنون باز است. آن "
                                      "را ببندید و دوباره امتحان کنید.");
    case StoreFailureCause::noPermission:
        // The parentheses make `.arg` fill whichever language was chosen; without them only the
        // Persian text would get its folder.
        return (en ? QStringLiteral("Tarvo is not allowed to write in the folder “%1”. Give it access to the folder, "
                                   "or start it with another one (--data-dir).")
                  : QString::fromUtf8("تاروو اجازه‌ی نوشتن در پوشه‌ی «%1» را ندارد. به آن دسترسی بدهید یا "
                                      "برنامه را با پوشه‌ی دیگری (--data-dir) باز کنید.")).arg(isolatedPath(failure.folder));
    case StoreFailureCause::diskFull:
        return (en ? QStringLiteral("The disk that holds the folder “%1” is full. Free some space and try again.")
                  : QString::fromUtf8("دیسکی که پوشه‌ی «%1» روی آن است پر شده است. جا باز کنید و دوباره امتحان "
                                      "کنید.")).arg(isolatedPath(failure.folder));
    case StoreFailureCause::damagedNotKept:
        return (en ? QStringLiteral("A data file in the folder “%1” is damaged, and its damaged part could not be "
                                   "kept aside. Nothing was changed. Make room or give write access in the folder "
                                   "and try again.")
                  : QString::fromUtf8("یکی از پرونده‌های داده در پوشه‌ی «%1» آسیب دیده است و بخش آسیب‌دیده‌ی آن "
                                      "کنار گذاشته نشد. چیزی تغییر نکرد. در پوشه جا باز کنید یا اجازه‌ی نوشتن "
                                      "بدهید و دوباره امتحان کنید.")).arg(isolatedPath(failure.folder));
    case StoreFailureCause::other:
        return (en ? QStringLiteral("The shop's data in the folder “%1” could not be opened. Nothing was changed.")
                  : QString::fromUtf8("داده‌های فروشگاه در پوشه‌ی «%1» باز نشد. چیزی تغییر نکرد.")).arg(isolatedPath(failure.folder));
    }
    // Reached only when the value matches no enumerator; with no default branch, compilers can
    // warn about a cause left out above.
    return {};
}

}  // namespace app
