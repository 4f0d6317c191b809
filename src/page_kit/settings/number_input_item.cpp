/*
 * Binds a counter that steps by one between two bounds and passes it, with its refresh, through
 * the private constructor to the row.
 */
#include "number_input_item.h"

namespace settings_kit {

// The counter takes its bounds as doubles, which hold 32-bit whole numbers exactly. It is made
// without a parent and belongs to the row once Field adds it to the layout.
NumberInputItem::NumberInputItem(Params params, QWidget* parent)
    : NumberInputItem(params.label,
                      boundCounter(std::move(params.text),
                                   {.label = params.fieldLabel,
                                    .step = 1,
                                    .minValue = double(params.minimum),
                                    .maxValue = double(params.maximum),
                                    .width = kWidth},
                                   std::move(params.onChanged), nullptr),
                      parent) {}

NumberInputItem::NumberInputItem(const QString& label, Bound<widgets::CounterTextfield> bound, QWidget* parent)
    : Field(label, bound.control, parent), counter_(bound.control) {
    setRefresh(std::move(bound.refresh));
}

}  // namespace settings_kit
