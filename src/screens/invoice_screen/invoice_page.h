#pragma once

#include <optional>

#include "app/files/pickers.h"
#include "app/shell/page.h"
#include "model/bill.h"
#include "printing/output/pdf_api.h"

namespace app {
class UserProvider;
}

namespace widgets {
class CustomAppBar;
class CustomButton;
}

namespace invoice {

class InvoiceView;

// The invoice of one bill as a picture: shown on screen, saved as a PNG file
// in the documents folder, opened with the system's picture viewer, or saved
// anew and copied into a folder the user picks (the desktop's share).
class InvoicePage final : public app::Page {
    Q_OBJECT
public:
    InvoicePage(model::Bill bill, const app::UserProvider& users,
                printing::PdfApi::Opener open = printing::PdfApi::systemOpener(),
                app::PathPicker chooseFolder = app::chooseDirectory, QWidget* parent = nullptr);

    // Saves the picture as a new file; its path, or none after recording why not.
    std::optional<QString> generateInvoiceImage();
    // Opens the last saved picture, saving one first when there is none yet.
    void openInvoice();
    // Saves a new picture and copies it into the folder the user picks.
    void shareInvoice();

    const std::optional<QString>& savedPath() const { return savedPath_; }
    InvoiceView* view() const { return view_; }
    widgets::CustomButton* shareButton() const { return share_; }
    widgets::CustomButton* openButton() const { return open_; }

protected:
    void retranslate() override;

private:
    printing::PdfApi::Opener opener_;
    widgets::CustomAppBar* appBar_;
    app::PathPicker chooseFolder_;
    InvoiceView* view_;
    widgets::CustomButton* share_;
    widgets::CustomButton* open_;
    std::optional<QString> savedPath_;
};

}  // namespace invoice
