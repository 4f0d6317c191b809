#pragma once

// What a list page's header names of the kit: the frame and the details
// slot it holds, the list and its stack by name.
#include "page_kit/lists/details_slot.h"
#include "page_kit/lists/list_frame.h"

class QListView;

namespace lists {
class ListStack;
}  // namespace lists

namespace widgets {
class CustomSearchBar;
class EmptyHolder;
}  // namespace widgets
