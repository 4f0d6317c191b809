/*
 * Keeps a ware box in temporary storage for tests and hands out a RecordBox over the same shared
 * box, so that an index built on it follows later puts.
 */
#pragma once

#include <string>

#include "dorv/dorv_impl.h"
#include "model/ware.h"
#include "services/box_names.h"
#include "services/record_box.h"
#include "support/test_store.h"

// The ware box, open in a folder of its own for as long as this lives.
class WareStore {
public:
    // Opened in the body because boxes_ is declared after wares and does not exist while wares is
    // initialised.
    WareStore() { wares = boxes_.open<model::Ware>(services::box_names::kWares); }
    WareStore(const WareStore&) = delete;
    WareStore& operator=(const WareStore&) = delete;

    // A key already in use gets the new ware in place of the old, which is how a rename is made.
    void put(const std::string& key, const std::string& name) {
        model::Ware ware;
        ware.wareName = name, ware.unit = "piece", ware.category = "default";
        ware.cost = 0, ware.sale = 0, ware.quantity = 1, ware.date = model::now();
        ware.wareID = key;
        wares.put(key, std::make_shared<const model::Ware>(std::move(ware)));
    }

    services::RecordBox<model::Ware> box() const { return services::RecordBox<model::Ware>(wares.shared()); }

    dorv::Box<model::Ware> wares;

private:
    test_store::TempBoxes boxes_;
};
