/*
 * Turns a stored notice into the plain values a tile paints, with absent texts as empty strings.
 * It returns without waiting for a picture that still has to load.
 */
#include "notice_looks.h"

#include "screens/notice_screen/services/notice_pictures.h"
#include "screens/notice_screen/services/web_address.h"

namespace notice {

NoticeTileLook lookOf(const model::Notice& notice, NoticePictures& pictures, const QObject* context,
                      const std::function<void()>& onPicture) {
    NoticeTileLook look{.title = QString::fromStdString(notice.title.value_or("")),
                        .content = QString::fromStdString(notice.content.value_or("")),
                        .seen = notice.seen == true};
    const QString address = QString::fromStdString(notice.image.value_or(""));
    if (!isWebAddress(address)) return look;
    // A failed fetch is cached as a null image, so it counts as found here and repainting does not
    // start another load.
    if (const auto picture = pictures.cached(address))
        look.picture = *picture;
    else
        pictures.load(address, context, [onPicture](const QImage&) {
            if (onPicture) onPicture();
        });
    return look;
}

}  // namespace notice
