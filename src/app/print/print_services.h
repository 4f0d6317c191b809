#pragma once

#include <QByteArray>
#include <optional>

#include "app/provider/printer_description.h"

namespace app {

class UiContext;
class UserProvider;

// Sends finished PDF bytes straight to the printer chosen in the settings,
// without a print dialog: one job per print. The printer's own settings say
// how many copies come out.
class PrintServices {
public:
    PrintServices(UiContext& context, const UserProvider& users, QByteArray bytes);

    // Prints on the chosen printer. Without one, shows a warning on the page
    // and sends nothing. Throws printing::PrintError when the printer is not there or
    // refuses the job.
    void printPriority() const;

    // The same with a given printer (or none).
    void windowsDirectPrint(const std::optional<PrinterDescription>& printer, const QByteArray& bytes) const;

    std::optional<PrinterDescription> selectedPrinter() const;

    // "هیچ چاپگری انتخاب نشده است…" in the language shown now.
    static QString noPrinterText();

private:
    UiContext& context_;
    const UserProvider& users_;
    QByteArray bytes_;
};

}  // namespace app
