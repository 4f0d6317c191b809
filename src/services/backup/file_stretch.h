#pragma once

#include <QFile>
#include <functional>
#include <streambuf>
#include <string>
#include <vector>

namespace services {

// Throws the BackupError of a file that cannot be read.
[[noreturn]] void cannotRead(const QFile& file);

// A stretch of a file as a stream buffer for the document readers, with a
// text before and after it, reporting the file's bytes as it goes (read so
// far, the file's size). Throws BackupError when the file cannot be read.
class FileStretch : public std::streambuf {
public:
    FileStretch(QFile& file, const std::function<void(qint64, qint64)>* progress, qint64 from, qint64 to,
                std::string before = {}, std::string after = {});

protected:
    int_type underflow() override;

private:
    enum class Stage { before, file, after };

    int_type serve(char* data, qint64 size);

    QFile& file_;
    const std::function<void(qint64, qint64)>* progress_;
    qint64 to_;
    std::string before_, after_;
    std::vector<char> buffer_;
    Stage stage_ = Stage::before;
};

}  // namespace services
