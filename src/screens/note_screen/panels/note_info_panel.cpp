/*
 * Shows a note's fields and removes the note after a confirmation. Control passes from the delete
 * button to the question, from there to the store, and back to the dialog, which closes last. The
 * dialog and the page are held weakly through these steps, since either may go away in the
 * meantime.
 */
#include "note_info_panel.h"

#include <QPointer>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/label_value_rows.h"
#include "long_date.h"
#include "model/note_dorv.h"
#include "page_kit/inputs/confirm_action.h"
#include "services/shop_data.h"
#include "screens/note_screen/services/note_store.h"
#include "common/widgets/plain_label.h"

namespace note {

namespace {

QWidget* rowsOf(const model::NoteDorv& note) {
    const auto& texts = app::AppLocalizations::current();
    return new widgets::LabelValueRows({{texts.noteTitle(), QString::fromStdString(note.title.value_or(""))},
                                        {texts.noteSubtitle(), QString::fromStdString(note.subTitle.value_or(""))},
                                        {texts.reminderDate(), longJalaliDate(note.deadline)},
                                        {texts.sortRegistered(), longJalaliDate(note.registrationDate)}});
}

}  // namespace

NoteInfoPanel::NoteInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::NoteDorv> note)
    : NoteInfoPanel(setup, page, std::move(note),
                    new widgets::ActionButton({.icon = QStringLiteral("delete"),
                                               .backgroundColor = QColor(0xF4, 0x43, 0x36),
                                               .height = 40,
                                               .iconSize = 22,
                                               .padding = QMargins(10, 0, 10, 0)})) {}

// The button arrives ready made because the base wants it as an action before the tooltip and the
// click can be attached to it here.
NoteInfoPanel::NoteInfoPanel(const NoteSetup& setup, app::Page& page, std::shared_ptr<const model::NoteDorv> note,
                             QAbstractButton* remove)
    : widgets::CustomDialog({.title = app::AppLocalizations::current().noteDetails(), .body = rowsOf(*note), .actions = {remove}}),
      delete_(remove) {
    remove->setToolTip(widgets::plainToolTip(app::AppLocalizations::current().deleteItem()));
    QPointer<NoteInfoPanel> self(this);
    QPointer<app::Page> onPage(&page);
    // The id is copied, and the reference is to the shop data behind the setup, not to the setup's
    // own copy in a dialog. The removal therefore needs neither the note nor this dialog, but the
    // data must outlive both.
    connect(remove, &QAbstractButton::clicked, this, [self, onPage, &data = setup.data, id = note->noteId] {
        if (!onPage) return;
        widgets::confirmAction(
            *onPage, app::AppLocalizations::current().deleteNoteQuestion(), QStringLiteral("NoteInfoPanel - delete error"),
            [&data, id] { NoteStore(data).remove(id.value_or("")); },
            [self] {
                // The dialog may already be gone when the removal is done.
                if (self) self->closeWith(QString());
            });
    });
}

}  // namespace note
