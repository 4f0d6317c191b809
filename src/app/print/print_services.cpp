/*
 * Sends finished PDF bytes to the printer chosen in the settings. The choice is read from the
 * shared values at each print, so one made after construction counts, while the bytes stay those
 * given at construction. With no choice the user gets a warning; a chosen printer the system does
 * not know is an exception instead.
 */
#include "print_services.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "app/ui_context.h"
#include "printing/output/pdf_print_job.h"

namespace app {

PrintServices::PrintServices(UiContext& context, const UserProvider& users, QByteArray bytes)
    : context_(context), users_(users), bytes_(std::move(bytes)) {}

QString PrintServices::noPrinterText() { return AppLocalizations::current().noPrinterChosen(); }

std::optional<PrinterDescription> PrintServices::selectedPrinter() const { return users_.values().printer; }

void PrintServices::printPriority() const { windowsDirectPrint(selectedPrinter(), bytes_); }

void PrintServices::windowsDirectPrint(const std::optional<PrinterDescription>& printer,
                                       const QByteArray& bytes) const {
    if (!printer) {
        showSnackBar(context_, noPrinterText(), SnackType::warning);
        return;
    }
    // Qt looks printers up by name, so the stored url must equal the system's printer name; an
    // unknown one gives a null info.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer->url);
    if (info.isNull())
        throw printing::PrintError("the printer \"" + printer->url.toStdString() + "\" is not available on this system");
    QPrinter device(info, QPrinter::HighResolution);
    device.setDocName(QStringLiteral("Document"));
    device.setFullPage(false);
    printing::printPdf(device, bytes);
}

}  // namespace app
