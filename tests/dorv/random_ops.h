#pragma once

// A seeded stream of puts and deletes over a small range of keys, and the
// contents a box must hold after them: the oracle of the compaction and crash
// tests. The same seed gives the same stream, in this process or another.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

namespace dorv::test {

// One acknowledged step of a writer over two boxes: a single put or delete,
// a batch of puts on one box, or a commit of puts and deletes across both.
struct Step {
    enum Kind { single, batch, commit };
    Kind kind = single;
    std::vector<Op> first;   // on the first box
    std::vector<Op> second;  // on the second box

    // A commit's share puts first, then deletes, as the commit writes it.
    static void applyShare(const std::vector<Op>& ops, Contents& contents) {
        for (const auto& op : ops)
            if (op.value) op.applyTo(contents);
        for (const auto& op : ops)
            if (!op.value) op.applyTo(contents);
    }
    void applyTo(Contents& a, Contents& b) const {
        applyShare(first, a);
        applyShare(second, b);
    }
};

// A seeded stream of steps; one batch in five holds a value of 100 KB.
class RandomSteps {
public:
    RandomSteps(uint64_t seed, int keys) : rng_(seed), keys_(static_cast<uint64_t>(keys)) {}

    Step next() {
        ++index_;
        Step step;
        const uint64_t roll = pick(10);
        const bool onSecond = pick(4) == 0;
        if (roll < 6) {
            step.kind = Step::single;
            (onSecond ? step.second : step.first).push_back(op(pick(10) < 3, 64));
        } else if (roll < 8) {
            step.kind = Step::batch;
            auto& ops = onSecond ? step.second : step.first;
            const std::size_t large = pick(5) == 0 ? pick(20) : 99;
            for (std::size_t i = 0, n = 2 + pick(19); i < n; ++i) ops.push_back(op(false, i == large ? 100000 : 64));
        } else {
            step.kind = Step::commit;
            for (auto* ops : {&step.first, &step.second})
                for (std::size_t i = 0, n = 1 + pick(10); i < n; ++i) ops->push_back(op(pick(4) == 0, 64));
        }
        return step;
    }

private:
    uint64_t pick(uint64_t n) { return rng_() % n; }
    Op op(bool remove, std::size_t size) {
        const Key key = static_cast<int64_t>(pick(keys_));
        if (remove) return {key, std::nullopt};
        ++values_;
        return {key, std::to_string(index_) + "." + std::to_string(values_) + ":" +
                         std::string(size >= 100000 ? size : pick(size), static_cast<char>('a' + values_ % 26))};
    }

    std::mt19937_64 rng_;
    uint64_t keys_;
    uint64_t index_ = 0;
    uint64_t values_ = 0;
};

}  // namespace dorv::test
