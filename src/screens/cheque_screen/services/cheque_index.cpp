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

bool ChequeIndex::SameSource::operator()(const Source& a, const Source& b) const {
    return a.hash == b.hash && a.entry->cheque.billId == b.entry->cheque.billId &&
           a.entry->cheque.cheque->paymentId == b.entry->cheque.cheque->paymentId;
}

void ChequeIndex::begin(std::size_t records) {
    ++generation_;
    order_.clear();
    lists::reserveKept(order_, records);
    lists::reserveKept(prepared_, records);
    lastMet_.assign(last_.size(), false);
    lastNext_ = 0;
}

bool ChequeIndex::takeOver(const void* record) {
    for (std::size_t at = lastNext_; at < std::min(lastNext_ + 2, last_.size()); ++at)
        if (last_[at].record == record) {
            order_.push_back(last_[at]);
            lastMet_[at] = true;
            lastNext_ = at + 1;
            return true;
        }
    return false;
}

template <class Record>
void ChequeIndex::add(const std::shared_ptr<const Record>& record) {
    if (takeOver(record.get())) return;
    auto [at, added] = prepared_.try_emplace(record.get());
    Prepared& prepared = at->second;
    if (added) {
        prepared.record = record;
        prepared.ofLedger = std::is_same_v<Record, model::Ledger>;
        prepared.first = uint32_t(freshCheques_.size());
        ChequeTools::forEachChequeOf(record, [this](HeldCheque held) { freshCheques_.push_back(std::move(held)); });
        prepared.count = uint32_t(freshCheques_.size() - prepared.first);
        if (prepared.count) fresh_.push_back(&prepared);
    }
    prepared.seen = generation_;
    if (prepared.count && !prepared.block) waiting_.push_back(order_.size());
    order_.push_back({record.get(), &prepared, prepared.block ? prepared.block->data() + prepared.first : nullptr,
                      prepared.count, prepared.ofLedger});
}

void ChequeIndex::letGoUnmet() {
    std::vector<const void*> unmet;
    for (std::size_t at = 0; at < last_.size(); ++at)
        if (!lastMet_[at] && last_[at].prepared->seen != generation_) unmet.push_back(last_[at].record);
    if (unmet.empty()) return;
    // A record listed twice last time and met once in this walk stays.
    std::sort(unmet.begin(), unmet.end());
    for (const Slot& slot : order_) {
        const auto at = std::lower_bound(unmet.begin(), unmet.end(), slot.record);
        if (at != unmet.end() && *at == slot.record) *at = nullptr;
    }
    for (const void* record : unmet) {
        if (!record) continue;
        const auto at = prepared_.find(record);
        if (at == prepared_.end()) continue;  // listed twice last time
        letGo(at->second);
        prepared_.erase(at);
    }
    // A block no record lies in any more lives on only in the searches made from it.
    std::erase_if(blocks_, [](const auto& block) { return block.use_count() == 1; });
}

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
    if (!fresh_.empty()) {
        auto block = std::make_shared<Block>();
        block->reserve(freshCheques_.size());
        for (HeldCheque& held : freshCheques_) block->push_back(ChequeSearch::prepared(std::move(held)));
        for (Prepared* prepared : fresh_) prepared->block = block;
        lists::reserveKept(billBox_, billBox_.size() + block->size());
        for (const Entry& entry : *block)
            if (inBillBox(entry.cheque)) billBox_.insert({entry.sourceHash, &entry});
        blocks_.push_back(std::move(block));
    }
    for (const std::size_t at : waiting_) order_[at].entries = order_[at].prepared->block->data() + order_[at].prepared->first;
    fresh_.clear();
    waiting_.clear();
    freshCheques_.clear();

    // Records no longer in the boxes, or stored anew, are let go.
    letGoUnmet();

    lists::reserveKept(entries, order_.size());
    for (const Slot& slot : order_) {
        // An account's copy of a bill the bill box holds gives way to the bill;
        // a bill's own cheques are never copies, so they are listed unread.
        for (const Entry* entry = slot.entries; entry != slot.entries + slot.count; ++entry)
            if (!slot.ofLedger || !isCopy(entry->cheque) || !billBox_.contains({entry->sourceHash, entry}))
                entries.push_back(entry);
    }
    std::swap(last_, order_);
    order_.clear();
    return ChequeSearch(blocks_, std::move(entries));
}

}  // namespace cheque
