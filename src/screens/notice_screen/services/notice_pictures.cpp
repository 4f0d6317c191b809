#include "notice_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

#include "web_address.h"

namespace notice {

namespace {

constexpr int kMemoryPictures = 32;

QImage decode(QByteArray bytes, int sideCap) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > sideCap || size.height() > sideCap) return {};
    return reader.read();
}

}  // namespace

NoticePictures::NoticePictures(Limits limits, QObject* parent)
    : QObject(parent), limits_(std::move(limits)), network_(new QNetworkAccessManager(this)), memory_(kMemoryPictures) {
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!limits_.cacheFolder.isEmpty()) {
        auto* disk = new QNetworkDiskCache(network_);
        disk->setCacheDirectory(limits_.cacheFolder);
        disk->setMaximumCacheSize(limits_.cacheCap);
        network_->setCache(disk);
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
        done(*memory_.object(address));
        return;
    }
    const bool asked = waiting_.contains(address);
    waiting_[address].emplace_back(context, std::move(done));
    if (asked) return;
    if (!isWebAddress(address)) {
        finish(address, {});
        return;
    }
    QNetworkRequest request{QUrl(address.trimmed())};
    request.setTransferTimeout(limits_.transferMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply* reply = network_->get(request);
    auto overCap = std::make_shared<bool>(false);
    const qint64 cap = limits_.pictureCap;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, overCap, cap](qint64 received, qint64 total) {
        if ((received <= cap && total <= cap) || *overCap) return;
        *overCap = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, overCap, address] {
        reply->deleteLater();
        const bool fetched = !*overCap && reply->error() == QNetworkReply::NoError &&
                             isWebAddress(reply->url());  // a redirect may not leave the web
        finish(address, fetched ? decode(reply->readAll(), limits_.sideCap) : QImage());
    });
}

void NoticePictures::finish(const QString& address, const QImage& image) {
    memory_.insert(address, new QImage(image));
    const std::vector<Waiter> waiters = waiting_.take(address);
    for (const auto& [context, done] : waiters)
        if (context) done(image);
}

}  // namespace notice
