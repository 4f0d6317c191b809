/*
 * Checks that the query for new notifications is true exactly when the notices box holds at least
 * one unseen record. One boxes object is asked first while that box is closed, then again after
 * each row of a table has been stored in it. The box lives in a temporary folder named after the
 * process id, which is removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "model/record_adapters.h"
#include "services/box_names.h"
#include "services/boxes.h"
#include "services/notice_tools.h"
#include "../support/shared_store.h"

using services::NoticeTools;

namespace {

std::shared_ptr<const model::Notice> notice(const std::string& id, bool seen) {
    model::Notice n;
    n.noticeId = id;
    n.title = "notice " + id;
    n.seen = seen;
    return std::make_shared<const model::Notice>(std::move(n));
}

}  // namespace

TEST(NoticeTools, NewNotificationsOnlyWhileANoticeIsUnseen) {
    shared_store::registerRecordAdapters();
    const services::Boxes boxes(dorv::Dorv());
    EXPECT_FALSE(NoticeTools::checkNewNotifications(boxes));  // the box is not open: nothing new, no failure

    const auto dir = std::filesystem::temp_directory_path() / ("notice-tools-" + std::to_string(::getpid()));
    auto notices = dorv::Dorv().openBox<model::Notice>(services::box_names::kNotices, dir.string());
    const struct {
        std::vector<std::pair<std::string, bool>> stored;  // id, seen
        bool expected;
    } cases[] = {
        {{}, false},
        {{{"a", true}, {"b", true}}, false},
        {{{"a", true}, {"b", false}, {"c", true}}, true},
        {{{"a", false}}, true},
    };
    for (const auto& c : cases) {
        // The rows share one box, so each starts from empty: otherwise the unseen "b" of the third
        // row would still be there for the fourth.
        notices.clear();
        for (const auto& [id, seen] : c.stored) notices.put(id, notice(id, seen));
        EXPECT_EQ(NoticeTools::checkNewNotifications(boxes), c.expected) << "with " << c.stored.size() << " notices";
    }
    // Closed first, so the box no longer has its files open when the folder goes.
    notices.impl().close();
    std::filesystem::remove_all(dir);
}
