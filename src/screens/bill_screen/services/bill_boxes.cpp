/*
 * Fills BillBoxes by position, so the wares box must come first.
 */
#include "bill_boxes.h"

#include "services/dorv_boxes.h"

namespace bills {

BillBoxes BillBoxes::open() { return {services::DorvBoxes::getWares(), services::DorvBoxes::getBills()}; }

}  // namespace bills
