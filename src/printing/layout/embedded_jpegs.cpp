#include "embedded_jpegs.h"

#include <QDir>

namespace printing {

namespace {

thread_local EmbeddedJpegs* currentJpegs = nullptr;

// The first pixel of every stand-in: a colour no one would draw as a two-pixel picture.
constexpr QRgb kStandInMark = 0xFFD17E35;
// The second pixel holds the picture's number, in three bytes.
constexpr size_t kMostJpegs = 1 << 24;

}  // namespace

QImage EmbeddedJpegs::standIn(qint64 picture, QSize pixels, const QByteArray& jpeg) {
    const auto known = standIns_.constFind(picture);
    if (known != standIns_.cend()) return *known;
    if (jpegs_.size() >= kMostJpegs || jpeg.isEmpty()) return {};
    if (heldBytes_ + jpeg.size() <= mostHeldBytes_) {
        // Held as the picture's maker gave them: a share of its bytes, not a copy.
        heldBytes_ += jpeg.size();
        jpegs_.push_back({0, jpeg.size(), pixels, jpeg});
    } else {
        if (!spool_.isOpen()) {
            spool_.setFileTemplate(QDir::tempPath() + QStringLiteral("/tarvo-jpegs-XXXXXX"));
            if (!spool_.open()) return {};
        }
        if (!spool_.seek(spoolEnd_) || spool_.write(jpeg) != jpeg.size()) return {};
        jpegs_.push_back({spoolEnd_, jpeg.size(), pixels});
        spoolEnd_ += jpeg.size();
    }
    const size_t number = jpegs_.size() - 1;
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, kStandInMark);
    image.setPixel(1, 0, 0xFF000000u | QRgb(number));
    standIns_.insert(picture, image);
    return image;
}

std::optional<EmbeddedJpegs::Jpeg> EmbeddedJpegs::named(const QByteArray& rgb) const {
    if (rgb.size() != 6) return std::nullopt;
    const auto byte = [&rgb](int i) { return QRgb(quint8(rgb[i])); };
    if ((0xFF000000u | byte(0) << 16 | byte(1) << 8 | byte(2)) != kStandInMark) return std::nullopt;
    const size_t number = byte(3) << 16 | byte(4) << 8 | byte(5);
    if (number >= jpegs_.size()) return std::nullopt;
    return jpegs_[number];
}

EmbeddedJpegs::EmbeddedJpegs(qint64 mostHeldBytes) : mostHeldBytes_(mostHeldBytes) {}

QByteArray EmbeddedJpegs::bytes(const Jpeg& jpeg) const {
    if (!jpeg.held.isEmpty()) return jpeg.held;
    // Reading never moves where standIn writes: every write seeks to the end first.
    if (!spool_.flush() || !spool_.seek(jpeg.offset)) return {};
    QByteArray data = spool_.read(jpeg.length);
    return data.size() == jpeg.length ? data : QByteArray();
}

EmbeddedJpegs* EmbeddedJpegs::current() { return currentJpegs; }

EmbeddedJpegs::Scope::Scope(EmbeddedJpegs& record) : previous_(currentJpegs) { currentJpegs = &record; }

EmbeddedJpegs::Scope::~Scope() { currentJpegs = previous_; }

}  // namespace printing
