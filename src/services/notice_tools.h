#pragma once

#include "box_watch.h"

namespace services {

class Boxes;

// What the pages ask of the stored notices.
class NoticeTools {
public:
    // True while "notice_db" holds a notice not yet opened. Reads the box as
    // it is now and never fails: a box that cannot be read has nothing new.
    static bool checkNewNotifications(const Boxes& boxes);
    // The box whose changes can change that answer.
    static WatchedBox watched(const Boxes& boxes);
};

}  // namespace services
