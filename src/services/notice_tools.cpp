#include "notice_tools.h"

#include <QDebug>
#include <algorithm>
#include <exception>

#include "dorv_boxes.h"

namespace services {

bool NoticeTools::checkNewNotifications() {
    try {
        const auto notices = DorvBoxes::getNotice().values();
        return std::any_of(notices.begin(), notices.end(),
                           [](const auto& notice) { return notice->seen == false; });
    } catch (const std::exception& e) {
        // Only a badge hangs on the answer; the page goes on without it.
        qDebug() << "NoticeTools - checkNewNotifications:" << e.what();
        return false;
    }
}

}  // namespace services
