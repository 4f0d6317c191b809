#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "prepared_wares.h"

namespace ware {

// The working order of the custom order page. Moves change this order only,
// never a ware: leaving the page leaves every ware as it was, and the save
// asks `renumbered` for the wares whose place changed.
class CustomOrder {
public:
    struct Group {
        QString name;
        WareList wares;
    };

    // The wares laid out by the custom order.
    explicit CustomOrder(WareList wares);

    // The given wares afresh in that key's order; by "custom", in the order
    // of the last move (or as stored, before any move).
    void layOut(const QString& sortKey);
    const WareList& working() const { return working_; }

    // The ware at `from` taken out of the working list and put in at `to`.
    void moveItem(int from, int to);
    // The wares by group, groups in order of first appearance.
    std::vector<Group> groups() const;
    // The group at `from` taken out and put in at `to`; the working list
    // becomes the groups' wares, group by group.
    void moveGroup(int from, int to);

    // The wares whose `sortIndex` is not their place in the working list,
    // with that place, as `stored` gives them now (by id). A ware `stored`
    // no longer has is left out and the places close up over it, so the
    // stored places run 0..n-1.
    std::vector<model::Ware> renumbered(const std::function<WarePtr(const std::string&)>& stored) const;

private:
    void moved();

    WareList given_;
    WareList custom_;  // the custom order as moved so far
    WareList working_;
};

}  // namespace ware
