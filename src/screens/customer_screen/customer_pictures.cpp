/*
 * Decides which picture a customer's record keeps on a save, and deletes picture files only from
 * the customers' own folder. An empty path counts as no picture throughout.
 */
#include "customer_pictures.h"

#include <QDir>
#include <QFileInfo>

#include "app/files/file_helpers.h"
#include "app/paths/address.h"

namespace customer {

namespace {

std::optional<QString> qtext(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return QString::fromStdString(*text);
}

}  // namespace

CustomerPictures::Saved CustomerPictures::save(const std::optional<QString>& shown,
                                               const std::optional<std::string>& stored,
                                               const std::string& customerId) {
    const std::optional<QString> shownPath = shown && !shown->isEmpty() ? shown : std::nullopt;
    // An unchanged picture is not copied again, and newFile stays empty, so a failed write has no
    // file to remove.
    if (shownPath == qtext(stored)) return {.image = stored};
    if (!shownPath) return {};
    const auto copied = app::saveImage(shownPath, QString::fromStdString(customerId), app::Address::customersImage());
    if (!copied) return {.image = stored, .copyFailed = true};
    return {.image = copied->toStdString(), .newFile = copied};
}

void CustomerPictures::deleteOwn(const std::optional<std::string>& image) {
    const auto path = qtext(image);
    if (path && isInPictureFolder(*path)) app::deleteImageFile(path);
}

// Compares canonical paths, so links and ".." in the folder part are resolved first; a file in a
// subfolder does not count. A missing folder gives an empty path, which must be refused or it
// would equal a missing parent.
bool CustomerPictures::isInPictureFolder(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QFileInfo(app::Address::customersImage()).canonicalFilePath();
    const QString parent = file.absoluteDir().canonicalPath();
    return !folder.isEmpty() && parent == folder && file.isFile() && !file.isSymLink();
}

}  // namespace customer
