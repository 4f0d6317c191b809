/*
 * Works out the outcome of each picture action on a copy of the list, so the caller's list stays
 * as it was.
 */
#include "image_list_tools.h"

namespace imaging {

ImagesChange ImageListTools::makeMain(const QString& tapped) { return {.newMainImagePath = tapped}; }

ImagesChange ImageListTools::add(const QStringList& images, const QString& added) {
    return {.newMainImagePath = added, .newImageList = QStringList(images) << added};
}

// With a as the main picture, editing [a, b, a] into c gives [c, b, c], c as main and a reported
// for deletion.
ImagesChange ImageListTools::edit(const QStringList& images, const QString& mainImage, const QString& edited) {
    QStringList list = images;
    for (QString& entry : list)
        if (entry == mainImage) entry = edited;
    // A picture edited in place is still in use: it must not be deleted.
    const bool replaced = edited != mainImage;
    return {.newMainImagePath = edited,
            .newImageList = list,
            .deletedImagePath = replaced ? std::optional(mainImage) : std::nullopt};
}

ImagesChange ImageListTools::remove(const QStringList& images, const QString& mainImage) {
    QStringList list = images;
    list.removeOne(mainImage);
    // The emptiness test comes first because first() needs at least one entry.
    return {.newMainImagePath = list.isEmpty() ? std::nullopt : std::optional(list.first()),
            .newImageList = list,
            .deletedImagePath = mainImage};
}

}  // namespace imaging
