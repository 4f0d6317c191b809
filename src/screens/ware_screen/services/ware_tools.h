#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/purchase.h"
#include "model/shop.h"
#include "model/ware.h"
#include "prepared_wares.h"
#include "ware_query.h"

namespace ware {

// Which columns a ware-list export keeps; a cleared flag blanks its column.
struct WareBool {
    bool description = true;
    bool cost = true;
    bool sale = true;
    bool sale2 = true;
    bool sale3 = true;
    bool quantity = true;
    bool serial = true;
};

// What the ware lists, pickers, bills, exports and printing share about
// lists of wares. Nothing here writes to a box or changes a ware it is given:
// results are new lists of the same ware objects, or new wares.
class WareTools {
public:
    // The positions in `wares` of those that pass the query's group, search
    // and tags, in its order. Runs on every keystroke: give it wares prepared
    // once per box change. Touches no ware, so a list model can keep the
    // positions and read a ware only when its row is painted.
    static std::vector<uint32_t> filterPositions(const PreparedWares& wares, const WareQuery& query);
    // The query's search as the wares' search texts hold it; empty when the
    // query searches for nothing but white space.
    static QString searchNeedle(const WareQuery& query);
    // Keeps the positions whose ware's search text holds the needle, in
    // their order; an empty needle keeps them all.
    static void keepFound(const PreparedWares& wares, const QString& needle, std::vector<uint32_t>& positions);
    // The passing wares themselves.
    static WareList filterList(const PreparedWares& wares, const WareQuery& query);
    // The same over a list prepared for this one call.
    static WareList filterList(const WareList& wares, const WareQuery& query);

    // Every ware once, grouped by category; groups in order of first sight.
    static WareList sortGroups(const WareList& wares);

    // The shop's own label of sale price 0, 1 or 2; none when it has none.
    static std::optional<std::string> getSaleFieldLabel(int index, const model::Shop& shop);

    // Copies of the wares of the group changed strictly after modifiedAfter
    // and made strictly after createdAfter, with masked columns blanked.
    static std::vector<model::Ware> filterForExport(const WareList& wares, const QString& group,
                                                    const QString& allGroupsValue,
                                                    const std::optional<model::DateTime>& createdAfter,
                                                    const WareBool& mask,
                                                    const std::optional<model::DateTime>& modifiedAfter);

    // A new bill line for one of the ware at its chosen sale price, without the
    // ware's discount. A purchase line is untaxed; a sale line takes the
    // shop's default tax.
    static model::Purchase wareToPurchase(const model::Ware& ware, const model::Shop& shop, bool isCost = false);

    // Whether the selection holds as many wares of the group as the stored
    // wares do (so a group no stored ware has counts as wholly selected).
    static bool groupExist(const QString& group, const WareList& selection, const WareList& stored);
    // Whether some stored ware carries the tag and the selection holds as
    // many distinct wares carrying it as the stored wares do.
    static bool tagExist(const WareList& selection, const QString& tag, const WareList& stored);
};

}  // namespace ware
