#pragma once

#include "state_holder.h"

namespace app {

// Whether the ware lists show their sort in reverse.
class ValueProvider final : public StateHolder {
    Q_OBJECT

public:
    using StateHolder::StateHolder;

    bool invertSort() const { return invertSort_; }
    void setInvertSort(bool invert);

private:
    bool invertSort_ = false;
};

}  // namespace app
