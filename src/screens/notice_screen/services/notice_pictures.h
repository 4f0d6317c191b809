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

class QNetworkAccessManager;

namespace notice {

// The notices' pictures, fetched from their web addresses. A notice is not
// trusted, so only http and https are fetched, a picture larger than its cap
// is dropped unread, and the disk cache holds at most its own cap. Pictures
// already decoded are kept in memory for the tiles that show them again.
class NoticePictures final : public QObject {
    Q_OBJECT
public:
    struct Limits {
        QString cacheFolder{};               // none: no disk cache
        qint64 pictureCap = 2 * 1024 * 1024;  // bytes of one picture
        qint64 cacheCap = 20 * 1024 * 1024;   // bytes on disk
        int sideCap = 4096;                   // pixels of the longer side
        int transferMs = 20000;
    };

    explicit NoticePictures(Limits limits, QObject* parent = nullptr);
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

    const Limits& limits() const { return limits_; }

private:
    using Waiter = std::pair<QPointer<const QObject>, std::function<void(const QImage&)>>;
    void finish(const QString& address, const QImage& image);

    Limits limits_;
    QNetworkAccessManager* network_;
    QCache<QString, QImage> memory_;
    QHash<QString, std::vector<Waiter>> waiting_;
};

}  // namespace notice
