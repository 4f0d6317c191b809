#pragma once

class QApplication;

namespace app {

// Start-up as a launcher measures it. Each mark is one line
// "<stage> <ms> <resident KiB> <peak resident KiB>" on the category
// "tarvo.startup", the milliseconds read from the steady clock that every
// process of the machine shares, so the launcher subtracts the moment it
// started the program; the memory is the process's as the system counts it
// (0 where it does not say). Silent unless the category's info
// level is turned on (QT_LOGGING_RULES="tarvo.startup.info=true").
void markStartup(const char* stage);

// When the marks are on: marks the first paint of any window ("first paint")
// and the first paint of each page ("painted <route>").
void markFirstPaints(QApplication& application);

}  // namespace app
