#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dorv/key.h"
#include "model/ware.h"

namespace ware {

// Box keys in the box's order, by position, beside the wares at the same
// positions. A ware is nearly always stored under its own id, which the ware
// holds already: such a key is read from the ware there, and only a key that
// is not its ware's id has its text (or number) kept here. A key inserted
// later appends its own; the room of a key taken out stays unused.
class KeyColumn {
public:
    using Wares = std::vector<std::shared_ptr<const model::Ware>>;

    void clear();
    // Room for n keys, and some more put later.
    void reserve(std::size_t n);
    void push_back(const dorv::Key& key, const model::Ware& ware);
    std::size_t size() const { return refs_.size(); }

    // `wares` are the wares at the column's positions.
    // The first position whose key is not before `key`.
    std::size_t lowerBound(const dorv::Key& key, const Wares& wares) const;
    bool holds(std::size_t position, const dorv::Key& key, const Wares& wares) const;
    // The key of the ware now at `position`, or the key that takes it.
    void replace(std::size_t position, const dorv::Key& key, const model::Ware& ware);
    void insert(std::size_t position, const dorv::Key& key, const model::Ware& ware);
    void erase(std::size_t position);

private:
    struct Ref {
        uint32_t start = 0;   // of the key's text in chars_, or of its number's bytes
        uint32_t length = 0;  // of the text; or kOwnId, kNumber
    };
    static constexpr uint32_t kOwnId = UINT32_MAX;      // the ware's own id
    static constexpr uint32_t kNumber = UINT32_MAX - 1;  // an integer key, its eight bytes in chars_

    Ref refOf(const dorv::Key& key, const model::Ware& ware);
    // Below, equal to or above zero as the key at `position` is before,
    // equal to or after `key`, in the box's order.
    int compare(std::size_t position, const dorv::Key& key, const Wares& wares) const;

    std::string chars_;
    std::vector<Ref> refs_;
};

}  // namespace ware
