#pragma once

#include "key.h"
#include "value.h"

namespace dorv {

// One change of a box: the key and its new value, or no value for a removal.
struct BoxEvent {
    Key key;
    Value value;
    bool deleted = false;

    friend bool operator==(const BoxEvent& a, const BoxEvent& b) {
        return a.key == b.key && a.value == b.value && a.deleted == b.deleted;
    }
};

}  // namespace dorv
