#pragma once

#include <utility>
#include <vector>

#include "key.h"
#include "value.h"

namespace dorv {

class BoxImpl;

// One box's share of a commit: records to put and keys to delete.
struct BoxWrites {
    BoxImpl* box = nullptr;
    std::vector<std::pair<Key, Value>> puts;
    std::vector<Key> deletes;
};

// Writes every box's share as one commit: when it returns, all of it is in
// the operating system; when it throws, and after a kill or a power cut in
// the middle, no box holds any of it.
void commitAcross(std::vector<BoxWrites> writes);

}  // namespace dorv
