#pragma once

#include <chrono>
#include <optional>

#include "services/net/request_policy.h"

namespace stand_in {

// The program's own policies, shortened for a stand-in on this computer:
// a clock of `time`, a cap of `cap` where one is given, and pictures allowed
// from this computer, since no test has a public https host to serve them.
inline services::net::Policies policies(std::chrono::milliseconds time = std::chrono::milliseconds(3000),
                                        std::optional<qint64> cap = std::nullopt) {
    return [time, cap](services::net::Purpose purpose) {
        services::net::Policy policy = services::net::Policy::of(purpose);
        policy.time = time;
        if (cap) policy.replyCap = *cap;
        if (purpose == services::net::Purpose::noticePicture) policy.reach = services::net::Reach::secureOrLoopback;
        return policy;
    };
}

}  // namespace stand_in
