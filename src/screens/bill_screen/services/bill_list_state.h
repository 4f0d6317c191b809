#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "model/bill.h"

namespace bill {

// What a tap on a row's body came to.
enum class BillTap {
    picked,    // a picker closes with the bill (which is selected too)
    selected,  // the bill shows in the side panel
    toggled,   // the row opened or closed its actions
};

// The bill list's selected bill and opened rows, and how taps change them.
// Bills are told apart by their id.
class BillListState {
public:
    using BillPtr = std::shared_ptr<const model::Bill>;

    explicit BillListState(bool picker) : picker_(picker) {}

    bool isPicker() const { return picker_; }
    // On a narrow window a tap on a row (outside a picker) opens or closes
    // its actions; everywhere else it selects the bill, and in a picker it
    // picks it as well.
    BillTap tap(const BillPtr& bill, bool narrow);
    void toggleExpanded(const std::string& id);
    bool isExpanded(const std::string& id) const { return expanded_.count(id) != 0; }
    bool anyExpanded() const { return !expanded_.empty(); }

    const BillPtr& selected() const { return selected_; }
    bool isSelected(const std::string& id) const;

    // After a change of the box: the selected bill as stored now, none when
    // it is gone, and the opened rows of bills gone closed. True when the
    // selected bill went.
    bool refresh(const std::function<BillPtr(const std::string& id)>& storedById);
    // After the bill was deleted here.
    void forget(const std::string& id);

private:
    bool picker_;
    BillPtr selected_;
    std::unordered_set<std::string> expanded_;
};

// The id a bill is stored under; the empty text for none.
const std::string& idOf(const model::Bill& bill);

}  // namespace bill
