/*
 * Builds the shared card look on the first call and hands out the same constant object from then
 * on.
 */
#include "box_decoration.h"

namespace app {

namespace {

BoxDecoration makeBoxDecoration() {
    // Top right corner to bottom left corner.
    QLinearGradient gradient(QPointF(1, 0), QPointF(0, 1));
    // With the default mode the points would be pixels, and the sheen would end within a pixel or
    // so.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    const QColor white(0xFFFFFFFF);
    const QColor grey(0xFFE0E0E0);
    gradient.setStops({{0.0, white}, {1.0 / 3, grey}, {2.0 / 3, white}, {1.0, grey}});
    const QColor shadow(0, 0, 0, 138);  // black at 54 %
    return {5, shadow, QPointF(1, 3), 5, 0, gradient};
}

}  // namespace

const BoxDecoration& boxDecoration() {
    static const BoxDecoration kDecoration = makeBoxDecoration();
    return kDecoration;
}

}  // namespace app
