#pragma once

namespace app {

// Which signs of an account's payable pass the book-account filter.
struct ButtonLogic {
    bool settled = false;    // payable is 0
    bool unsettled = false;  // payable above 0
    bool showAll = false;    // no payable condition
    bool creditor = false;   // payable below 0

    // Mind the order: the radio selector hands its choices in this order,
    // which is not the order of the fields.
    static constexpr ButtonLogic setVal(bool settled, bool unsettled, bool creditor, bool showAll) {
        return {settled, unsettled, showAll, creditor};
    }

    friend bool operator==(const ButtonLogic&, const ButtonLogic&) = default;
};

}  // namespace app
