#include "dorv_object.h"

#include "dorv_error.h"
#include "dorv_list.h"

namespace dorv {

void DorvObject::requireInitialized() const {
    if (!box_) throw DorvError("This object is currently not in a box.");
}

void DorvObject::bind(BoxImpl* box, const Key& key) const {
    box_ = box;
    key_ = key;
}

void DorvObject::dispose() const {
    for (auto& [list, count] : lists_) list->invalidate();
    lists_.clear();
    box_ = nullptr;
    key_.reset();
}

void DorvObject::linkDorvList(DorvListImpl* list) const {
    requireInitialized();
    ++lists_[list];
}

void DorvObject::unlinkDorvList(DorvListImpl* list) const {
    auto it = lists_.find(list);
    if (it != lists_.end() && --it->second <= 0) lists_.erase(it);
}

}  // namespace dorv
