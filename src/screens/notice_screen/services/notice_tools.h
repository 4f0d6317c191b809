#pragma once

#include <QFuture>
#include <QString>
#include <string>
#include <vector>

#include "notice_store.h"

namespace notice {

class BackendServices;

// The notices kept in step with the service. Whether one is still unseen is
// services::NoticeTools::checkNewNotifications, which the side bar asks too.
class NoticeTools {
public:
    inline static const QString kReadError = QStringLiteral("NoticeTools-readNotifications error");

    // What a valid reply changes: the notices not stored yet are put (of two
    // with one id, the later), stored ones stay as they are, seen or not,
    // and those the reply no longer lists are deleted.
    struct Merge {
        std::vector<model::Notice> puts;
        std::vector<std::string> deletes;
    };
    static Merge mergeNotices(const std::vector<NoticePtr>& stored, const std::vector<model::Notice>& reply);

    // Fetches the notices and merges a valid reply into the store: the puts
    // and the deletes in one commit. Any other answer changes
    // nothing. Never fails: a failed merge is recorded, without a message.
    static QFuture<void> readNotifications(BackendServices& backend, NoticeStore store, const QString& version);

    // The stored notice, opened: put back with `seen` set. A notice gone
    // meanwhile stays gone.
    static void markSeen(NoticeStore& store, const std::string& noticeId);
};

}  // namespace notice
