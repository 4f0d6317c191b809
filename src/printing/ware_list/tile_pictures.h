#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <atomic>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "printing/invoice/picture_loader.h"
#include "printing/layout/picture_block.h"

namespace printing {

// The ware pictures of one catalogue. A picture is read only when its page
// is drawn, scaled down while it is decoded to what its frame needs at
// print resolution, so ten thousand photos never sit in memory together.
// The pages of a part of the document are drawn in the order the tiles were
// made, so the next few dozen pictures after each one drawn are decoded (and
// encoded as the JPEG the file embeds) ahead on Qt's global pool while a page
// is drawn; a
// picture no thread of it has taken yet is decoded by the drawing thread
// itself, so a document never waits for a pool (perhaps its own) to find a
// thread. A photo of about its frame's print pixels and of modest size goes
// into the file as its own JPEG bytes, not decoded at all (the frame's clip
// keeps its middle). The last few are kept for wares that share a picture. A file that is
// missing or no picture draws the placeholder and is told to the problems
// once.
class TilePictures {
public:
    TilePictures(QImage placeholder, std::vector<PictureProblem>& problems);
    ~TilePictures();

    // The picture at the path for a frame of this size and fit; the
    // placeholder when no path is given.
    PictureSource at(const QString& path, QSizeF frame, PictureFit fit);

    // The picture of a ware that has none.
    static QImage placeholder();

    // A photo decoded as a tile of this frame and fit decodes it, before it is cut and shrunk to the frame: the
    // least work a catalogue's decoded picture takes (its benchmark's floor). Decoded even where the tile would
    // take the photo's bytes as they are.
    static QImage decodedFor(const QString& path, QSizeF frame, PictureFit fit);

private:
    struct Key {
        QString path;
        QSize pixels;
        PictureFit fit;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.path, key.pixels.width(), int(key.fit)); }
    struct Decoded {
        SourcedPicture picture;  // null when the file could not be read
        QString problem;
    };
    // A picture decoded ahead: by whichever thread takes it first, a pool
    // thread or the one that draws it.
    struct Ahead {
        explicit Ahead(Key picture) : key(std::move(picture)) {}
        const Key key;
        std::atomic_bool taken = false;
        std::promise<Decoded> promise;
        std::shared_future<Decoded> result = promise.get_future().share();
    };

    SourcedPicture read(const Key& key);
    // Starts decoding the pictures after the one being drawn.
    void scheduleAfter(const Key& key);
    static Key keyOf(const QString& path, QSizeF frame, PictureFit fit);
    static Decoded decode(const Key& key);
    // The reduction a photo of this size is decoded at for the key's frame.
    static int reductionFor(QSize whole, const Key& key);
    // Read from the file's bytes at the JPEG decoder's reduced size that
    // still covers the key's frame; a null image and the problem when it
    // cannot be read.
    static QImage readCovering(const Key& key, const QByteArray& file, QString& problem);
    // The file's bytes; none when it cannot be read or is too large to hold whole.
    static QByteArray fileBytes(const QString& path);
    // Whether a photo of these pixels and bytes goes into the file as it is.
    static bool takenAsItIs(QSize pixels, qint64 bytes, const Key& key);
    // The picture decoded ahead, or decoded now when no pool thread has taken it.
    static Decoded collect(const std::shared_ptr<Ahead>& ahead, const Key& key);
    static QImage fitted(const QImage& image, const Key& key);
    // The part of the picture smoothly shrunk to the size, on the calling thread.
    static QImage shrunk(QImage image, QRect part, QSize size);
    static QImage drawnAt(const QImage& image, const QRect& part, QSize size);

    QImage placeholder_;
    std::vector<PictureProblem>& problems_;
    std::mutex mutex_;
    std::vector<Key> order_;      // the pictures in the order their tiles were made
    std::vector<bool> started_;   // which of them were drawn or decoded ahead
    QHash<Key, std::list<size_t>> undrawn_;  // where each picture stands in that order, not yet drawn
    QHash<Key, std::shared_ptr<Ahead>> ahead_;
    QHash<Key, QImage> placeholders_;
    std::list<std::pair<Key, SourcedPicture>> recent_;
    QSet<QString> reported_;
};

}  // namespace printing
