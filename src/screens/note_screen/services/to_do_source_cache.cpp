#include "to_do_source_cache.h"

namespace note {

template <class T>
void ToDoSourceCache::refresh(const services::RecordBox<T>& box, std::vector<std::shared_ptr<const T>>& records,
                              uint64_t& read) {
    const uint64_t now = box.revision();
    if (now == read) return;
    records = recordsOf(box);
    read = now;
}

const ToDoSources& ToDoSourceCache::sources() {
    refresh(boxes_.box(services::kBillBox), sources_.bills, bills_);
    refresh(boxes_.box(services::kLedgerBox), sources_.ledgers, ledgers_);
    refresh(boxes_.box(services::kNoteBox), sources_.notes, notes_);
    refresh(boxes_.box(services::kWareBox), sources_.wares, wares_);
    return sources_;
}

}  // namespace note
