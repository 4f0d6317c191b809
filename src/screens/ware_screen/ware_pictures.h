#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ware.h"

namespace ware {

// A picture that could not be copied into the wares' picture folder.
class PictureCopyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture files of one ware save. Pictures are copied into the wares'
// picture folder under the ware's id before the record is written; removed
// ones are deleted only after it was written, and only inside that folder.
class WarePictures {
public:
    struct Copied {
        std::optional<std::string> imagePath;
        std::optional<std::vector<std::string>> images;
        QStringList newFiles;  // made by this save: removed again if the write fails
    };

    // The record's picture fields for the page's list and main picture. A
    // picture the stored ware already holds is kept as it is; any other is
    // copied. A failed copy removes the copies made so far and throws, so no
    // record points at a picture that is not there.
    static Copied copy(const std::optional<QStringList>& list, const std::optional<QString>& mainPath,
                       const model::Ware* stored, const QString& wareId);
    // Removes files this save made (after a failed write).
    static void discard(const QStringList& files);
    // Deletes the removed pictures that lie in the wares' picture folder;
    // any other path (an older or restored record's) is left alone.
    static void deleteRemoved(const QStringList& paths);
    static bool isInPictureFolder(const QString& path);
};

}  // namespace ware
