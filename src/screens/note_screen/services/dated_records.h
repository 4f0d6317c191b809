#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "model/bill.h"
#include "model/ledger.h"
#include "model/note_dorv.h"

namespace note {

// The date of a record that has none: before every other, and never listed.
inline constexpr int64_t kUndated = std::numeric_limits<int64_t>::min();

// The moment a record reminds on, in milliseconds since the epoch, or `kUndated`.
inline int64_t remindsAt(const model::Bill& bill) { return bill.dueDate ? bill.dueDate->millis() : kUndated; }
inline int64_t remindsAt(const model::Ledger& ledger) { return ledger.dueDate ? ledger.dueDate->millis() : kUndated; }
inline int64_t remindsAt(const model::NoteDorv& note) { return note.deadline ? note.deadline->millis() : kUndated; }

// Records of one dated kind in order, with the moment each reminds on kept
// beside them in one array. The records lie apart in memory: a walk for the
// day's reminders over 100,000 bills reads 800 KB side by side and touches
// only the bills it lists, where reading each bill's date waited on each.
template <class T>
class DatedRecords {
public:
    using Ptr = std::shared_ptr<const T>;

    DatedRecords() = default;
    DatedRecords(std::vector<Ptr> records) : records_(std::move(records)) {  // NOLINT(implicit)
        dates_.reserve(records_.size());
        for (const Ptr& record : records_) dates_.push_back(remindsAt(*record));
    }
    DatedRecords(std::initializer_list<Ptr> records) : DatedRecords(std::vector<Ptr>(records)) {}  // NOLINT(implicit)

    const std::vector<Ptr>& records() const { return records_; }
    // Beside each record, in its place: its moment, or `kUndated`.
    const std::vector<int64_t>& dates() const { return dates_; }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const Ptr& operator[](std::size_t at) const { return records_[at]; }
    const Ptr& at(std::size_t at) const { return records_.at(at); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    void clear() {
        records_.clear();
        dates_.clear();
    }
    void push_back(Ptr record) {
        dates_.push_back(remindsAt(*record));
        records_.push_back(std::move(record));
    }
    void insert(std::size_t at, Ptr record) {
        dates_.insert(dates_.begin() + std::ptrdiff_t(at), remindsAt(*record));
        records_.insert(records_.begin() + std::ptrdiff_t(at), std::move(record));
    }
    void erase(std::size_t at) {
        dates_.erase(dates_.begin() + std::ptrdiff_t(at));
        records_.erase(records_.begin() + std::ptrdiff_t(at));
    }
    void replace(std::size_t at, Ptr record) {
        dates_[at] = remindsAt(*record);
        records_[at] = std::move(record);
    }

private:
    std::vector<Ptr> records_;
    std::vector<int64_t> dates_;
};

}  // namespace note
