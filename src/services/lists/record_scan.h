#pragma once

#include <functional>
#include <memory>
#include <vector>


namespace lists {

// A walk over records in the key order of their box. Over a large box this
// costs far less than a list of shared records; a visitor keeps only the
// records it wants.
template <class Record>
using RecordVisit = std::function<void(const std::shared_ptr<const Record>&)>;
template <class Record>
using RecordScan = std::function<void(const RecordVisit<Record>&)>;

// The scan holds on to the list, which must outlive it.
template <class Record>
RecordScan<Record> scanOf(const std::vector<std::shared_ptr<const Record>>& records) {
    return [&records](const RecordVisit<Record>& visit) {
        for (const auto& r : records)
            if (r) visit(r);
    };
}

}  // namespace lists
