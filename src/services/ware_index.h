#pragma once

#include <QString>
#include <QStringView>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "box_watch.h"
#include "lists/search_fold.h"
#include "model/ware.h"
#include "record_box.h"

namespace services {

using WareList = std::vector<std::shared_ptr<const model::Ware>>;

// The wares of a box made ready for searching and grouping, kept current
// from the box's change events: a keystroke or a group list reads ready
// texts and counts instead of reading the box and converting every ware
// again. Between a write and its event (one turn of the event loop) it
// still shows the box as it was.
class WareIndex {
public:
    // What is the ware's own is read from it, not copied: a large shop
    // holds one entry per ware for as long as the program runs.
    struct Entry {
        std::shared_ptr<const model::Ware> ware;
        QString searchText;  // name, serial, description and group, each folded, one per line
        qsizetype nameLength = 0;  // of the folded name at the start of searchText

        // lists::searchKey of the name; empty when the ware has none.
        QStringView name() const { return QStringView(searchText).left(nameLength); }
        // The category; "" when the ware has none.
        const std::string& group() const;
        // As the ware lists them.
        const std::vector<std::string>& tags() const;

        friend bool operator==(const Entry&, const Entry&) = default;
    };
    using Entries = std::map<dorv::Key, Entry, dorv::KeyLess>;

    // A ware's search text as an entry keeps it, and the length of the name
    // at its start.
    struct Folded {
        QString text;
        qsizetype nameLength = 0;
    };
    static Folded folded(const model::Ware& ware);

    // Reads every ware of the box now and follows its changes from then on.
    explicit WareIndex(const RecordBox<model::Ware>& wares);
    WareIndex(const WareIndex&) = delete;
    WareIndex& operator=(const WareIndex&) = delete;

    // In the box's key order.
    const Entries& entries() const { return entries_; }
    WareList all() const;
    // The wares whose name contains the text, both folded (lists::searchKey),
    // in key order. None for the empty text; a text of blanks alone matches
    // every ware.
    WareList withNameContaining(QStringView text) const;

    // Each group once, ordered by the first ware (in key order) that has it.
    std::vector<std::string> groups() const;
    // Each tag once, ordered by the first ware that has it and then by its
    // place in that ware's list.
    std::vector<std::string> tags() const;
    // How many wares are in the group, or carry the tag.
    std::size_t groupCount(const std::string& group) const;
    std::size_t tagCount(const std::string& tag) const;

private:
    struct KeyPtrLess {
        bool operator()(const dorv::Key* a, const dorv::Key* b) const { return dorv::KeyLess()(*a, *b); }
    };
    // The keys of the wares holding a group or a tag, pointing into entries_.
    using Members = std::map<std::string, std::set<const dorv::Key*, KeyPtrLess>>;

    void apply(const RecordChange<model::Ware>& change);
    void insert(const dorv::Key& key, std::shared_ptr<const model::Ware> ware);
    void erase(Entries::iterator at);
    static std::size_t countIn(const Members& members, const std::string& text);

    Entries entries_;
    Members groups_;
    Members tags_;
    BoxWatch watch_;
};

}  // namespace services
