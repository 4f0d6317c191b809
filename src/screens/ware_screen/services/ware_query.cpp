#include "ware_query.h"

namespace wares {

bool takesEveryWare(const QString& group, const QString& allGroupsValue) {
    return group == kEveryGroup || group == allGroupsValue || group == kSelectedGroup;
}

}  // namespace wares
