#include "tile_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>
#include <QPainter>
#include <QPainterPath>

#include "jpeg_codec.h"

namespace printing {

namespace {

// Print resolution of the tile pictures: sharp on paper, small in the file.
constexpr qreal kTilePixelsPerPoint = 200.0 / 72.0;
constexpr size_t kRecentPictures = 16;
// Pictures decoded ahead of the page being drawn: enough to keep every core
// busy, few enough to stay small (a 40 mm picture is under half a megabyte).
constexpr size_t kAhead = 48;
// What Qt's PDF writer encodes its pictures at: the same look, the same file size.
constexpr int kJpegQuality = 94;
// A photo file is read whole only up to this size, a camera's largest; a
// larger one (perhaps no photo at all) is read by Qt's reader from the disk,
// so that the pool's threads never hold gigabytes of file between them.
constexpr qint64 kMostWholeFileBytes = 32 * 1024 * 1024;

}  // namespace

TilePictures::TilePictures(QImage placeholder, std::vector<PictureProblem>& problems)
    : placeholder_(std::move(placeholder)), problems_(problems) {}

QImage TilePictures::placeholder() {
    // A grey card with a sun over two hills: the usual "no picture" sign.
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xBD, 0xBD, 0xBD));
    painter.drawEllipse(QPointF(200, 100), 28, 28);
    QPainterPath hills;
    hills.moveTo(40, 240);
    hills.lineTo(120, 130);
    hills.lineTo(175, 200);
    hills.lineTo(205, 165);
    hills.lineTo(260, 240);
    hills.closeSubpath();
    painter.drawPath(hills);
    return image;
}

TilePictures::~TilePictures() {
    // Pictures no thread has taken are not decoded any more; those being
    // decoded hold only their own state and end on their own.
    for (const auto& ahead : ahead_) ahead->taken = true;
}

TilePictures::Key TilePictures::keyOf(const QString& path, QSizeF frame, PictureFit fit) {
    return {path, (frame * kTilePixelsPerPoint).toSize().expandedTo(QSize(1, 1)), fit};
}

QImage TilePictures::decodedFor(const QString& path, QSizeF frame, PictureFit fit) {
    QString problem;
    return readCovering(keyOf(path, frame, fit), fileBytes(path), problem);
}

PictureSource TilePictures::at(const QString& path, QSizeF frame, PictureFit fit) {
    const Key key = keyOf(path, frame, fit);
    std::lock_guard lock(mutex_);
    if (path.isEmpty()) {
        // One placeholder of each frame, shared by every ware without a picture,
        // so the document holds it once.
        auto found = placeholders_.constFind(key);
        if (found == placeholders_.cend()) found = placeholders_.insert(key, fitted(placeholder_, key));
        return [image = *found] { return SourcedPicture{image, {}}; };
    }
    undrawn_[key].push_back(order_.size());
    order_.push_back(key);
    started_.push_back(false);
    return [this, key] { return read(key); };
}

QImage TilePictures::shrunk(QImage image, QRect part, QSize size) {
    // Qt's smooth scaling hands its stripes to the global pool and waits for
    // them, which on a busy machine (or from the pool's own threads, as here)
    // costs far more than the scaling. Halving with bilinear sampling averages
    // each square of four pixels, so halving down to under twice the size
    // and one bilinear step from there is as smooth, on this thread alone.
    // Each step reads its part in place: copying it out first took as long as
    // the shrinking.
    while (part.width() >= 2 * size.width() && part.height() >= 2 * size.height()) {
        image = drawnAt(image, part, QSize((part.width() + 1) / 2, (part.height() + 1) / 2));
        part = image.rect();
    }
    return part == image.rect() && part.size() == size ? image : drawnAt(image, part, size);
}

QImage TilePictures::drawnAt(const QImage& image, const QRect& part, QSize size) {
    QImage result(size, QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image, part);
    return result;
}

QImage TilePictures::fitted(const QImage& image, const Key& key) {
    if (image.isNull()) return image;
    if (key.fit == PictureFit::contain) {
        if (image.width() <= key.pixels.width() && image.height() <= key.pixels.height()) return image;
        return shrunk(image, image.rect(), image.size().scaled(key.pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    const QSize part = key.pixels.scaled(image.size(), Qt::KeepAspectRatio);
    const QRect middle(QPoint((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part);
    if (part.width() <= key.pixels.width()) return image.copy(middle);
    return shrunk(image, middle, key.pixels);
}

int TilePictures::reductionFor(QSize whole, const Key& key) {
    // The JPEG decoder decodes at a half, a quarter or an eighth of the size
    // for less work; between those steps (five eighths, say) it decodes slower
    // than at full size. So a photo is decoded at the smallest of those steps
    // that still covers the frame, and shrunk smoothly from there.
    if (!whole.isValid()) return 1;
    const QSize wanted = whole.scaled(key.pixels, key.fit == PictureFit::cover ? Qt::KeepAspectRatioByExpanding
                                                                               : Qt::KeepAspectRatio);
    int step = 1;
    while (step < 8 && whole.width() >= 2 * step * wanted.width() && whole.height() >= 2 * step * wanted.height())
        step *= 2;
    return step;
}

QByteArray TilePictures::fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostWholeFileBytes) return {};
    // Asked for its own size: a read of more makes room for all of it first,
    // 32 MB mapped and given back for every photo.
    return file.read(file.size());
}

bool TilePictures::takenAsItIs(QSize pixels, qint64 bytes, const Key& key) {
    // A photo that would be decoded at its full size anyway (under twice its
    // frame's print pixels across, as the application keeps its photos: 700
    // pixels wide) and of at most half a byte a frame pixel goes into the file
    // as it is: about the bytes that decoding, shrinking and encoding it again
    // would put there, printed sharper, for none of that work.
    return reductionFor(pixels, key) == 1 && bytes <= qint64(key.pixels.width()) * key.pixels.height() / 2;
}

QImage TilePictures::readCovering(const Key& key, const QByteArray& file, QString& problem) {
    if (std::optional<QImage> quick = JpegCodec::read(file, [&key](QSize whole) { return reductionFor(whole, key); }))
        return std::move(*quick);
    // Any other picture, and a JPEG the quick way does not read, as Qt reads it.
    QImageReader reader(key.path);
    reader.setAutoTransform(true);
    const QSize whole = reader.size();
    const int step = reductionFor(whole, key);
    if (step > 1) reader.setScaledSize(QSize(whole.width() / step, whole.height() / step));
    QImage image = reader.read();
    if (image.isNull())
        problem = QFileInfo(key.path).isFile() ? reader.errorString() : QStringLiteral("The picture file does not exist");
    return image;
}

TilePictures::Decoded TilePictures::decode(const Key& key) {
    QByteArray file = fileBytes(key.path);
    if (const std::optional<QSize> pixels = JpegCodec::embeddable(file); pixels && takenAsItIs(*pixels, file.size(), key)) {
        // Below zero, so it is never the cache key of a decoded picture.
        static std::atomic<qint64> lastKey = 0;
        return {{{}, std::move(file), *pixels, --lastKey}, {}};
    }
    QString problem;
    const QImage image = readCovering(key, file, problem);
    if (image.isNull()) return {{}, problem};
    // Encoded here, on the thread that decoded it, and not by the PDF writer on the thread that draws the pages.
    QImage shown = fitted(image.convertToFormat(QImage::Format_RGB32), key);
    QByteArray jpeg = JpegCodec::write(shown, kJpegQuality);
    return {{std::move(shown), std::move(jpeg)}, {}};
}

void TilePictures::scheduleAfter(const Key& key) {
    // Parts of a document drawn at once each read on from a place of their own.
    const auto places = undrawn_.find(key);
    if (places == undrawn_.end() || places->empty()) return;
    const size_t drawn = places->front();
    places->pop_front();
    started_[drawn] = true;
    for (size_t i = drawn + 1; i < order_.size() && i <= drawn + kAhead; ++i) {
        if (started_[i]) continue;
        started_[i] = true;
        const Key& next = order_[i];
        if (ahead_.contains(next)) continue;
        auto ahead = std::make_shared<Ahead>(next);
        ahead_.insert(next, ahead);
        // The pool's threads, one a core, so decoding ahead never crowds the machine.
        QThreadPool::globalInstance()->start([ahead] {
            if (!ahead->taken.exchange(true)) ahead->promise.set_value(decode(ahead->key));
        });
    }
}

TilePictures::Decoded TilePictures::collect(const std::shared_ptr<Ahead>& ahead, const Key& key) {
    // A pool thread that took the picture is decoding it now: waiting for it
    // waits for work under way, never for a thread to become free.
    if (ahead && ahead->taken.exchange(true)) return ahead->result.get();
    return decode(key);
}

SourcedPicture TilePictures::read(const Key& key) {
    std::shared_ptr<Ahead> pending;
    {
        std::lock_guard lock(mutex_);
        scheduleAfter(key);
        pending = ahead_.take(key);
        for (auto it = recent_.begin(); it != recent_.end(); ++it) {
            if (!(it->first == key)) continue;
            // A copy decoded ahead for a later tile is not needed any more.
            if (pending) pending->taken = true;
            recent_.splice(recent_.begin(), recent_, it);
            return recent_.front().second;
        }
    }
    const Decoded decoded = collect(pending, key);
    std::lock_guard lock(mutex_);
    SourcedPicture picture = decoded.picture;
    if (picture.isNull()) {
        if (!reported_.contains(key.path)) {
            reported_.insert(key.path);
            problems_.push_back({key.path, decoded.problem});
        }
        picture = {fitted(placeholder_, key), {}};
    }
    recent_.emplace_front(key, picture);
    if (recent_.size() > kRecentPictures) recent_.pop_back();
    return picture;
}

}  // namespace printing
