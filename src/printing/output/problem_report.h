#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace printing {

// Where a document step sends a failure it reports instead of throwing (a
// picture left out, a file the system would not open): the error, its text
// for the log, its title, and whether the page should show it. The page hands
// in the application's error recorder (app::reportTo): the documents know no
// page and no recorder.
using ProblemReport =
    std::function<void(const std::exception_ptr& error, const QString& text, const QString& title, bool showOnPage)>;

}  // namespace printing
