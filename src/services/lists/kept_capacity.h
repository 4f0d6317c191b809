#pragma once

#include <cstddef>

namespace lists {

// Makes room for `count` items in a container that is filled again on every
// rebuild. It grows with room to spare and never for less than it has, so a
// list one record longer than the last does not move to fresh memory, which
// the system must first map page by page.
template <class Container>
void reserveKept(Container& container, std::size_t count) {
    if constexpr (requires { container.capacity(); }) {
        if (container.capacity() < count) container.reserve(count + count / 8 + 16);
    } else {
        if (float(container.bucket_count()) * container.max_load_factor() < float(count))
            container.reserve(count + count / 8 + 16);
    }
}

}  // namespace lists
