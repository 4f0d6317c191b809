#pragma once

#include <QString>

#include "app/shell/page.h"
#include "model/bill.h"
#include "printing/invoice/invoice_shop.h"
#include "printing/invoice/invoice_text.h"
#include "printing/output/pdf_api.h"

class QPlainTextEdit;

namespace app {
class UserProvider;
}

namespace widgets {
class CustomAppBar;
class CustomButton;
class CustomIconButton;
}  // namespace widgets

namespace invoice {

class InvoiceTextFilter;

// The invoice of one bill as text for a message: shown selectable, copied to
// the clipboard or handed to the mail program (the desktop's share). The
// filter dialog's switches last as long as the page.
class InvoiceTextPage final : public app::Page {
    Q_OBJECT
public:
    InvoiceTextPage(model::Bill bill, const app::UserProvider& users,
                    printing::PdfApi::Opener open = printing::PdfApi::systemOpener(), QWidget* parent = nullptr);

    // The text for the switches as they are now.
    QString generateInvoiceText() const;
    void copyToClipboard();
    void shareInvoice();
    // Opens the filter dialog; the text is drawn again whenever it closes.
    InvoiceTextFilter* showFilterDialog();

    QString shownText() const;
    const printing::InvoiceTextSwitches& switches() const { return switches_; }

protected:
    void retranslate() override;

private:
    void redraw();

    widgets::CustomAppBar* appBar_;
    widgets::CustomButton* share_;
    widgets::CustomButton* copy_;
    model::Bill bill_;
    printing::InvoiceShop shop_;
    printing::PdfApi::Opener opener_;
    printing::InvoiceTextSwitches switches_;
    QPlainTextEdit* text_;
};

}  // namespace invoice
