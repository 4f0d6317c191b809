/*
 * Turns bills and ledgers into a ChequeSearch while preparing again as few records as it can. A
 * rebuild walks the records in order, bills first, and reuses what it prepared for a record at the
 * same address; finish then lets go of records not met, moves new cheques into one shared block
 * and lists the entries. Prepared records point into blocks, which the searches share, so an entry
 * must not move once its block is filled. billBox_ holds the entries of the bill box, by which an
 * account's copies are recognised.
 */
#include "cheque_index.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "services/lists/kept_capacity.h"

namespace cheque {

namespace {

using ChequeTools::inBillBox;
using ChequeTools::isCopy;

}  // namespace

// Two entries match when bill id and payment id agree, whichever record holds them; the hash is
// compared first to spare most string comparisons.
bool ChequeIndex::SameSource::operator()(const Source& a, const Source& b) const {
    return a.hash == b.hash && a.entry->cheque.billId == b.entry->cheque.billId &&
           a.entry->cheque.cheque->paymentId == b.entry->cheque.cheque->paymentId;
}

void ChequeIndex::begin(std::size_t records) {
    ++generation_;
    order_.clear();
    lists::reserveKept(order_, records);
    lastMet_.assign(last_.size(), false);
    lastNext_ = 0;
    listedCheques_ = 0;
}

// The sum counts copies that finish may leave out, so it is an upper bound used for reserving.
void ChequeIndex::place(Slot slot) {
    if (slot.prepared) listedCheques_ += slot.prepared->count;
    order_.push_back(std::move(slot));
}

// Looks at just two places of the last walk. With A B C last time and A C now, C is found one past
// B; with A X B now, X matches nothing and B is still next. After two removals in a row the window
// stays behind and add falls back to the map. Slots without cheques are matched too, which saves
// reading those records again.
bool ChequeIndex::takeOver(const void* record) {
    for (std::size_t at = lastNext_; at < std::min(lastNext_ + 2, last_.size()); ++at)
        if (last_[at].record.get() == record) {
            place(last_[at]);
            lastMet_[at] = true;
            lastNext_ = at + 1;
            return true;
        }
    return false;
}

template <class Record>
ChequeIndex::Prepared* ChequeIndex::prepare(const std::shared_ptr<const Record>& record) {
    const std::size_t first = freshCheques_.size();
    ChequeTools::forEachChequeOf(record, [this](HeldCheque held) { freshCheques_.push_back(std::move(held)); });
    if (freshCheques_.size() == first) return nullptr;
    // The slots and fresh_ keep pointers to this map's values, so the map must not move its
    // elements on insertion. For a record already in it, the same element is filled again.
    Prepared& prepared = prepared_[record.get()];
    prepared.record = record;
    prepared.ofLedger = std::is_same_v<Record, model::Ledger>;
    // Places in the block that finish will make: fresh records with 3 and 2 cheques get first 0
    // and 3. Until then the block pointer is not yet the new one.
    prepared.first = uint32_t(first);
    prepared.count = uint32_t(freshCheques_.size() - first);
    fresh_.push_back(&prepared);
    return &prepared;
}

template <class Record>
void ChequeIndex::add(const std::shared_ptr<const Record>& record) {
    if (takeOver(record.get())) return;
    const auto at = prepared_.find(record.get());
    Prepared* prepared = at != prepared_.end() ? &at->second : prepare(record);
    if (prepared) prepared->seen = generation_;
    place({record, prepared});
}

bool ChequeIndex::letGoUnmet() {
    std::vector<const void*> unmet;
    for (std::size_t at = 0; at < last_.size(); ++at) {
        const Prepared* prepared = last_[at].prepared;
        // A record counts as met either by its slot in takeOver or, when found through the map or
        // newly prepared, by its generation; takeOver does not touch seen, so both are checked.
        if (prepared && !lastMet_[at] && prepared->seen != generation_) unmet.push_back(last_[at].record.get());
    }
    if (unmet.empty()) return false;
    letGoRecords(std::move(unmet));
    prepareAgainFromThinBlocks();
    return true;
}

void ChequeIndex::prepareAgainFromThinBlocks() {
    // A block lives while one record lies in it, and its entries keep every
    // record it was made for: a few records left in it would keep all the
    // others (after a restore, every bill and account with a cheque) alive.
    std::unordered_map<const Block*, std::size_t> lying;
    for (const auto& [record, prepared] : prepared_)
        if (prepared.block) lying[prepared.block.get()] += prepared.count;
    std::vector<Prepared*> thin;
    // Thin means less than half in use: of 10 entries, 4 still lying give 8 < 10 and are moved
    // out, while 5 give 10 and stay. Records prepared in this walk have no block yet and are
    // passed over.
    for (auto& [record, prepared] : prepared_)
        if (prepared.block && lying[prepared.block.get()] * 2 < prepared.block->size()) thin.push_back(&prepared);
    for (Prepared* prepared : thin) {
        // Must come before prepare, which overwrites the first and count that letGo needs to find
        // the old entries.
        letGo(*prepared);
        const std::shared_ptr<const void> record = prepared->record;
        if (prepared->ofLedger)
            prepare(std::static_pointer_cast<const model::Ledger>(record));
        else
            prepare(std::static_pointer_cast<const model::Bill>(record));
    }
}

void ChequeIndex::dropEmptyBlocks() {
    // A block no record lies in any more lives on only in the searches made
    // from it: that the search this rebuild replaces still holds it does not count.
    std::unordered_set<const Block*> lain;
    for (const auto& [record, prepared] : prepared_) lain.insert(prepared.block.get());
    std::erase_if(blocks_, [&lain](const auto& block) { return !lain.contains(block.get()); });
}

void ChequeIndex::letGoRecords(std::vector<const void*> unmet) {
    // A record listed twice last time and met once in this walk stays.
    std::sort(unmet.begin(), unmet.end());
    for (const Slot& slot : order_) {
        if (!slot.prepared) continue;
        const auto at = std::lower_bound(unmet.begin(), unmet.end(), slot.record.get());
        if (at != unmet.end() && *at == slot.record.get()) *at = nullptr;
    }
    for (const void* record : unmet) {
        if (!record) continue;
        const auto at = prepared_.find(record);
        if (at == prepared_.end()) continue;  // listed twice last time
        // Before the erase, since letGo reads the entries through the element that erase destroys.
        letGo(at->second);
        prepared_.erase(at);
    }
}

// Takes the record's entries out of billBox_; one left behind would go on hiding an account's copy
// and point into a block that may be freed. Entries of other records can compare equal, so the one
// to erase is found by its address.
void ChequeIndex::letGo(const Prepared& prepared) {
    for (uint32_t i = 0; i < prepared.count; ++i) {
        const Entry* entry = &(*prepared.block)[prepared.first + i];
        if (!inBillBox(entry->cheque)) continue;
        auto [from, to] = billBox_.equal_range({entry->sourceHash, entry});
        for (; from != to; ++from)
            if (from->entry == entry) {
                billBox_.erase(from);
                break;
            }
    }
}

void ChequeIndex::addAll(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers) {
    begin(bills.size() + ledgers.size());
    for (const BillPtr& bill : bills) add(bill);
    for (const LedgerPtr& ledger : ledgers) add(ledger);
}

ChequeSearch ChequeIndex::rebuild(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers) {
    addAll(bills, ledgers);
    return finish();
}

// Reuses the capacity of the replaced search's entry list, which is left empty: that search must
// not be asked for cheques afterwards.
ChequeSearch ChequeIndex::rebuild(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers,
                                  ChequeSearch& replaced) {
    addAll(bills, ledgers);
    std::vector<const Entry*> entries = std::move(replaced.entries_);
    replaced.entries_.clear();
    entries.clear();
    return finish(std::move(entries));
}

ChequeSearch ChequeIndex::rebuild(const services::Boxes& boxes) {
    const auto bills = boxes.box(services::kBillBox);
    const auto ledgers = boxes.box(services::kLedgerBox);
    begin(bills.length() + ledgers.length());
    bills.forEach([&](const BillPtr& bill) { add(bill); });
    ledgers.forEach([&](const LedgerPtr& ledger) { add(ledger); });
    return finish();
}

ChequeSearch ChequeIndex::finish(std::vector<const Entry*> entries) {
    // Records no longer in the boxes, or stored anew, are let go.
    const bool letGone = letGoUnmet();
    if (!fresh_.empty()) {
        auto block = std::make_shared<Block>();
        block->reserve(freshCheques_.size());
        for (HeldCheque& held : freshCheques_) block->push_back(ChequeSearch::prepared(std::move(held)));
        for (Prepared* prepared : fresh_) prepared->block = block;
        lists::reserveKept(billBox_, billBox_.size() + block->size());
        // Addresses are taken only now that the block is full and will not grow.
        for (const Entry& entry : *block)
            if (inBillBox(entry.cheque)) billBox_.insert({entry.sourceHash, &entry});
        blocks_.push_back(std::move(block));
    }
    fresh_.clear();
    freshCheques_.clear();
    // Waits until the fresh records have their new block; before that, records moved out of a thin
    // block still point to it and would keep it.
    if (letGone) dropEmptyBlocks();

    lists::reserveKept(entries, listedCheques_);
    for (const Slot& slot : order_) {
        if (!slot.prepared) continue;
        const Prepared& prepared = *slot.prepared;
        const Entry* first = prepared.block->data() + prepared.first;
        // An account's copy of a bill the bill box holds gives way to the bill;
        // a bill's own cheques are never copies, so they are listed unread.
        for (const Entry* entry = first; entry != first + prepared.count; ++entry)
            if (!prepared.ofLedger || !isCopy(entry->cheque) || !billBox_.contains({entry->sourceHash, entry}))
                entries.push_back(entry);
    }
    // This walk becomes the one takeOver compares with next time; clearing the older one releases
    // its hold on records but keeps its capacity.
    std::swap(last_, order_);
    order_.clear();
    return ChequeSearch(blocks_, std::move(entries));
}

}  // namespace cheque
