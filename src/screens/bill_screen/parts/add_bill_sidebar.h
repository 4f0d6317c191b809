#pragma once

#include <QList>
#include <QScrollArea>

#include "common/screen_type.h"

namespace bill {

// The bill editor's side bar on wide windows: its parts one under another,
// as high as the window and scrolling when they are higher.
class AddBillSidebar final : public QScrollArea {
    Q_OBJECT
public:
    AddBillSidebar(const QList<QWidget*>& parts, common::ScreenType layout, QWidget* parent = nullptr);

    // 300 on desktops, 200 on tablets.
    static int widthFor(common::ScreenType layout);
};

}  // namespace bill
