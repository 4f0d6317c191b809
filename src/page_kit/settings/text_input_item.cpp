/*
 * Makes text rows from one shared set of field parameters, so length limit and width agree between
 * the plain and the price row. The price row adds its currency before binding, then joins the same
 * protected constructor.
 */
#include "text_input_item.h"

#include <QLineEdit>

namespace settings_kit {

widgets::CustomTextField::Params TextInputItem::fieldParams(const QString& fieldLabel, app::TextFormatter kind) {
    return {.label = fieldLabel, .maxLength = kMaxLength, .width = kWidth, .formatter = kind};
}

TextInputItem::TextInputItem(Params params, QWidget* parent)
    : TextInputItem(params.label,
                    boundTextField(std::move(params.text), fieldParams(params.fieldLabel, params.kind),
                                   std::move(params.onChanged), nullptr),
                    parent) {}

TextInputItem::TextInputItem(const QString& label, Bound<widgets::CustomTextField> bound, QWidget* parent)
    : Field(label, bound.control, parent), field_(bound.control) {
    // The leading side follows the layout direction, so in a right-to-left page it is the right
    // edge.
    if (QLineEdit* line = field_->lineEditor()) line->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    setRefresh(std::move(bound.refresh));
}

// The lambda runs before the base is constructed, so it uses only `params` and the static
// `fieldParams`. It does not move the label, so the order in which the two arguments are evaluated
// does not matter.
PriceInputItem::PriceInputItem(Params params, QWidget* parent)
    : TextInputItem(params.label, [&params] {
          widgets::CustomTextField::Params field = fieldParams(params.fieldLabel, app::TextFormatter::price);
          field.currencyCode = params.currencyCode;
          return boundTextField(std::move(params.text), std::move(field), std::move(params.onChanged), nullptr);
      }(),
                    parent) {}

}  // namespace settings_kit
