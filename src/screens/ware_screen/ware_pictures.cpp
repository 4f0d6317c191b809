/*
 * Works out the picture fields of a ware about to be saved and manages the files behind them.
 * Copying starts from the stored record's fields, copies in the pictures that record does not
 * hold, and collects each new file in one list. That list drives the undo: a failed copy discards
 * it before throwing, and a caller whose write fails can pass it to the discard step. Deleting
 * removed pictures is separate and limited to the picture folder.
 */
#include "ware_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/files/file_helpers.h"
#include "app/paths/address.h"

namespace ware {

namespace {

// Copies or throws, leaving none of this save's copies behind.
QString copied(const QString& source, const QString& wareId, const QString& folder, QStringList& made) {
    const auto copy = app::saveImage(source, wareId, folder);
    if (!copy) {
        WarePictures::discard(made);
        throw PictureCopyError("خطا در کپی کردن تصویر در مسیر جدید: " + source.toStdString());
    }
    made.append(*copy);
    return *copy;
}

bool holds(const std::optional<std::vector<std::string>>& list, const QString& path) {
    return list && std::find(list->begin(), list->end(), path.toStdString()) != list->end();
}

}  // namespace

WarePictures::Copied WarePictures::copy(const std::optional<QStringList>& list, const std::optional<QString>& mainPath,
                                        const model::Ware* stored, const QString& wareId) {
    Copied out;
    // Without a new list, the stored images pass through unchanged; without a stored ware, both
    // fields start empty.
    if (stored) {
        out.images = stored->images;
        out.imagePath = stored->imagePath;
    }
    std::optional<QString> main = mainPath;
    if (list) {
        const QString folder = app::Address::waresImage();
        QStringList working = *list;
        for (QString& path : working) {
            if (stored && holds(stored->images, path)) continue;
            const QString old = path;
            path = copied(old, wareId, folder, out.newFiles);
            // The main picture follows its file to the copied path. With list [a.jpg] and main
            // a.jpg, main becomes the copy's path, is then found in the images, and is not copied
            // a second time.
            if (main == old) main = path;
        }
        // An empty list gives a present but empty vector, not a missing one.
        out.images = std::vector<std::string>();
        for (const QString& path : working) out.images->push_back(path.toStdString());
    }
    const std::optional<std::string> mainText = main ? std::optional(main->toStdString()) : std::nullopt;
    if (mainText != out.imagePath) {
        if (main && holds(out.images, *main))
            out.imagePath = mainText;
        else if (main)
            out.imagePath = copied(*main, wareId, app::Address::waresImage(), out.newFiles).toStdString();
        else
            out.imagePath.reset();
    }
    return out;
}

void WarePictures::discard(const QStringList& files) {
    for (const QString& file : files) app::deleteImageFile(file);
}

bool WarePictures::isInPictureFolder(const QString& path) {
    const QString folder = QFileInfo(app::Address::waresImage()).canonicalFilePath();
    // Canonical paths resolve links and "..", and are empty for a file that does not exist. The
    // added slash keeps a sibling such as "wares2/x.jpg" from matching the folder "wares".
    const QString file = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

void WarePictures::deleteRemoved(const QStringList& paths) {
    for (const QString& path : paths)
        if (isInPictureFolder(path)) app::deleteImageFile(path);
}

}  // namespace ware
