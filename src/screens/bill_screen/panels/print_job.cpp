/*
 * Chooses the frame a bill is first shown in and renders the bill as a PDF on a worker, giving the
 * caller a future at once.
 */
#include "print_job.h"

#include "app/constants/print_templates.h"
#include "common/jobs/long_jobs.h"

namespace bill {

// The first list entry serves both when nothing is stored and when the list lacks the stored key.
QString startFrame(const std::optional<QString>& stored) {
    const QStringList& frames = app::printTemplateList();
    return stored && frames.contains(*stored) ? *stored : frames.first();
}

QFuture<printing::InvoicePdf> renderInvoice(model::Bill bill, printing::InvoiceShop shop, const QString& key) {
    const printing::InvoiceFormat format = printing::invoiceFormatOf(key);
    return jobs::run([api = printing::PdfInvoiceApi(std::move(bill), std::move(shop)), format] {
        return api.generate(format);
    });
}

}  // namespace bill
