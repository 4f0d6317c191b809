#pragma once

#include <QString>

#include "backup_boxes.h"
#include "backup_zip_reader.h"
#include "model/database_dorv.h"

namespace services {

// Puts every record of the document into its box under its own id; stored
// records with other ids stay. All or nothing: every id is checked before
// the first put, each box takes its records as one batch, and when a later
// box refuses its batch the boxes already written are put back as they were.
// Throws BackupError (the boxes then hold what they held before).
void putDocument(const model::DatabaseDorv& document, BackupBoxes& boxes);

// Copies the unpacked pictures into the application's picture folders,
// replacing pictures of the same name. Throws BackupError.
void bringInPictures(const ExtractedBackup& backup, const QString& wareFolder, const QString& customerFolder);

// Points the picture paths of every ware and customer at the application's
// picture folders by file name; a path whose file is not there is dropped, an
// empty path counts as none. Only records whose paths changed are put, one
// batch per box. Throws what the boxes throw.
void rebasePicturePaths(BackupBoxes& boxes, const QString& wareFolder, const QString& customerFolder);

}  // namespace services
