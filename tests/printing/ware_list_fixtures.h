/*
 * Builds sample wares and print settings with predictable names, groups and prices, so that
 * callers can work out the expected output from a ware's position.
 */
#pragma once

#include "model/print_settings.h"
#include "model/ware.h"
#include "printing/ware_list/ware_list_pdf.h"

namespace ware_list_fixtures {

inline model::Ware ware(const std::string& name, const std::string& group, double sale, double discount = 0) {
    model::Ware ware;
    ware.wareName = name;
    ware.unit = "عدد";
    ware.category = group;
    ware.cost = sale * 0.8;
    ware.sale = sale;
    ware.quantity = 5;
    ware.discount = discount;
    ware.serial = "WARE-" + std::to_string(static_cast<int>(sale));
    return ware;
}

// Integer division spreads the wares over consecutive groups: for 6 wares in 3 groups the numbers
// run 1, 1, 2, 2, 3, 3. Prices rise by 1000 per ware.
inline std::vector<model::Ware> wares(int count, int groups = 1) {
    std::vector<model::Ware> list;
    for (int i = 0; i < count; ++i)
        list.push_back(ware("کالای " + std::to_string(i + 1), "گروه " + std::to_string(i * groups / count + 1),
                            1000 * (i + 1)));
    return list;
}

// Settings with every optional part on a portrait A4 page.
inline model::PrintSettings portraitA4() {
    model::PrintSettings settings;
    settings.pageSize = "A4";
    settings.pageOrientation = "عمودی";
    return settings;
}

}  // namespace ware_list_fixtures
