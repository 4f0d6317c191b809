#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <vector>

#include "screens/cheque_screen/services/cheque_index.h"
#include "to_do_tools.h"

namespace note {

// The records the reminders are worked out from, kept between rebuilds and
// followed record by record: only records that can be a reminder are held
// (a bill or book account due or holding a cheque, a note with a deadline, a
// ware low in stock), and a change that neither brings nor takes one is not
// heard, so saving a bill of 200 lines does not read 100,000 wares again.
// A box written before its change events came is read again whole. The
// cheques of the bills and book accounts are kept prepared the same way.
// The home page's reminders and the reminder list share one for the run, so
// the list opens on what the home page already read. Window's thread only.
class ToDoSourceCache final : public QObject {
    Q_OBJECT
public:
    explicit ToDoSourceCache(const services::Boxes& boxes, QObject* parent = nullptr);
    ToDoSourceCache(const ToDoSourceCache&) = delete;
    ToDoSourceCache& operator=(const ToDoSourceCache&) = delete;

    // The records as the boxes hold them now, those that cannot remind left out.
    const ToDoSources& sources();

    // Whether a box was written whose change events have not come yet. They
    // come in a later turn and say what changed, where `sources` now would
    // read that box whole (100,000 bills for one checked reminder). A caller
    // may keep what it shows until `changed` follows the events; should none
    // come within kEventWait, `changed` comes anyway and the box is read whole.
    bool awaitingEvents();
    static constexpr std::chrono::milliseconds kEventWait{250};

    // How many times a box was read whole since this was made: its first
    // read, each write whose events did not come, and each burst of more
    // changes than are worth applying one by one.
    std::size_t wholeReads() const { return wholeReads_; }

    // Whether the record can be a reminder on some day.
    static bool mayRemind(const model::Bill& bill);
    static bool mayRemind(const model::Ledger& ledger);
    static bool mayRemind(const model::NoteDorv& note);
    static bool mayRemind(const model::Ware& ware);

signals:
    // In the turn a box's events come, once, when they may change the reminders.
    void changed();

private:
    // One box: the keys of its records that may remind, in key order beside
    // the list of those records, and the changes heard since they were listed.
    // A change moves one place of the two lists, so a rebuild after a save
    // does not copy the other 100,000 records.
    template <class T>
    struct Followed {
        std::vector<dorv::Key> keys;
        std::vector<services::RecordChange<T>> heard;  // those that may change the reminders
        bool anyHeard = false;  // whether any event came, even one that could not change them
        uint64_t revision = 0;  // the box's revision the held records stand for
        bool read = false;
        services::BoxWatch watch;
    };
    template <class T>
    void follow(const services::RecordBox<T>& box, Followed<T>& followed);
    // After many changes at once the box is read again whole: what is held
    // of it goes at once, so that the records they replaced (a whole shop,
    // after a restore) are freed with the store's, not at the next read.
    template <class T>
    void letGoHeld(Followed<T>& followed);
    // Where `key` stands or would stand among the held keys.
    template <class T>
    static std::size_t placeOf(const Followed<T>& followed, const dorv::Key& key);
    // Whether the key at `at` is `key`.
    template <class T>
    static bool heldAt(const Followed<T>& followed, const dorv::Key& key, std::size_t at);
    template <class T>
    static bool unheardWrite(const services::RecordBox<T>& box, const Followed<T>& followed);
    // Whether the records listed changed.
    template <class T, class Held>
    bool refresh(const services::RecordBox<T>& box, Followed<T>& followed, Held& records);

    const services::Boxes& boxes_;
    ToDoSources sources_;
    Followed<model::Bill> bills_;
    Followed<model::Ledger> ledgers_;
    Followed<model::NoteDorv> notes_;
    Followed<model::Ware> wares_;
    cheque::ChequeIndex cheques_;
    QElapsedTimer waiting_;  // since a write was first found unheard; invalid while none is
    std::size_t wholeReads_ = 0;
};

}  // namespace note
