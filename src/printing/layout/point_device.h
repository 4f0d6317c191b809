#pragma once

#include <QPaintDevice>

namespace printing {

// A device of 72 dots per inch that only answers metrics, so text can be
// measured in points before any page exists (a roll page is sized by its
// content) and on a worker thread.
class PointDevice final : public QPaintDevice {
public:
    static PointDevice& instance();
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;
};

}  // namespace printing
