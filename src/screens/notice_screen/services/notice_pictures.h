#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "services/net/exchange.h"

namespace notice {

// The notices' pictures, fetched from their web addresses under the network
// layer's rules for pictures (an address from outside: public https only,
// within the picture's cap). A picture too large to decode is dropped, and
// the disk cache holds at most its own cap. Pictures already decoded are
// kept in memory for the tiles that show them again.
class NoticePictures final : public QObject {
    Q_OBJECT
public:
    struct Limits {
        QString cacheFolder{};              // none: no disk cache
        qint64 cacheCap = 20 * 1024 * 1024;  // bytes on disk
        int sideCap = 4096;                  // pixels of the longer side
    };

    explicit NoticePictures(Limits limits, QObject* parent = nullptr,
                            const services::net::Policies& policies = services::net::Policy::of);
    ~NoticePictures() override;

    // The picture of that address once it was fetched (a null image when it
    // could not be); none before.
    std::optional<QImage> cached(const QString& address) const;
    // Fetches the picture unless it is here or on its way; `done` runs with
    // it, on this object's thread, unless `context` (required) is gone by
    // then. An
    // address that is not of the web, or a picture that cannot be fetched or
    // read, yields a null image and is not asked for again.
    void load(const QString& address, const QObject* context, std::function<void(const QImage&)> done);

    // Why the picture of that address could not be had; empty when it
    // could, or was not asked for.
    QString failure(const QString& address) const { return failures_.value(address); }

    const Limits& limits() const { return limits_; }

private:
    using Waiter = std::pair<QPointer<const QObject>, std::function<void(const QImage&)>>;
    void finish(const QString& address, const QImage& image);

    Limits limits_;
    services::net::Exchange exchange_;
    QCache<QString, QImage> memory_;
    QHash<QString, std::vector<Waiter>> waiting_;
    QHash<QString, QString> failures_;
};

}  // namespace notice
