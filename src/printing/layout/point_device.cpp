/*
 * Answers paint metrics at 72 dots per inch from one shared instance, so a unit of measured text
 * equals one point.
 */
#include "point_device.h"

namespace printing {

PointDevice& PointDevice::instance() {
    static PointDevice device;
    return device;
}

int PointDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as the ratio times a fixed scale, so the scale itself means a
            // ratio of 1.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        default:
            return 10000;  // width and height: large enough for any page
    }
}

}  // namespace printing
