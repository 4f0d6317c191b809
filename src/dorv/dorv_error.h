#pragma once

#include <stdexcept>
#include <string>

namespace dorv {

// The store's own failure. Its messages are part of the store's contract:
// callers and tests match them exactly.
class DorvError : public std::exception {
public:
    explicit DorvError(std::string message)
        : message_(std::move(message)), text_("DorvError: " + message_) {}

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string message_;
    std::string text_;
};

// A read that needs more bytes than remain in the frame or file image.
class DorvRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Malformed UTF-8 met while decoding; decoding never replaces bad bytes.
class Utf8Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dorv
