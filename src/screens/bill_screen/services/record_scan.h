#pragma once

#include <functional>
#include <memory>
#include <vector>


namespace bills {

// A walk over records in the key order of their box, each visited in place.
// Over a large box this costs far less than a list of shared records.
template <class Record>
using RecordScan = std::function<void(const std::function<void(const Record&)>&)>;

// The scan holds on to the list, which must outlive it.
template <class Record>
RecordScan<Record> scanOf(const std::vector<std::shared_ptr<const Record>>& records) {
    return [&records](const std::function<void(const Record&)>& visit) {
        for (const auto& r : records) visit(*r);
    };
}

}  // namespace bills
