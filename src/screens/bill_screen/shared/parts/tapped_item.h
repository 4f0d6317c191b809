#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace bill {

// Where the item a user tapped stands when its dialog answers: its own place
// while that still holds an item of the tapped id, else the first item of
// that id, else nowhere. Items sharing an id are never all replaced.
template <class T, class IdOf>
std::optional<std::size_t> tappedPlace(const std::vector<T>& items, std::size_t place, const auto& id, IdOf idOf) {
    if (place < items.size() && idOf(items[place]) == id) return place;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (idOf(items[i]) == id) return i;
    return std::nullopt;
}

}  // namespace bill
