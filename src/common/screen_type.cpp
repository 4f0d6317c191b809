/*
 * Sorts a window width into a layout class by fixed limits, and lets a page with a side bar drop
 * to the narrow class when both parts don't fit.
 */
#include "screen_type.h"

namespace common {

ScreenType screenType(double windowWidth) {
    if (windowWidth < 500) return ScreenType::mobile;
    if (windowWidth > 500 && windowWidth < 1000) return ScreenType::tablet;
    return ScreenType::desktop;
}

ScreenType screenTypeBeside(double windowWidth, int mainWidth, int tabletSide, int desktopSide) {
    const ScreenType type = screenType(windowWidth);
    if (type == ScreenType::mobile) return type;
    const int side = type == ScreenType::tablet ? tabletSide : desktopSide;
    // With mainWidth 600 and tabletSide 250, a window of 800 is below 850 and becomes mobile;
    // exactly 850 stays tablet.
    return windowWidth < side + mainWidth ? ScreenType::mobile : type;
}

}  // namespace common
