#include "ware_query.h"

namespace ware_screen {

bool takesEveryWare(const QString& group, const QString& allGroupsValue) {
    return group == kEveryGroup || group == allGroupsValue || group == kSelectedGroup;
}

}  // namespace ware_screen
