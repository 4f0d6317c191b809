/*
 * Keeps key-ordered lists of the records that can remind and brings them up to date only when
 * asked. Change events queue in each box's `heard`, and `changed` tells a view to ask again.
 * `sources` then works through `refresh`, which applies the queue or, where the queue cannot say
 * what changed, reads the box whole; the cheques are prepared from the refreshed bills and book
 * accounts. Keys and records share their places, so each edit has to move both. `awaitingEvents`
 * is of use only before `sources`, which takes over the box's revision and ends the wait.
 */
#include "to_do_source_cache.h"

#include <QTimer>
#include <algorithm>
#include <type_traits>


namespace note {

namespace {

// Beyond this many changes of one box between two reads, reading the box
// again costs less than moving the held records for each.
constexpr std::size_t kPatchLimit = 64;

bool holdsCheque(const std::optional<std::vector<model::Payment>>& payments) {
    return payments && std::any_of(payments->begin(), payments->end(), cheque::ChequeTools::isCheque);
}

// One place of a held list changed, whether it keeps dates beside its records or not.
template <class T>
void insertHeld(std::vector<std::shared_ptr<const T>>& records, std::size_t at, std::shared_ptr<const T> record) {
    records.insert(records.begin() + std::ptrdiff_t(at), std::move(record));
}
template <class T>
void insertHeld(DatedRecords<T>& records, std::size_t at, std::shared_ptr<const T> record) {
    records.insert(at, std::move(record));
}
template <class T>
void eraseHeld(std::vector<std::shared_ptr<const T>>& records, std::size_t at) {
    records.erase(records.begin() + std::ptrdiff_t(at));
}
template <class T>
void eraseHeld(DatedRecords<T>& records, std::size_t at) {
    records.erase(at);
}
template <class T>
void replaceHeld(std::vector<std::shared_ptr<const T>>& records, std::size_t at, std::shared_ptr<const T> record) {
    records[at] = std::move(record);
}
// The new record may carry another date, so `replace` works out its moment again.
template <class T>
void replaceHeld(DatedRecords<T>& records, std::size_t at, std::shared_ptr<const T> record) {
    records.replace(at, std::move(record));
}

}  // namespace

// A cheque reminds on its own date, so a bill without a due date is still held for its cheques.
bool ToDoSourceCache::mayRemind(const model::Bill& bill) { return bill.dueDate || holdsCheque(bill.payments); }

// The due dates of the bills copied inside do not count here: only the account's own date and the
// cheques make reminders.
bool ToDoSourceCache::mayRemind(const model::Ledger& ledger) {
    if (ledger.dueDate || holdsCheque(ledger.payments)) return true;
    return ledger.bills &&
           std::any_of(ledger.bills->begin(), ledger.bills->end(), [](const model::Bill& b) { return holdsCheque(b.payments); });
}

bool ToDoSourceCache::mayRemind(const model::NoteDorv& note) { return note.deadline.has_value(); }

// Stock of 4 with a warning quantity of 5 is held; 5 with 5 is not.
bool ToDoSourceCache::mayRemind(const model::Ware& ware) { return ToDoTools::isLowStock(ware); }

// Reads no records yet: the first `sources` does. `boxes` is kept by reference and must outlive
// the cache.
ToDoSourceCache::ToDoSourceCache(const services::Boxes& boxes, QObject* parent) : QObject(parent), boxes_(boxes) {
    follow(boxes_.box(services::kBillBox), bills_);
    follow(boxes_.box(services::kLedgerBox), ledgers_);
    follow(boxes_.box(services::kNoteBox), notes_);
    follow(boxes_.box(services::kWareBox), wares_);
}

template <class T>
void ToDoSourceCache::follow(const services::RecordBox<T>& box, Followed<T>& followed) {
    followed.watch = box.watchChanges([this, &followed](const services::RecordChanges<T>& changes) {
        followed.anyHeard = true;
        // Many changes at once (a restore, a range deleted) are read again
        // whole: each would move every held record after its place.
        if (followed.heard.size() + changes.size() > kPatchLimit) {
            // With 60 changes queued, a batch of 4 goes on to the loop below, while one of 5 makes
            // 65 and drops everything held. This comes before the signal, as a directly connected
            // slot may call `sources` at once.
            letGoHeld(followed);
            emit changed();
            return;
        }
        bool matters = false;
        for (const auto& change : changes) {
            if ((!change.record || !mayRemind(*change.record)) &&
                !heldAt(followed, change.key, placeOf(followed, change.key)))
                continue;
            followed.heard.push_back(change);
            matters = true;
        }
        // A caller waiting for this write's events may go on now.
        if (matters || waiting_.isValid()) emit changed();
    });
}

template <class T>
void ToDoSourceCache::letGoHeld(Followed<T>& followed) {
    followed.keys.clear();
    followed.heard.clear();
    followed.read = false;
    if constexpr (std::is_same_v<T, model::Bill>) sources_.bills.clear();
    if constexpr (std::is_same_v<T, model::Ledger>) sources_.ledgers.clear();
    if constexpr (std::is_same_v<T, model::NoteDorv>) sources_.notes.clear();
    if constexpr (std::is_same_v<T, model::Ware>) sources_.wares.clear();
    // One index covers both boxes, so letting go of either drops the cheques of both; `sources`
    // then prepares them from nothing.
    if constexpr (std::is_same_v<T, model::Bill> || std::is_same_v<T, model::Ledger>) {
        // The prepared cheques hold their records too.
        sources_.cheques.reset();
        cheques_ = cheque::ChequeIndex();
    }
}

// A binary search, right only while the keys stay sorted by `KeyLess`. Among keys 2, 5 and 9, key
// 5 gives place 1, key 7 gives 2 and key 10 gives 3, one past the end.
template <class T>
std::size_t ToDoSourceCache::placeOf(const Followed<T>& followed, const dorv::Key& key) {
    return std::size_t(std::lower_bound(followed.keys.begin(), followed.keys.end(), key, dorv::KeyLess{}) -
                       followed.keys.begin());
}

// `at` must come from `placeOf`: the key there is then not less than `key`, so one comparison the
// other way settles whether they are equal.
template <class T>
bool ToDoSourceCache::heldAt(const Followed<T>& followed, const dorv::Key& key, std::size_t at) {
    return at < followed.keys.size() && !dorv::KeyLess{}(key, followed.keys[at]);
}

// `records` must be the list that belongs to `followed`, since places found among the keys are
// used in it unchecked.
template <class T, class Held>
bool ToDoSourceCache::refresh(const services::RecordBox<T>& box, Followed<T>& followed, Held& records) {
    const uint64_t now = box.revision();
    // Worked out before the flag and the revision are overwritten below, as it needs the values
    // left by the last read.
    const bool unheard = now != followed.revision && !followed.anyHeard;
    followed.anyHeard = false;
    followed.revision = now;
    if (!followed.read || unheard) {
        // Written before its events came: what changed is not known yet.
        followed.keys.clear();
        records.clear();
        ++wholeReads_;
        // Key and record are pushed together to share a place, and the box's key order is what
        // `placeOf` later searches by.
        box.forEachEntry([&](dorv::Key& key, std::shared_ptr<const T> record) {
            if (!mayRemind(*record)) return;
            followed.keys.push_back(std::move(key));
            records.push_back(std::move(record));
        });
        followed.read = true;
    } else if (followed.heard.empty()) {
        return false;
    } else {
        // Applied in the order heard, so the last change of a key wins. The place is looked up
        // anew for each, as an earlier insertion or removal shifts those after it.
        for (const auto& [key, record] : followed.heard) {
            const std::size_t at = placeOf(followed, key);
            const bool held = heldAt(followed, key, at);
            if (record && mayRemind(*record)) {
                if (held) {
                    replaceHeld(records, at, record);
                } else {
                    followed.keys.insert(followed.keys.begin() + std::ptrdiff_t(at), key);
                    insertHeld(records, at, record);
                }
            } else if (held) {
                followed.keys.erase(followed.keys.begin() + std::ptrdiff_t(at));
                eraseHeld(records, at);
            }
        }
    }
    // After a whole read the queue goes too: the records just read already include those changes.
    followed.heard.clear();
    return true;
}

// A box not read yet does not count: it will be read whole anyway, so waiting for its events would
// save nothing.
template <class T>
bool ToDoSourceCache::unheardWrite(const services::RecordBox<T>& box, const Followed<T>& followed) {
    return followed.read && !followed.anyHeard && box.revision() != followed.revision;
}

bool ToDoSourceCache::awaitingEvents() {
    const bool unheard = unheardWrite(boxes_.box(services::kBillBox), bills_) ||
                         unheardWrite(boxes_.box(services::kLedgerBox), ledgers_) ||
                         unheardWrite(boxes_.box(services::kNoteBox), notes_) ||
                         unheardWrite(boxes_.box(services::kWareBox), wares_);
    if (!unheard) {
        // Stops the clock, so that a timer still pending finds it invalid and stays silent.
        waiting_.invalidate();
        return false;
    }
    // Only the first call starts the clock, so asking repeatedly does not prolong the wait.
    if (!waiting_.isValid()) {
        waiting_.start();
        QTimer::singleShot(kEventWait, this, [this] {
            if (waiting_.isValid()) emit changed();
        });
    }
    // At 100 ms the caller is told to wait; at 300 ms it is not, though the write is still
    // unheard, and its call of `sources` then reads the box whole.
    return waiting_.elapsed() < kEventWait.count();
}

// The reference is to the cache's own lists, which a later call updates and a burst of changes
// empties.
const ToDoSources& ToDoSourceCache::sources() {
    waiting_.invalidate();
    // Two statements rather than one joined by `||`, which would skip the book accounts whenever
    // the bills had changed.
    const bool bills = refresh(boxes_.box(services::kBillBox), bills_, sources_.bills);
    const bool ledgers = refresh(boxes_.box(services::kLedgerBox), ledgers_, sources_.ledgers);
    const auto& billRecords = sources_.bills.records();
    const auto& ledgerRecords = sources_.ledgers.records();
    // Both lists must be refreshed by now. Cheques already prepared are handed back to `rebuild`
    // when either list changed, and left as they are when neither did.
    if (!sources_.cheques) sources_.cheques = cheques_.rebuild(billRecords, ledgerRecords);
    else if (bills || ledgers) sources_.cheques = cheques_.rebuild(billRecords, ledgerRecords, *sources_.cheques);
    // The results are not needed, as notes and wares hold no cheques.
    refresh(boxes_.box(services::kNoteBox), notes_, sources_.notes);
    refresh(boxes_.box(services::kWareBox), wares_, sources_.wares);
    return sources_;
}

}  // namespace note
