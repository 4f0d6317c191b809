#pragma once

// A seeded stream of puts and deletes over a small range of keys, and the
// contents a box must hold after them: the oracle of the compaction and crash
// tests. The same seed gives the same stream, in this process or another.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "dorv/typed_box.h"

namespace dorv::test {

using Contents = std::map<Key, std::string, KeyLess>;

inline Contents contentsOf(const Box<Value>& box) {
    Contents out;
    for (const Key& key : box.keys()) out.emplace(key, box.get(key).as<std::string>());
    return out;
}

// A put, or a delete when there is no value.
struct Op {
    Key key;
    std::optional<std::string> value;

    void applyTo(Contents& contents) const {
        if (value)
            contents[key] = *value;
        else
            contents.erase(key);
    }
    void applyTo(Box<Value>& box) const {
        if (value)
            box.put(key, *value);
        else
            box.remove(key);
    }
};

class RandomOps {
public:
    // Three operations in ten are deletes; values are short, except that one
    // put in ten takes up to `largeBytes` bytes when that is not 0.
    RandomOps(uint64_t seed, int keys, std::size_t largeBytes = 0)
        : rng_(seed), keys_(static_cast<uint64_t>(keys)), largeBytes_(largeBytes) {}

    Op next() {
        ++index_;
        const Key key = static_cast<int64_t>(pick(keys_));
        if (pick(10) < 3) return {key, std::nullopt};
        std::size_t size = pick(64);
        if (largeBytes_ > 0 && pick(10) == 0) size = pick(largeBytes_);
        // The index makes every value differ from the one it replaces.
        return {key, std::to_string(index_) + ":" + std::string(size, static_cast<char>('a' + index_ % 26))};
    }

private:
    uint64_t pick(uint64_t n) { return rng_() % n; }

    std::mt19937_64 rng_;
    uint64_t keys_;
    std::size_t largeBytes_;
    uint64_t index_ = 0;
};

}  // namespace dorv::test
