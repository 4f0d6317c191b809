#pragma once

#include <cstddef>

namespace ware_bench {

// The ware list page over a store of n generated wares: showing it until its
// first rows paint, one ware put while it is open until the list is current
// again, and the action bar's chip states for 200 groups and 500 tags with
// 10,000 wares selected; beside Qt's plain list of names and the scan of
// every stored ware per chip. Prints its rows; false when a target is missed.
bool runListScreenRows(std::size_t n);

}  // namespace ware_bench
