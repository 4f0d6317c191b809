/*
 * Writes a list of shared records into a box in order, in batches: 25,000 records make two full
 * putAll calls and a last one of 5,000, and an empty list makes none.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/record_box.h"

namespace bench {

// Fills a box with generated records, 10,000 to a batch.
template <class T>
void putInChunks(services::RecordBox<T> box, const std::vector<std::shared_ptr<const T>>& records,
                 const std::function<std::string(const T&)>& key) {
    std::vector<typename services::RecordBox<T>::Entry> chunk;
    for (const auto& r : records) {
        chunk.emplace_back(dorv::Key(key(*r)), r);
        if (chunk.size() == 10'000) box.putAll(chunk), chunk.clear();
    }
    if (!chunk.empty()) box.putAll(chunk);
}

}  // namespace bench
