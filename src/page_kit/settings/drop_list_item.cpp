/*
 * Makes the bound drop list first, since Field takes its control at construction, then passes
 * control and refresh together to the private constructor, which splits them between the row and
 * `list_`. The list starts without a parent and the row's layout adopts it.
 */
#include "drop_list_item.h"

namespace settings_kit {

DropListItem::DropListItem(Params params, QWidget* parent)
    : DropListItem(params.label,
                   boundDropList(std::move(params.value),
                                 {.items = std::move(params.items),
                                  .labels = std::move(params.labels),
                                  .width = params.width,
                                  .height = kHeight,
                                  .fontSize = 13},
                                 std::move(params.onChanged), nullptr),
                   parent) {}

DropListItem::DropListItem(const QString& label, Bound<widgets::DropListModel> bound, QWidget* parent)
    : Field(label, bound.control, parent), list_(bound.control) {
    setRefresh(std::move(bound.refresh));
}

}  // namespace settings_kit
