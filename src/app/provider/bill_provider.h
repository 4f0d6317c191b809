#pragma once

#include "state_holder.h"

namespace app {

// Shared by the bill pages so that one can ask the others to rebuild.
class BillProvider final : public StateHolder {
    Q_OBJECT

public:
    using StateHolder::StateHolder;
};

}  // namespace app
