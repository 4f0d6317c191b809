/*
 * Defines the category objects behind the header's declarations, with warnings as the lowest level
 * on by default. Logging rules match the quoted names, so renaming one detaches its rules.
 */
#include "logging.h"

namespace services {

Q_LOGGING_CATEGORY(lcDrive, "tarvo.drive", QtWarningMsg)
Q_LOGGING_CATEGORY(lcErrors, "tarvo.errors", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "tarvo.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMessages, "tarvo.messages", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNetwork, "tarvo.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNotices, "tarvo.notices", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPages, "tarvo.pages", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "tarvo.startup", QtWarningMsg)

}  // namespace services
