#pragma once

#include "box_table.h"
#include "dorv/dorv_impl.h"
#include "record_box.h"

namespace services {

// The open boxes of one store root, reached by their kind. Opens nothing:
// start-up opens every box of the table once.
class Boxes {
public:
    explicit Boxes(dorv::DorvImpl& root) : root_(root) {}

    // Throws when that box is not open.
    template <class T>
    RecordBox<T> box(BoxKind<T> kind) const {
        return RecordBox<T>(storeBox(kind).shared());
    }
    // The store's own handle, for the store-level work that needs more than
    // records (backups, compaction). Throws when that box is not open.
    template <class T>
    dorv::Box<T> storeBox(BoxKind<T> kind) const {
        return root_.box<T>(kind.name);
    }

private:
    dorv::DorvImpl& root_;
};

}  // namespace services
