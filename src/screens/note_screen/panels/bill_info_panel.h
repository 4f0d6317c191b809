#pragma once

#include <memory>

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/note_screen/note_routes.h"

class QAbstractButton;

namespace model {
struct Bill;
}

namespace note {

// The details of a bill that came up as a reminder, and the way to its
// editor, which opens over the dialog after the role check.
class BillInfoPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    BillInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::Bill> bill);

    QAbstractButton* viewButton() const { return view_; }

private:
    BillInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::Bill> bill,
                  QAbstractButton* view);

    QAbstractButton* view_;
};

}  // namespace note
