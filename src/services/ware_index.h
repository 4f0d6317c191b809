#pragma once

#include <QString>
#include <QStringView>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "box_watch.h"
#include "lists/search_fold.h"
#include "lists/slot_table.h"
#include "model/cent_sum.h"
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
    // The same read from the box, for a caller that has no index and would
    // not make one only for the groups.
    static std::vector<std::string> groupsOf(const RecordBox<model::Ware>& wares);
    // Each tag once, ordered by the first ware that has it and then by its
    // place in that ware's list.
    std::vector<std::string> tags() const;
    // How many wares are in the group, or carry the tag.
    std::size_t groupCount(const std::string& group) const;
    std::size_t tagCount(const std::string& tag) const;
    // What the stock is worth at each ware's selected sale price, exact to
    // the cent: kept as wares come, go and change, not summed when asked.
    double stockWorth() const { return stockWorth_.total(); }

private:
    // How many wares are in each group, or carry each tag.
    using Counts = std::unordered_map<std::string, std::size_t>;
    struct Listed {
        std::vector<std::string> groups, tags;
    };

    void apply(const RecordChange<model::Ware>& change);
    // At `hint` when the key belongs just before it, as the box's own order
    // gives the keys.
    void insert(Entries::const_iterator hint, dorv::Key key, std::shared_ptr<const model::Ware> ware);
    void erase(Entries::iterator at);
    void count(const Entry& entry, int by);
    void addWorth(const model::Ware& ware, int sign);
    const Listed& listed() const;
    static std::size_t countIn(const Counts& counts, const std::string& text);

    static std::size_t hashOfEntry(Entries::iterator at) { return at->first.hash(); }

    Entries entries_;
    // Each entry by its key, found without the key comparisons of the store's
    // order: a batch over every ware looks up each of its changes here. The
    // end of the entries marks a free slot.
    lists::SlotTable<Entries::iterator> byKey_{entries_.end()};
    Counts groupCounts_;
    Counts tagCounts_;
    model::CentSum stockWorth_;
    // The groups and tags in order, made on first need after a ware came or went.
    mutable std::optional<Listed> listed_;
    BoxWatch watch_;
};

}  // namespace services
