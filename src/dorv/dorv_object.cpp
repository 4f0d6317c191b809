/*
 * Answers a record's questions about its box, key and lists through the binding its keystore sets;
 * an unbound record has neither box nor key.
 */
#include "dorv_object.h"

#include "dorv_error.h"
#include "keystore.h"

namespace dorv {

BoxImpl* DorvObject::box() const { return binding_ ? binding_->keystore->box() : nullptr; }

std::optional<Key> DorvObject::key() const {
    if (!binding_) return std::nullopt;
    return binding_->key;
}

void DorvObject::requireInitialized() const {
    if (!box()) throw DorvError("This object is currently not in a box.");
}

void DorvObject::linkDorvList(DorvListImpl* list) const {
    requireInitialized();
    binding_->keystore->linkList(this, list);
}

// Unlike linking, this tolerates an unbound record, so a list's destructor can call it for records
// that left their box.
void DorvObject::unlinkDorvList(DorvListImpl* list) const {
    if (binding_) binding_->keystore->unlinkList(this, list);
}

bool DorvObject::isInDorvList(const DorvListImpl* list) const {
    return binding_ && binding_->keystore->isInList(this, list);
}

}  // namespace dorv
