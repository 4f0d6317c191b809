#pragma once

#include <memory>
#include <string_view>

namespace dorv {

// How the values of one kind are counted while several holders share them:
// the reader's table keeps a reference of its own to each value it holds.
struct SharedKind {
    void (*retain)(const void* value);
    void (*release)(const void* value);
};

// The values met so far in one load that its records may share, by their
// kind and their stored bytes. Lives only as long as the load: afterwards
// the records alone hold them.
class SharedValues {
public:
    SharedValues();
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;
    ~SharedValues();

    // The value of `kind` stored as `bytes`, or nullptr. Borrowed: the
    // caller retains it to keep it.
    const void* find(const SharedKind& kind, std::string_view bytes) const;
    // Keeps `value` as the one of `kind` stored as `bytes`, with a reference
    // of its own; a value already kept for them stays.
    void add(const SharedKind& kind, std::string_view bytes, const void* value);

private:
    struct Table;
    std::unique_ptr<Table> table_;
};

}  // namespace dorv
