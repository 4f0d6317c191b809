/*
 * Tells whether a group value stands for no single category.
 */
#include "ware_query.h"

namespace ware {

bool takesEveryWare(const QString& group, const QString& allGroupsValue) {
    return group == kEveryGroup || group == allGroupsValue || group == kSelectedGroup;
}

}  // namespace ware
