#pragma once

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/cheque_screen/services/cheque_tools.h"

class QAbstractButton;

namespace widgets {
class CheckButton;
}

namespace cheque {

// The details of one cheque: its rows, the done tick, stored on every record
// that holds the cheque, and "ویرایش", which opens the bill or book account
// that holds it as stored now, after the role check.
class ChequeInfoPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    ChequeInfoPanel(const ChequeSetup& setup, app::Page& page, HeldCheque cheque);

    QAbstractButton* editButton() const { return edit_; }
    widgets::CheckButton* doneButton() const { return done_; }

private:
    ChequeInfoPanel(const ChequeSetup& setup, app::Page& page, HeldCheque cheque, QAbstractButton* edit,
                    widgets::CheckButton* done);

    QAbstractButton* edit_;
    widgets::CheckButton* done_;
};

// Opens the editor of the record that holds the cheque, read again by its
// id: the bill editor for a bill of the bill box, the book-account editor
// for an account. A holder gone meanwhile is reported on the page. True
// when the editor opened.
bool openChequeHolder(const ChequeSetup& setup, app::Page& page, const HeldCheque& cheque);

}  // namespace cheque
