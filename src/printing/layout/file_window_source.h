#pragma once

#include <QFile>
#include <QString>
#include <qpdf/InputSource.hh>
#include <string>
#include <vector>

namespace printing {

// A file as qpdf reads it, through a window of its bytes kept in memory.
// qpdf moves about the file for every object it reads; its own file source
// asks the system for each move, which took a third of finishing a
// catalogue. Throws std::runtime_error when the file cannot be read.
class FileWindowSource final : public InputSource {
public:
    explicit FileWindowSource(const QString& path);

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const& getName() const override { return name_; }
    qpdf_offset_t tell() override { return position_; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { position_ = 0; }
    size_t read(char* buffer, size_t length) override;
    void unreadCh(char) override;

private:
    // Makes the window hold the byte at the position, if the file has one.
    bool windowAt(qpdf_offset_t position);

    QFile file_;
    std::string name_;
    qpdf_offset_t size_ = 0;
    qpdf_offset_t position_ = 0;
    qpdf_offset_t windowStart_ = 0;
    std::vector<char> window_;
};

}  // namespace printing
