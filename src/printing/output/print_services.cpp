/*
 * Prints the bytes it was built with on the printer chosen in the user's values. Without a chosen
 * printer the user sees a warning and nothing is printed; a printer the system does not have ends
 * in PrintError, as does a job that fails in printPdf.
 */
#include "print_services.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "app/provider/user_provider.h"
#include "app/ui_context.h"
#include "pdf_print_job.h"

namespace printing {

PrintServices::PrintServices(app::UiContext& context, const app::UserProvider& users, QByteArray bytes)
    : context_(context), users_(users), bytes_(std::move(bytes)) {}

std::optional<app::PrinterDescription> PrintServices::selectedPrinter() const { return users_.values().printer; }

void PrintServices::printPriority() const { windowsDirectPrint(selectedPrinter(), bytes_); }

void PrintServices::windowsDirectPrint(const std::optional<app::PrinterDescription>& printer,
                                       const QByteArray& bytes) const {
    if (!printer) {
        app::showSnackBar(context_, kNoPrinter, app::SnackType::warning);
        return;
    }
    // The url is looked up as a printer name; an unknown name gives a null info.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer->url);
    if (info.isNull())
        throw PrintError("the printer \"" + printer->url.toStdString() + "\" is not available on this system");
    QPrinter device(info, QPrinter::HighResolution);
    device.setDocName(QStringLiteral("Document"));
    // Puts the painter's origin at the corner of the printable area, the same area printPdf
    // measures its pages against.
    device.setFullPage(false);
    printPdf(device, bytes);
}

}  // namespace printing
