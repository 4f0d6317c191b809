/*
 * Stores the sort direction and reports every call, even an unchanged value.
 */
#include "value_provider.h"

namespace app {

void ValueProvider::setInvertSort(bool invert) {
    invertSort_ = invert;
    emit changed();
}

}  // namespace app
