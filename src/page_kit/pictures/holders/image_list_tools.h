#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace imaging {

// One change of a ware's pictures as its holder reports it: the new main
// picture (none clears it), the new list (none: the list stays), and a
// picture the owner deletes when it saves the ware.
struct ImagesChange {
    std::optional<QString> newMainImagePath = {};
    std::optional<QStringList> newImageList = {};
    std::optional<QString> deletedImagePath = {};

    friend bool operator==(const ImagesChange&, const ImagesChange&) = default;
};

// The list arithmetic of the picture holder's actions. No file is touched:
// a replaced or removed picture is only reported.
class ImageListTools {
public:
    // A tapped thumbnail becomes the main picture; nothing else changes.
    static ImagesChange makeMain(const QString& tapped);
    // A new picture joins the end of the list and becomes the main one.
    static ImagesChange add(const QStringList& images, const QString& added);
    // The edited file takes the place of every entry of the main picture and
    // becomes the main one; the former main picture is reported for deletion
    // (unless the edit kept its path).
    static ImagesChange edit(const QStringList& images, const QString& mainImage, const QString& edited);
    // The first entry of the main picture leaves the list; the new first
    // picture (none for an empty list) becomes the main one.
    static ImagesChange remove(const QStringList& images, const QString& mainImage);
};

}  // namespace imaging
