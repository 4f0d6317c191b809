/*
 * Lays out a label and a formatted number in one row and wraps the number in direction marks,
 * which shownNumber takes off again.
 */
#include "text_data_field.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "label_font.h"

namespace widgets {

TextDataField::TextDataField(Params params, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->addWidget(formLabel(params.label, 10, params.color, this));
    row->addStretch();
    number_ = formLabel(QString(), 13, params.color, this);
    // A minus sign stays before the digits whatever the page's direction.
    number_->setLayoutDirection(Qt::LeftToRight);
    row->addWidget(number_);
    setNumber(params.number);
}

void TextDataField::setNumber(double number) { number_->setText(QChar(0x202A) + app::shownDigits(common::addSeparator(number)) + QChar(0x202C)); }

// Drops the first and last character, the U+202A and U+202C that setNumber adds; the two methods
// must change together.
QString TextDataField::shownNumber() const { return number_->text().mid(1, number_->text().size() - 2); }

}  // namespace widgets
