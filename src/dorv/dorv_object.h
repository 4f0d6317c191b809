#pragma once

#include <memory>
#include <optional>

#include "key.h"

namespace dorv {

class BoxImpl;
class DorvListImpl;
class Keystore;
struct LiveFrame;

// Base of every stored record type. Records are values: a box hands out
// shared immutable records, and a change is a new record put in its place.
// The binding to a box and key is bookkeeping of the store, not record
// content, so the store keeps it even on a const record. A record held by a
// box points at the frame that holds it there, which knows the key and the
// box; the many records nested in others (the lines of a bill) carry that
// one pointer and no more.
class DorvObject {
public:
    DorvObject() = default;
    // A copy is a new record: it lives in no box until it is put. A move is
    // the same, and says it cannot throw so that lists of records move their
    // records when they grow instead of copying every one.
    DorvObject(const DorvObject&) noexcept {}
    DorvObject(DorvObject&&) noexcept {}
    DorvObject& operator=(const DorvObject&) noexcept { return *this; }
    DorvObject& operator=(DorvObject&&) noexcept { return *this; }
    virtual ~DorvObject() = default;

    BoxImpl* box() const;
    std::optional<Key> key() const;
    bool isInBox() const { return box() != nullptr; }

private:
    friend class Keystore;
    friend class DorvListImpl;

    void requireInitialized() const;
    void linkDorvList(DorvListImpl* list) const;
    void unlinkDorvList(DorvListImpl* list) const;
    bool isInDorvList(const DorvListImpl* list) const;

    // Set and cleared by the keystore that holds the frame.
    mutable const LiveFrame* binding_ = nullptr;
};

using ObjectPtr = std::shared_ptr<const DorvObject>;

}  // namespace dorv
