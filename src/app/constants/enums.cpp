/*
 * Turns a page orientation into its Persian label and back.
 */
#include "enums.h"

namespace app {

namespace {

constexpr QStringView kPortrait = u"عمودی";
constexpr QStringView kLandscape = u"افقی";

}  // namespace

QString orientationLabel(OrientationType orientation) {
    return (orientation == OrientationType::portrait ? kPortrait : kLandscape).toString();
}

// An empty or unknown label gives landscape, as no second comparison is made.
OrientationType orientationFromLabel(QStringView label) {
    return label == kPortrait ? OrientationType::portrait : OrientationType::landscape;
}

}  // namespace app
