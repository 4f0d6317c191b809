#pragma once

#include <memory>

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/note_screen/note_routes.h"

class QAbstractButton;

namespace model {
struct NoteDorv;
}

namespace note {

// The details of a note, with its delete button. Deleting asks first and
// closes the question and the dialog once the note is gone from its box.
class NoteInfoPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    NoteInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::NoteDorv> note);

    QAbstractButton* deleteButton() const { return delete_; }

private:
    NoteInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::NoteDorv> note,
                  QAbstractButton* remove);

    QAbstractButton* delete_;
};

}  // namespace note
