#pragma once

namespace common {

// The layout class of the window width.
enum class ScreenType { mobile, tablet, desktop };

// Narrow below 500, medium above 500 and below 1000, wide otherwise: exactly
// 500 is wide, and so is a width that is not a number. Pages pass the
// window's current logical width each time they lay out.
ScreenType screenType(double windowWidth);

// The layout class of a page that stands a side bar beside its main part:
// a window that cannot hold the side bar of its class (`tabletSide` or
// `desktopSide` wide) beside `mainWidth` is laid out as a narrow one.
ScreenType screenTypeBeside(double windowWidth, int mainWidth, int tabletSide, int desktopSide);

}  // namespace common
