#pragma once

#include <QLoggingCategory>

// Every diagnostic of the program goes through one of these categories, and
// only here are they declared. Debug and info lines are silent unless
// turned on, e.g. QT_LOGGING_RULES="tarvo.drive.debug=true" or
// "tarvo.*.debug=true"; warnings and worse are printed.
namespace services {

Q_DECLARE_LOGGING_CATEGORY(lcDrive)     // "tarvo.drive": the cloud drive client
Q_DECLARE_LOGGING_CATEGORY(lcErrors)    // "tarvo.errors": the error recorder
Q_DECLARE_LOGGING_CATEGORY(lcFiles)     // "tarvo.files": file picking and removal
Q_DECLARE_LOGGING_CATEGORY(lcMessages)  // "tarvo.messages": message bars
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)   // "tarvo.network": the start-up network check
Q_DECLARE_LOGGING_CATEGORY(lcNotices)   // "tarvo.notices": the notice service and its pictures
Q_DECLARE_LOGGING_CATEGORY(lcPages)     // "tarvo.pages": pages, cards and editors asked for out of place
// "tarvo.startup": start-up's own marks (info, for the launch bench) and its fatal failures.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

}  // namespace services
