#pragma once

#include <QIODevice>
#include <qpdf/Pipeline.hh>
#include <stdexcept>

namespace printing {

// Hands qpdf's output to an open device; a short write throws.
class DevicePipeline final : public Pipeline {
public:
    explicit DevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}
    void write(unsigned char const* data, size_t length) override {
        if (device_.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
            throw std::runtime_error("cannot write the PDF: " + device_.errorString().toStdString());
    }
    void finish() override {}

private:
    QIODevice& device_;
};

}  // namespace printing
