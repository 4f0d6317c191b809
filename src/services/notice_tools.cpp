#include "notice_tools.h"

#include <QLoggingCategory>
#include <algorithm>
#include <exception>

#include "boxes.h"

namespace services {

namespace {

// Debug lines for whoever turns the category on (QT_LOGGING_RULES); silent by default.
Q_LOGGING_CATEGORY(lcNotices, "tarvo.notices", QtWarningMsg)

}  // namespace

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
