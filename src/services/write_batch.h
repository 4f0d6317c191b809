#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "dorv/commit.h"
#include "dorv/typed_box.h"
#include "record_box.h"

namespace services {

// The writes of one user action, over one box or several, gathered and then
// stored as one commit: after a failure, a kill or a power cut, every box
// holds all of them or none. Nothing is written before commit().
class WriteBatch {
public:
    template <class T>
    WriteBatch& put(const RecordBox<T>& box, const dorv::Key& key, std::shared_ptr<const T> record) {
        share(*box.box_).puts.emplace_back(key, valueOf(key, std::move(record)));
        return *this;
    }
    template <class T>
    WriteBatch& putAll(const RecordBox<T>& box, const std::vector<typename RecordBox<T>::Entry>& entries) {
        auto& puts = share(*box.box_).puts;
        puts.reserve(puts.size() + entries.size());
        for (const auto& [key, record] : entries) puts.emplace_back(key, valueOf(key, record));
        return *this;
    }
    // The store's own handle, for the work below the screens (restores,
    // start-up migrations).
    template <class T>
    WriteBatch& put(const dorv::Box<T>& box, const dorv::Key& key, std::shared_ptr<const T> record) {
        share(box.impl()).puts.emplace_back(key, valueOf(key, std::move(record)));
        return *this;
    }
    // Keys the box does not hold are passed over.
    WriteBatch& removeAll(const WatchedBox& box, const std::vector<dorv::Key>& keys) {
        auto& deletes = share(*box.box_).deletes;
        deletes.insert(deletes.end(), keys.begin(), keys.end());
        return *this;
    }

    // Stores everything gathered as one commit and leaves the batch empty.
    // Throws what the store throws; then no box holds any of it, in memory
    // or in its file.
    void commit() {
        auto writes = std::exchange(writes_, {});
        std::erase_if(writes, [](const dorv::BoxWrites& w) { return w.puts.empty() && w.deletes.empty(); });
        if (!writes.empty()) dorv::commitAcross(std::move(writes));
    }

private:
    template <class T>
    static dorv::Value valueOf(const dorv::Key& key, std::shared_ptr<const T> record) {
        // A missing record would be stored as a null that no reader expects.
        if (!record) throw std::invalid_argument("WriteBatch: no record to put under " + key.toString());
        return dorv::Value(dorv::ObjectPtr(std::move(record)));
    }
    // A box's share, one per box however often it is named.
    dorv::BoxWrites& share(dorv::BoxImpl& box) {
        for (auto& writes : writes_)
            if (writes.box == &box) return writes;
        return writes_.emplace_back(dorv::BoxWrites{&box, {}, {}});
    }

    std::vector<dorv::BoxWrites> writes_;
};

}  // namespace services
