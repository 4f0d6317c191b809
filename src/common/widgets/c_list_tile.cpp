/*
 * Passes the row on to ListRowWidget with default options.
 */
#include "c_list_tile.h"

namespace widgets {

CListTile::CListTile(ListRow row, QWidget* parent) : ListRowWidget(std::move(row), ListRowOptions{}, parent) {}

}  // namespace widgets
