#pragma once

#include <cstdint>

#include "to_do_tools.h"

namespace note {

// The records the reminders are worked out from, kept between rebuilds and
// read again box by box: a box is read only when it was written since, so
// moving the day or ticking a note does not read 30,000 bills again.
class ToDoSourceCache {
public:
    explicit ToDoSourceCache(const services::Boxes& boxes) : boxes_(boxes) {}

    // The records as the boxes hold them now.
    const ToDoSources& sources();

private:
    template <class T>
    void refresh(const services::RecordBox<T>& box, std::vector<std::shared_ptr<const T>>& records, uint64_t& read);

    const services::Boxes& boxes_;
    ToDoSources sources_;
    // The boxes' revisions when they were read; 0 before the first read.
    uint64_t bills_ = 0, ledgers_ = 0, notes_ = 0, wares_ = 0;
};

}  // namespace note
