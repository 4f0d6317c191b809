#pragma once

#include <QString>
#include <vector>

#include "backup_boxes.h"
#include "backup_zip_reader.h"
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

    // Puts the batches, all or nothing: when a later box refuses its batch
    // the boxes already written are put back as they were. Throws
    // BackupError (the boxes then hold what they held before).
    void put();

    struct BoxBatch;  // one box's share, with what it held before

private:
    std::vector<BoxBatch> batches_;
};

// Puts every record of the document into its box under its own id; stored
// records with other ids stay. All or nothing, as DocumentBatches::put.
void putDocument(model::DatabaseDorv document, const BackupBoxes& boxes);

// Copies the unpacked pictures into the application's picture folders,
// replacing pictures of the same name. Throws BackupError.
void bringInPictures(const ExtractedBackup& backup, const QString& wareFolder, const QString& customerFolder);

// Points the picture paths of the document's wares and customers at the
// picture folders as rebasePicturePaths points the stored ones: done before
// the puts, on a worker, a restored record is written once and its paths
// are already where the pictures are. Touches no box.
void rebaseDocumentPictures(model::DatabaseDorv& document, const QString& wareFolder, const QString& customerFolder);

// Points the picture paths of every ware and customer at the application's
// picture folders by file name; a path whose file is not there is dropped, an
// empty path counts as none. Only records whose paths changed are put, one
// batch per box. Throws what the boxes throw.
void rebasePicturePaths(BackupBoxes& boxes, const QString& wareFolder, const QString& customerFolder);

}  // namespace services
