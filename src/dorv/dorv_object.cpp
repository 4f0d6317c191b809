#include "dorv_object.h"

#include "dorv_error.h"
#include "dorv_list.h"

namespace dorv {

const std::optional<Key>& DorvObject::key() const {
    static const std::optional<Key> none;
    return binding_ ? binding_->key : none;
}

void DorvObject::requireInitialized() const {
    if (!box()) throw DorvError("This object is currently not in a box.");
}

void DorvObject::bind(BoxImpl* box, const Key& key) const {
    if (!binding_) binding_ = std::make_unique<Binding>();
    binding_->box = box;
    binding_->key = key;
}

void DorvObject::dispose() const {
    if (!binding_) return;
    // Taken off first: a list that hears of it may ask this record again.
    const auto binding = std::move(binding_);
    for (auto& [list, count] : binding->lists) list->invalidate();
}

void DorvObject::linkDorvList(DorvListImpl* list) const {
    requireInitialized();
    ++binding_->lists[list];
}

void DorvObject::unlinkDorvList(DorvListImpl* list) const {
    if (!binding_) return;
    auto it = binding_->lists.find(list);
    if (it != binding_->lists.end() && --it->second <= 0) binding_->lists.erase(it);
}

}  // namespace dorv
