/*
 * Resolves a list's stored keys into live records of its box at first use and keeps the two
 * linked. Each resolved record is linked to the list through its keystore, and that link later
 * decides whether the record still belongs.
 */
#include "dorv_list.h"

#include "dorv_error.h"
#include "dorv_impl.h"

namespace dorv {

DorvListImpl::~DorvListImpl() {
    if (delegate_)
        for (const auto& object : *delegate_) object->unlinkDorvList(this);
}

std::vector<Key> DorvListImpl::keys() const {
    if (!delegate_) return keys_;
    std::vector<Key> out;
    // The resolved list may still hold records that have left the box, and a const call cannot
    // prune them, so they are filtered here.
    for (const auto& object : *delegate_)
        if (object->isInDorvList(this))
            if (auto key = object->key()) out.push_back(std::move(*key));
    return out;
}

std::shared_ptr<BoxImpl> DorvListImpl::box() {
    if (auto found = box_.lock()) return found;
    const auto* root = dynamic_cast<const DorvImpl*>(root_);
    auto found = root ? root->getBoxWithoutCheckInternal(boxName_) : nullptr;
    if (!found) throw DorvError("To use this list, you have to open the box \"" + boxName_ + "\" first.");
    // Held weakly, so the list does not keep the box alive; once it is gone, the name is looked up
    // again.
    box_ = found;
    return found;
}

const std::vector<std::shared_ptr<const DorvObject>>& DorvListImpl::delegate() {
    if (delegate_ && invalidated_) {
        std::erase_if(*delegate_, [this](const auto& object) { return !object->isInDorvList(this); });
        invalidated_ = false;
    } else if (!delegate_) {
        auto b = box();
        std::vector<std::shared_ptr<const DorvObject>> live;
        for (const auto& key : keys_) {
            if (!b->containsKey(key)) continue;
            const Value v = b->get(key);
            if (const auto* o = v.getIf<ObjectPtr>(); o && *o) {
                (*o)->linkDorvList(this);
                live.push_back(*o);
            }
        }
        delegate_ = std::move(live);
    }
    return *delegate_;
}

void DorvListImpl::add(std::shared_ptr<const DorvObject> object) {
    auto b = box();
    if (object->box() != b.get()) throw DorvError("DorvObjects needs to be in the box \"" + boxName_ + "\".");
    // Resolves the stored keys first, so that delegate_ exists and the new record lands after
    // them.
    delegate();
    object->linkDorvList(this);
    delegate_->push_back(std::move(object));
}

}  // namespace dorv
