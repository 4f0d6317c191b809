#pragma once

#include <string>

#include "dorv_error.h"
#include "encoding_limits.h"

namespace dorv {

// Counts the nesting of one read() or write() call chain and refuses values
// nested deeper than the encoding allows.
class NestingGuard {
public:
    NestingGuard(int& depth, const char* operation) : depth_(depth) {
        if (++depth_ > limits::kMaxNesting) {
            --depth_;
            throw DorvError(std::string("Cannot ") + operation + " value: nesting is deeper than " +
                            std::to_string(limits::kMaxNesting) + " levels.");
        }
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

}  // namespace dorv
