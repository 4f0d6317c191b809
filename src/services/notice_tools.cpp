#include "notice_tools.h"

#include <algorithm>
#include <exception>

#include "boxes.h"
#include "logging.h"

namespace services {

bool NoticeTools::checkNewNotifications(const Boxes& boxes) {
    try {
        const auto notices = boxes.box(kNoticeBox).values();
        return std::any_of(notices.begin(), notices.end(),
                           [](const auto& notice) { return notice->seen == false; });
    } catch (const std::exception& e) {
        // Only a badge hangs on the answer; the page goes on without it.
        qCDebug(lcNotices) << "NoticeTools - checkNewNotifications:" << e.what();
        return false;
    }
}

WatchedBox NoticeTools::watched(const Boxes& boxes) { return WatchedBox(boxes.box(kNoticeBox)); }

}  // namespace services
