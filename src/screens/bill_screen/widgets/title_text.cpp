/*
 * Shows a muted caption at the start of a row and a slightly larger value at its end; only the
 * value's label is kept, so the caption is fixed once built.
 */
#include "title_text.h"

#include <QHBoxLayout>
#include <QLabel>

#include "bill_colors.h"
#include "label_font.h"

namespace bills {

TitleText::TitleText(Params params, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->addWidget(formLabel(params.title, params.fontSize, colors::kMuted, this));
    row->addStretch();
    value_ = formLabel(params.value, params.fontSize + 2, colors::kMuted, this);
    row->addWidget(value_);
}

void TitleText::setValue(const QString& value) { value_->setText(value); }

QString TitleText::value() const { return value_->text(); }

}  // namespace bills
