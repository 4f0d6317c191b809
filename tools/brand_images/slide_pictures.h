#pragma once

#include <QImage>
#include <QString>

// The intro pictures: flat drawings in the brand colours on a soft backdrop.
namespace slide_pictures {

// Accounts, wares and customers in a phone.
QImage pocketLedger();
// An invoice, its PDF and a wireless printer.
QImage invoicePrint(const QString& family);
// A calendar, a ringing bell and a clock.
QImage dailyReminder();

}  // namespace slide_pictures
