#include "number_holder.h"

#include <exception>

namespace model {

uint64_t NumberHolder::apartBits(const Number& value) {
    const auto address = reinterpret_cast<uintptr_t>(new Number(value));
    // Heap addresses of the 64-bit systems this runs on take 47 or 48 bits.
    if (address > kPayloadMask) std::terminate();
    return kApartTag << kPayloadBits | address;
}

}  // namespace model
