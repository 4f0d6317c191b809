#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QTemporaryFile>
#include <optional>
#include <vector>

namespace printing {

// Pictures that reach a PDF already encoded as JPEG files. Qt's writer encodes
// every picture it is given again, on the thread that draws the pages; a
// picture encoded ahead (on a pool's threads, beside its decoding) is drawn
// instead as a tiny stand-in that names it, its bytes held (up to a few tens
// of megabytes) or kept aside in a temporary file, and the finishing pass
// puts the bytes in the stand-in's place as they are. Noted while a document
// is painted, as DrawnText is.
class EmbeddedJpegs {
public:
    // One picture's bytes, held or in the temporary file, and its size in pixels.
    struct Jpeg {
        qint64 offset = 0;
        qint64 length = 0;
        QSize pixels;
        QByteArray held = {};  // empty when in the file
    };

    // Holding the bytes spares writing and reading them again; past this many
    // bytes they are kept in the file, so ten thousand photos never sit in memory.
    static constexpr qint64 kMostHeldBytes = 32 * 1024 * 1024;
    explicit EmbeddedJpegs(qint64 mostHeldBytes = kMostHeldBytes);

    // What to draw for a picture with these JPEG bytes of its pixels: the
    // same stand-in each time for the same picture (by the key that tells it
    // from the others), so the file holds it once. The stand-in is drawn losslessly, so its
    // pixels reach the file as they are. A null image when the bytes cannot
    // be kept aside; the picture itself is drawn then.
    QImage standIn(qint64 picture, QSize pixels, const QByteArray& jpeg);

    // The picture a stand-in's pixels (as the file holds them: red, green and
    // blue bytes) name, if they are a stand-in of this record.
    std::optional<Jpeg> named(const QByteArray& rgb) const;
    // The picture's JPEG bytes; empty when they cannot be read back.
    QByteArray bytes(const Jpeg& jpeg) const;

    // The record of the document painted on this thread, while one is.
    static EmbeddedJpegs* current();

    // Makes a record the current one for as long as it lives.
    class Scope {
    public:
        explicit Scope(EmbeddedJpegs& record);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EmbeddedJpegs* previous_;
    };

private:
    // Read back while the file is finished, after the last picture was kept.
    qint64 mostHeldBytes_;
    qint64 heldBytes_ = 0;
    mutable QTemporaryFile spool_;
    qint64 spoolEnd_ = 0;
    std::vector<Jpeg> jpegs_;
    QHash<qint64, QImage> standIns_;
};

}  // namespace printing
