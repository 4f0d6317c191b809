#pragma once

#include <cstdint>
#include <string>

#include "key.h"
#include "value.h"

namespace dorv {

// One record or one deletion of a box file, in memory.
struct Frame {
    Key key;
    Value value;             // none in a deletion frame
    bool deleted = false;
    bool lazy = false;       // no box of this system loads values lazily
    int64_t length = -1;     // -1 until written or read

    static Frame of(Key key, Value value) { return Frame{std::move(key), std::move(value)}; }
    static Frame deletion(Key key) { return Frame{std::move(key), Value{}, true}; }

    std::string toString() const;
    std::size_t hash() const;

    // Laziness does not count.
    friend bool operator==(const Frame& a, const Frame& b) {
        return a.key == b.key && a.value == b.value && a.length == b.length && a.deleted == b.deleted;
    }
};

}  // namespace dorv
