#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "dorv/typed_box.h"
#include "model/ware.h"
#include "screens/ware_screen/services/prepared_wares.h"

namespace ware_screen {

// The ware box as the ware screens reach it: the one place they read and
// write stored wares, handed to them by whoever opens them.
class WareStore {
public:
    explicit WareStore(dorv::Box<model::Ware> box) : box_(std::move(box)) {}
    // The application's open "ware_db".
    static WareStore application();

    WareList all() const { return box_.values(); }
    // The stored ware of that id now; none when it is gone.
    WarePtr byId(const std::string& id) const;
    // Every tag of the stored wares, each once, in order of first sight.
    QStringList allTags() const;
    // Puts every ware under its id in one batch: all of them or, on a
    // failure (thrown), none.
    void putAll(const std::vector<model::Ware>& wares);

    const dorv::Box<model::Ware>& box() const { return box_; }

private:
    dorv::Box<model::Ware> box_;
};

}  // namespace ware_screen
