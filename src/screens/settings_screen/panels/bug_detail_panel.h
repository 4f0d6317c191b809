#pragma once

#include "common/widgets/custom_dialog.h"
#include "screens/settings_screen/services/bug_log.h"

namespace settings {

// One entry of the error log in full, under its long date: the title, the
// error text and the date with the time, left to right and scrolling.
class BugDetailPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    explicit BugDetailPanel(const BugPtr& bug, QWidget* parent = nullptr);
};

}  // namespace settings
