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
    explicit NoteStore(const services::ShopData& data) : notes_(data.boxes().box(services::kNoteBox)) {}

    // Under its `noteId`; throws std::invalid_argument without one.
    void put(const model::NoteDorv& note) {
        if (!note.noteId) throw std::invalid_argument("a note needs an id to be stored");
        notes_.put(*note.noteId, std::make_shared<const model::NoteDorv>(note));
    }
    void remove(const std::string& id) { notes_.remove(id); }
    void removeAll(const std::vector<dorv::Key>& keys) { notes_.removeAll(keys); }
    const services::RecordBox<model::NoteDorv>& notes() const { return notes_; }

private:
    services::RecordBox<model::NoteDorv> notes_;
};

}  // namespace note
