#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/note_dorv.h"
#include "services/shop_data.h"

namespace note {

// The notes as the reminder screens write them: the only writer of
// "note_db" there. Each write is one batch and throws, with nothing changed,
// when it fails.
class NoteStore {
public:
    explicit NoteStore(const services::ShopData& data) : boxes_(data.boxes()), notes_(boxes_.box(services::kNoteBox)) {}

    // Under its `noteId`; throws std::invalid_argument without one.
    void put(const model::NoteDorv& note) {
        if (!note.noteId) throw std::invalid_argument("a note needs an id to be stored");
        notes_.put(*note.noteId, std::make_shared<const model::NoteDorv>(note));
    }
    void remove(const std::string& id) { notes_.remove(id); }
    void removeAll(const std::vector<dorv::Key>& keys) { notes_.removeAll(keys); }
    const services::RecordBox<model::NoteDorv>& notes() const { return notes_; }

    // The boxes the reminders are drawn from (wares, book accounts, bills,
    // notes), for a page that rebuilds when any of them changes.
    std::vector<services::WatchedBox> sources() const {
        return {boxes_.box(services::kWareBox), boxes_.box(services::kLedgerBox), boxes_.box(services::kBillBox),
                notes_};
    }

private:
    const services::Boxes& boxes_;
    services::RecordBox<model::NoteDorv> notes_;
};

}  // namespace note
