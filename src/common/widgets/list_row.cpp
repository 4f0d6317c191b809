/*
 * Picks a row's optional columns: 250 wide leaves room for an icon but no trailing texts.
 */
#include "list_row.h"

namespace widgets {

RowColumns rowColumns(int width, const ListRow& row, const ListRowOptions& options) {
    return {.leading = width >= 200 && (!options.leadingNeedsIcon || !row.icon.isNull()), .trailing = width >= 300};
}

}  // namespace widgets
