/*
 * Renders a frame as text and hashes it over the fields equality compares, so laziness changes
 * neither.
 */
#include "frame.h"

#include <typeinfo>

namespace dorv {

namespace {
// A negative length, as in a frame not yet written or read, prints as "null".
std::string lengthText(int64_t length) { return length < 0 ? "null" : std::to_string(length); }
}  // namespace

std::string Frame::toString() const {
    if (deleted) return "Frame.deleted(key: " + key.toString() + ", length: " + lengthText(length) + ")";
    return "Frame(key: " + key.toString() + ", value: " + value.toString() + ", length: " +
           lengthText(length) + ")";
}

std::size_t Frame::hash() const {
    return std::hash<std::string>{}(typeid(Frame).name()) ^ key.hash() ^ value.hash() ^
           std::hash<int64_t>{}(length) ^ (deleted ? 1231u : 1237u);
}

}  // namespace dorv
