#pragma once

#include <map>
#include <memory>
#include <optional>

#include "key.h"

namespace dorv {

class BoxImpl;
class DorvListImpl;

// Base of every stored record type. Records are values: a box hands out
// shared immutable records, and a change is a new record put in its place.
// The binding to a box and key is bookkeeping of the store, not record
// content, so the store keeps it even on a const record. Only records held
// by a box have one: it is kept apart, so that the many records nested in
// others (the lines of a bill) carry one pointer for it and no more.
class DorvObject {
public:
    DorvObject() = default;
    // A copy is a new record: it lives in no box until it is put.
    DorvObject(const DorvObject&) {}
    DorvObject& operator=(const DorvObject&) { return *this; }
    virtual ~DorvObject() = default;

    BoxImpl* box() const { return binding_ ? binding_->box : nullptr; }
    const std::optional<Key>& key() const;
    bool isInBox() const { return box() != nullptr; }

private:
    friend class Keystore;
    friend class DorvListImpl;

    struct Binding {
        BoxImpl* box = nullptr;
        std::optional<Key> key;
        std::map<DorvListImpl*, int> lists;
    };

    void requireInitialized() const;
    void bind(BoxImpl* box, const Key& key) const;
    // Leaves its box: the record lists holding it learn it left.
    void dispose() const;
    void linkDorvList(DorvListImpl* list) const;
    void unlinkDorvList(DorvListImpl* list) const;
    bool isInDorvList(const DorvListImpl* list) const {
        return binding_ && binding_->lists.count(const_cast<DorvListImpl*>(list)) > 0;
    }

    mutable std::unique_ptr<Binding> binding_;
};

using ObjectPtr = std::shared_ptr<const DorvObject>;

}  // namespace dorv
