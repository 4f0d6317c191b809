#pragma once

#include <QByteArray>
#include <stdexcept>

class QPrinter;

namespace printing {

// A print job that could not be made or was refused.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints finished PDF bytes on a printer as they are: each page at its own
// size on the printer's own paper (scaled down only when it is wider than
// the paper), drawn in bands so a long roll never needs one huge picture. A
// page taller than the paper goes on over further sheets. Throws PrintError
// for bytes that are no PDF and for a printer that refuses the job.
void printPdf(QPrinter& printer, const QByteArray& pdf);

}  // namespace printing
