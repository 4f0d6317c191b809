#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <list>
#include <memory>
#include <mutex>

#include "printing/invoice/picture_loader.h"
#include "printing/layout/picture_block.h"

namespace printing {

// The ware pictures of one catalogue. A picture is read only when its page
// is drawn, scaled down while it is decoded to what its frame needs at
// print resolution, so ten thousand photos never sit in memory together;
// the last few are kept for wares that share a picture. A file that is
// missing or no picture draws the placeholder and is told to the problems
// once.
class TilePictures {
public:
    TilePictures(QImage placeholder, std::vector<PictureProblem>& problems);

    // The picture at the path for a frame of this size and fit; the
    // placeholder when no path is given.
    PictureSource at(const QString& path, QSizeF frame, PictureFit fit);

    // The picture of a ware that has none.
    static QImage placeholder();

private:
    struct Key {
        QString path;
        QSize pixels;
        PictureFit fit;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.path, key.pixels.width(), int(key.fit)); }

    QImage read(const Key& key);
    QImage fitted(const QImage& image, const Key& key) const;

    QImage placeholder_;
    std::vector<PictureProblem>& problems_;
    std::mutex mutex_;
    std::list<std::pair<Key, QImage>> recent_;
    QSet<QString> reported_;
};

}  // namespace printing
