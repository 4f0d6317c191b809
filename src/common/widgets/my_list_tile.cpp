/*
 * Sets the tile's row options and keeps the cursor in step with its two flags: a pointing hand
 * only while both are set.
 */
#include "my_list_tile.h"

namespace widgets {

MyListTile::MyListTile(ListRow row, bool slideEnabled, bool tapOpensActions, QWidget* parent)
    : ListRowWidget(std::move(row), ListRowOptions{.leadingNeedsIcon = true, .secondLineLeftToRight = true}, parent) {
    setFlags(slideEnabled, tapOpensActions);
}

void MyListTile::setFlags(bool slideEnabled, bool tapOpensActions) {
    slideEnabled_ = slideEnabled;
    tapOpensActions_ = tapOpensActions;
    if (takesTaps())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

}  // namespace widgets
