#pragma once

#include <QSaveFile>
#include <QString>

namespace printing {

// The file a document is saved to: written beside its place and put there
// whole, as QSaveFile does. Its bytes are handed to the disk as they are
// written, so that the sync before it takes its place waits for little more
// than the last of them. The file it replaces is let go of on a pool
// thread: freeing a large file's blocks can take longer than writing a
// small document.
class DocumentFile : public QSaveFile {
public:
    explicit DocumentFile(const QString& path) : QSaveFile(path) {}

    // As QSaveFile::commit.
    bool commitReplacing();

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    qint64 written_ = 0;
    qint64 handedOn_ = 0;  // where the bytes not yet handed to the disk start
};

}  // namespace printing
