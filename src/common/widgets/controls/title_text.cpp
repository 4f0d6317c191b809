/*
 * Builds a row of two labels pushed apart by a stretch, and keeps a pointer to the value label
 * alone, since the title does not change after construction.
 */
#include "title_text.h"

#include <QHBoxLayout>
#include <QLabel>

#include "control_colors.h"
#include "label_font.h"

namespace widgets {

TitleText::TitleText(Params params, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->addWidget(formLabel(params.title, params.fontSize, kBlack54, this));
    row->addStretch();
    value_ = formLabel(params.value, params.fontSize + 2, kBlack54, this);
    row->addWidget(value_);
}

void TitleText::setValue(const QString& value) { value_->setText(value); }

QString TitleText::value() const { return value_->text(); }

}  // namespace widgets
