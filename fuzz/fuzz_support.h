#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "dorv/binary_writer_impl.h"
#include "dorv/dorv_error.h"
#include "dorv/type_registry.h"

namespace fuzz {

// The store's own adapters plus the test record adapter, registered the way
// the store root registers them: built-in ones first.
const dorv::TypeRegistryImpl& registry();

// Runs a decoding step and tells whether it went through. The store's
// refusals of bad bytes are expected answers; any other exception escapes and
// libFuzzer reports it as a crash.
template <class Decode>
bool decodes(Decode&& decode) {
    try {
        decode();
        return true;
    } catch (const dorv::DorvError&) {
    } catch (const dorv::DorvRangeError&) {
    } catch (const dorv::Utf8Error&) {
    }
    return false;
}

// The bytes a fresh writer produces, or none when the writer refuses: a
// decoded value may be one no write can store (an integer read from a
// float64 beyond 2^53, say).
std::optional<dorv::Bytes> encoded(const std::function<void(dorv::BinaryWriterImpl&)>& write);

// Stops the run on a broken invariant; libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
