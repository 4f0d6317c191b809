#pragma once

#include "list_row_widget.h"

namespace widgets {

// The row inside a CustomTile: the icon column only when there is an icon,
// the second line read left to right. With both flags set, a tap on it opens
// the actions of the enclosing CustomTile, or closes them when open; the tile
// asks takesTaps() and handles the pointer, so the row can be dragged too.
class MyListTile final : public ListRowWidget {
    Q_OBJECT
public:
    MyListTile(ListRow row, bool slideEnabled, bool tapOpensActions, QWidget* parent = nullptr);

    void setFlags(bool slideEnabled, bool tapOpensActions);
    bool takesTaps() const { return slideEnabled_ && tapOpensActions_; }

private:
    bool slideEnabled_ = false;
    bool tapOpensActions_ = false;
};

}  // namespace widgets
