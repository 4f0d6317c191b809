#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "backup_boxes.h"
#include "backup_zip_reader.h"
#include "dorv/commit.h"
#include "model/database_dorv.h"

namespace services {

// A document's records made into one batch per box, every id checked;
// nothing is put yet. The records are moved, never copied: a large shop's
// document is held once.
class DocumentBatches {
public:
    // Throws BackupError for a record without an id a box can keep.
    DocumentBatches(model::DatabaseDorv document, const BackupBoxes& boxes);
    DocumentBatches(DocumentBatches&&) noexcept;
    ~DocumentBatches();

    // Puts every box's batch as one commit: after a failure, a kill or a
    // power cut, every box holds all of it or none. Puts once: the records
    // go to the boxes. Throws BackupError, with the store's error nested in
    // it (the boxes then hold what they held before).
    void put();

private:
    std::vector<dorv::BoxWrites> batches_;
};

// Puts every record of the document into its box under its own id; stored
// records with other ids stay. All or nothing, as DocumentBatches::put.
void putDocument(model::DatabaseDorv document, const BackupBoxes& boxes);

// Copies the unpacked pictures into the application's picture folders,
// replacing pictures of the same name. Throws BackupError.
void bringInPictures(const ExtractedBackup& backup, const QString& wareFolder, const QString& customerFolder);

// The pictures in the ware and customer picture folders, by file name. A
// large shop's folders take a while to walk: a restore walks them once on
// its worker, for the document's records, and its stored records are then
// rebased against the same, each folder walked again only when it changed
// since.
class PicturesInFolders {
public:
    PicturesInFolders(const QString& wareFolder, const QString& customerFolder);
    PicturesInFolders(PicturesInFolders&&) noexcept;
    PicturesInFolders& operator=(PicturesInFolders&&) noexcept;
    ~PicturesInFolders();

private:
    friend void rebaseDocumentPictures(model::DatabaseDorv& document, const PicturesInFolders& pictures);
    friend void rebasePicturePaths(BackupBoxes& boxes, PicturesInFolders& pictures);
    struct Folders;
    std::unique_ptr<Folders> folders_;
};

// Points the picture paths of the document's wares and customers at the
// picture folders as rebasePicturePaths points the stored ones: done before
// the puts, on a worker, a restored record is written once and its paths
// are already where the pictures are. Touches no box.
void rebaseDocumentPictures(model::DatabaseDorv& document, const PicturesInFolders& pictures);
void rebaseDocumentPictures(model::DatabaseDorv& document, const QString& wareFolder, const QString& customerFolder);

// Points the picture paths of every ware and customer at the application's
// picture folders by file name; a path whose file is not there is dropped, an
// empty path counts as none. Only records whose paths changed are put, in
// one commit. Throws what the store throws, with nothing written.
void rebasePicturePaths(BackupBoxes& boxes, PicturesInFolders& pictures);
void rebasePicturePaths(BackupBoxes& boxes, const QString& wareFolder, const QString& customerFolder);

}  // namespace services
