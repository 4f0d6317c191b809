/*
 * Fetches pictures by address, decodes them within a size limit and keeps the results in memory.
 * The first load of an address sends the request and later ones join its list of waiters; finish
 * then stores the result and calls those whose context still lives. Failures travel the same path
 * as null images, with their reason kept apart.
 */
#include "notice_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkDiskCache>


namespace notice {

namespace {

// Each picture is inserted at the default cost of 1, so this counts pictures, not bytes.
constexpr int kMemoryPictures = 32;

QImage decode(QByteArray bytes, int sideCap) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so an oversized picture is refused
    // without the memory it would take. A format that cannot tell its size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > sideCap || size.height() > sideCap) return {};
    return reader.read();
}

}  // namespace

NoticePictures::NoticePictures(Limits limits, QObject* parent, const services::net::Policies& policies)
    : QObject(parent),
      limits_(std::move(limits)),
      exchange_(policies(services::net::Purpose::noticePicture)),
      memory_(kMemoryPictures) {
    if (!limits_.cacheFolder.isEmpty()) {
        auto* disk = new QNetworkDiskCache;
        disk->setCacheDirectory(limits_.cacheFolder);
        disk->setMaximumCacheSize(limits_.cacheCap);
        exchange_.useCache(disk);
    }
}

NoticePictures::~NoticePictures() = default;

std::optional<QImage> NoticePictures::cached(const QString& address) const {
    const QImage* image = memory_.object(address);
    if (!image) return std::nullopt;
    return *image;
}

void NoticePictures::load(const QString& address, const QObject* context, std::function<void(const QImage&)> done) {
    if (memory_.contains(address)) {
        // A picture in memory is handed over at once, before load returns.
        done(*memory_.object(address));
        return;
    }
    const bool asked = waiting_.contains(address);
    waiting_[address].emplace_back(context, std::move(done));
    if (asked) return;
    QNetworkRequest request{QUrl(address.trimmed(), QUrl::StrictMode)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    exchange_.send({.request = request}, [this, address](const services::net::Answer& answer) {
        const QImage image = answer.ok() ? decode(answer.body, limits_.sideCap) : QImage();
        if (image.isNull())
            failures_.insert(address, answer.ok() ? QStringLiteral("not a picture that can be shown") : answer.describe());
        finish(address, image);
    });
}

void NoticePictures::finish(const QString& address, const QImage& image) {
    // Stored before the callbacks run, so that they find it through cached. Null images are stored
    // too, which answers a failed address without a new request while the entry stays.
    memory_.insert(address, new QImage(image));
    // Taken out first, so a callback that calls load again cannot change the list being walked.
    const std::vector<Waiter> waiters = waiting_.take(address);
    for (const auto& [context, done] : waiters)
        if (context) done(image);
}

}  // namespace notice
