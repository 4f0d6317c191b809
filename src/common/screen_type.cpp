#include "screen_type.h"

namespace common {

ScreenType screenType(double windowWidth) {
    if (windowWidth < 500) return ScreenType::mobile;
    if (windowWidth > 500 && windowWidth < 1000) return ScreenType::tablet;
    return ScreenType::desktop;
}

}  // namespace common
