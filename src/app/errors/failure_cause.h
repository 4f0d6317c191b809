#pragma once

#include <QString>
#include <exception>
#include <optional>

namespace app {

// What a failed action left undone, as the user is told it beside the cause.
enum class LeftUndone { nothingStored, backupNotWritten, nothingRestored };

// The failure a job on another thread threw. A job's future hands back any
// failure that is not a QException wrapped in a QUnhandledException, whose
// own text is only "std::exception"; the words and the cause are the wrapped
// one's. Any other failure is given back as it is.
std::exception_ptr unwrappedJobFailure(const std::exception_ptr& error);

// True when the failure, or a failure nested in it, is a disk without room.
bool isDiskFull(const std::exception_ptr& error);

// What the user is told, in the interface's language, of a failure whose
// cause they can act on: the cause, what state the shop, the backup or the
// file is in, and what to do. A full disk is told for every action; a file
// that was not written (services::FileNotSaved) is told with its cause by
// an action that writes a file or a backup; a path from outside that leads
// to no file to read (a folder, a pipe, a device: services::NotRegularFile)
// is told by every action. None for any other failure. Every page and tool
// that tells a failure's cause takes its sentence from here.
std::optional<QString> failureCauseMessage(const std::exception_ptr& error, LeftUndone undone);

}  // namespace app
