#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace common {

// A whole number in Persian words: "صفر", "دوازده", "صد و یک",
// "یک هزار". Every value of the type is read, beyond the fifteen digits a
// shop amount needs.
QString persianWords(uint64_t number);

// The words of an amount as `addSeparator` prints it: the printed whole
// number, without its sign, so the words always agree with the figure beside
// them (12.996 prints as 13 and reads "سیزده"). A figure too long to read
// (or not a number at all) is given back in its printed digits.
QString amountInWords(double amount);

}  // namespace common
