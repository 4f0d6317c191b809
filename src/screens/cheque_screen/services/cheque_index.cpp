#include "cheque_index.h"

#include <string_view>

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
    seen_ = 0;
    order_.clear();
    lists::reserveKept(order_, records);
    lists::reserveKept(prepared_, records);
}

template <class Record>
void ChequeIndex::add(const std::shared_ptr<const Record>& record) {
    auto [at, added] = prepared_.try_emplace(record.get());
    Prepared& prepared = at->second;
    if (added) {
        prepared.record = record;
        prepared.first = uint32_t(freshCheques_.size());
        ChequeTools::forEachChequeOf(record, [this](HeldCheque held) { freshCheques_.push_back(std::move(held)); });
        prepared.count = uint32_t(freshCheques_.size() - prepared.first);
        if (prepared.count) fresh_.push_back(&prepared);
    }
    if (prepared.seen != generation_) ++seen_;
    prepared.seen = generation_;
    order_.push_back(&prepared);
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
    fresh_.clear();
    freshCheques_.clear();

    // Records no longer in the boxes, or stored anew, are let go.
    if (seen_ < prepared_.size()) {
        std::erase_if(prepared_, [this](const auto& item) {
            if (item.second.seen == generation_) return false;
            letGo(item.second);
            return true;
        });
        // A block no record lies in any more lives on only in the searches made from it.
        std::erase_if(blocks_, [](const auto& block) { return block.use_count() == 1; });
    }

    lists::reserveKept(entries, order_.size());
    for (const Prepared* prepared : order_)
        for (uint32_t i = 0; i < prepared->count; ++i) {
            const Entry* entry = &(*prepared->block)[prepared->first + i];
            // An account's copy of a bill the bill box holds gives way to the bill.
            if (isCopy(entry->cheque) && billBox_.contains({entry->sourceHash, entry})) continue;
            entries.push_back(entry);
        }
    order_.clear();
    return ChequeSearch(blocks_, std::move(entries));
}

}  // namespace cheque
