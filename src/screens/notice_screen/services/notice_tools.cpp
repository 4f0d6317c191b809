/*
 * Brings the stored notices in line with the service's reply. readNotifications waits for the
 * fetch, lets mergeNotices work out the difference without touching the store, and writes that
 * difference as one batch. Stored notices are not overwritten by the reply, which keeps their
 * local state.
 */
#include "notice_tools.h"

#include <algorithm>
#include <set>

#include "app/errors/error_handler.h"
#include "backend_services.h"
#include "common/jobs/run_then_callback.h"

namespace notice {

namespace {

std::string idOf(const model::Notice& notice) { return notice.noticeId.value_or(""); }

}  // namespace

// With a and b stored and a reply of b, c and a second c, the later c is put, b is left alone and
// a is deleted. Notices without an id share the empty id and so count as one.
NoticeTools::Merge NoticeTools::mergeNotices(const std::vector<NoticePtr>& stored,
                                             const std::vector<model::Notice>& reply) {
    std::set<std::string> storedIds;
    for (const auto& notice : stored)
        if (notice) storedIds.insert(idOf(*notice));
    std::set<std::string> replyIds;
    Merge merge;
    for (const auto& notice : reply) {
        const std::string id = idOf(notice);
        replyIds.insert(id);
        if (storedIds.count(id)) continue;
        const auto same = std::find_if(merge.puts.begin(), merge.puts.end(),
                                       [&id](const model::Notice& put) { return idOf(put) == id; });
        if (same != merge.puts.end())
            *same = notice;
        else
            merge.puts.push_back(notice);
    }
    for (const std::string& id : storedIds)
        if (!replyIds.count(id)) merge.deletes.push_back(id);
    return merge;
}

QFuture<void> NoticeTools::readNotifications(BackendServices& backend, NoticeStore store, const QString& version) {
    using Read = QFuture<BackendServices::Reply>;
    // The callback owns its copy of the store, so the caller's need not live until the answer
    // comes.
    return jobs::thenCallback(backend.readNotice(version), &backend, [store](const Read& done) mutable {
        try {
            const BackendServices::Reply reply = done.result();
            // None differs from an empty list: none changes nothing, while an empty list would
            // delete every stored notice.
            if (!reply) return;
            const Merge merge = mergeNotices(store.notices().values(), *reply);
            store.write(merge.puts, merge.deletes);
        } catch (...) {
            app::ErrorHandler::errorManger(nullptr, std::current_exception(), {.title = kReadError});
        }
    });
}

void NoticeTools::markSeen(NoticeStore& store, const std::string& noticeId) {
    const NoticePtr stored = store.notices().get(noticeId);
    if (!stored || stored->seen == true) return;
    store.putAll({stored->copyWith()});
}

}  // namespace notice
