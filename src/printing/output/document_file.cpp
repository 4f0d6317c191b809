#include "document_file.h"

#include <QFile>
#include <QThreadPool>
#include <fcntl.h>
#include <unistd.h>

namespace printing {

namespace {

// Bytes handed to the disk at a time: a step of a long document's writing.
constexpr qint64 kWritebackStep = 4 * 1024 * 1024;

}  // namespace

qint64 DocumentFile::writeData(const char* data, qint64 length) {
    const qint64 done = QSaveFile::writeData(data, length);
    if (done > 0) written_ += done;
    if (written_ - handedOn_ >= kWritebackStep) {
        // Starts the writing out of what the system holds from there on, and returns at once; what is still in
        // the file's buffer goes with the next step or the sync.
        ::sync_file_range(int(handle()), handedOn_, 0, SYNC_FILE_RANGE_WRITE);
        handedOn_ = written_;
    }
    return done;
}

bool DocumentFile::commitReplacing() {
    // Held open through the rename, the replaced file is freed where it is
    // closed. Opened without waiting: a pipe of that name has no writer.
    const int replaced = ::open(QFile::encodeName(fileName()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const bool done = commit();
    if (replaced >= 0) QThreadPool::globalInstance()->start([replaced] { ::close(replaced); });
    return done;
}

}  // namespace printing
