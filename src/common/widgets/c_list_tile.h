#pragma once

#include "list_row_widget.h"

namespace widgets {

// The dense list row of panels and short lists: the icon column (from 200
// wide, the icon in the row's icon colour), the title and subtitle, and the
// trailing column (from 300 wide); a selected row shows in blue.
class CListTile final : public ListRowWidget {
    Q_OBJECT
public:
    explicit CListTile(ListRow row, QWidget* parent = nullptr);
};

}  // namespace widgets
