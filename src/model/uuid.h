#pragma once

#include <string>

namespace model {

// Time-based UUIDs (version 1) with a random node id whose multicast bit is
// set, so no hardware address leaks. Ids made in one process never repeat:
// the timestamp moves on by one tick when the clock has not.
class Uuid {
public:
    static std::string v1();
};

}  // namespace model
