#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dorv/key.h"

namespace ware {

// Box keys in the box's order, by position, their texts packed in one
// buffer: a list of 100,000 keys is made without 100,000 allocations. A key
// inserted later appends its text; the text of a key taken out stays unused.
class KeyColumn {
public:
    void clear();
    // Room for n keys (and some more put later) of about `chars` bytes in all.
    void reserve(std::size_t n, std::size_t chars);
    void push_back(const dorv::Key& key);
    std::size_t size() const { return refs_.size(); }

    // The first position whose key is not before `key`.
    std::size_t lowerBound(const dorv::Key& key) const;
    bool holds(std::size_t position, const dorv::Key& key) const;
    void insert(std::size_t position, const dorv::Key& key);
    void erase(std::size_t position);

private:
    struct Ref {
        int64_t number = 0;  // an integer key
        uint32_t start = 0, length = 0;
        bool text = false;
    };
    Ref refOf(const dorv::Key& key);
    // Below, equal to or above zero as the key at `ref` is before, equal to
    // or after `key`, in the box's order.
    int compare(const Ref& ref, const dorv::Key& key) const;

    std::string chars_;
    std::vector<Ref> refs_;
};

}  // namespace ware
