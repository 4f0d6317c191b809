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
// content, so the store keeps it even on a const record.
class DorvObject : public std::enable_shared_from_this<DorvObject> {
public:
    DorvObject() = default;
    // A copy is a new record: it lives in no box until it is put.
    DorvObject(const DorvObject&) : std::enable_shared_from_this<DorvObject>() {}
    DorvObject& operator=(const DorvObject&) { return *this; }
    virtual ~DorvObject() = default;

    BoxImpl* box() const { return box_; }
    const std::optional<Key>& key() const { return key_; }
    bool isInBox() const { return box_ != nullptr; }

private:
    friend class Keystore;
    friend class DorvListImpl;

    void requireInitialized() const;
    void bind(BoxImpl* box, const Key& key) const;
    // Leaves its box: the record lists holding it learn it left.
    void dispose() const;
    void linkDorvList(DorvListImpl* list) const;
    void unlinkDorvList(DorvListImpl* list) const;
    bool isInDorvList(const DorvListImpl* list) const { return lists_.count(const_cast<DorvListImpl*>(list)) > 0; }

    mutable BoxImpl* box_ = nullptr;
    mutable std::optional<Key> key_;
    mutable std::map<DorvListImpl*, int> lists_;
};

using ObjectPtr = std::shared_ptr<const DorvObject>;

}  // namespace dorv
