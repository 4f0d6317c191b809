#pragma once

namespace services {

class Boxes;

// What the pages ask of the stored notices.
class NoticeTools {
public:
    // True while "notice_db" holds a notice not yet opened. Reads the box as
    // it is now and never fails: a box that cannot be read has nothing new.
    static bool checkNewNotifications(const Boxes& boxes);
};

}  // namespace services
