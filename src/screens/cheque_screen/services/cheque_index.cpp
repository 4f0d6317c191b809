#include "cheque_index.h"

#include <string_view>

namespace cheque {

namespace {

using ChequeTools::inBillBox;
using ChequeTools::isCopy;

std::string_view paymentIdOf(const HeldCheque& held) {
    const auto& id = held.cheque->paymentId;
    return id ? std::string_view(*id) : std::string_view();
}

}  // namespace

// A cheque of a bill is known by its bill and its payment id.
struct ChequeIndex::SameSource {
    bool operator()(const Entry* a, const Entry* b) const {
        return a->cheque.billId == b->cheque.billId && paymentIdOf(a->cheque) == paymentIdOf(b->cheque);
    }
};
struct ChequeIndex::SourceHash {
    std::size_t operator()(const Entry* e) const { return e->sourceHash; }
};

template <class Record>
void ChequeIndex::add(Walk& walk, const std::shared_ptr<const Record>& record) {
    auto [at, added] = prepared_.try_emplace(record.get());
    Prepared& prepared = at->second;
    if (added) {
        static const auto none = std::make_shared<const Block>();
        std::vector<HeldCheque> cheques = ChequeTools::chequesOf(record);
        if (cheques.empty()) {
            prepared.cheques = none;
        } else {
            auto block = std::make_shared<Block>();
            block->reserve(cheques.size());
            for (HeldCheque& held : cheques) block->push_back(ChequeSearch::prepared(std::move(held)));
            prepared.cheques = std::move(block);
        }
        prepared.record = record;
    }
    prepared.seen = generation_;
    if (prepared.cheques->empty()) return;
    for (const Entry& entry : *prepared.cheques) walk.entries.push_back(&entry);
    walk.blocks.push_back(prepared.cheques);
}

ChequeSearch ChequeIndex::rebuild(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers) {
    ++generation_;
    prepared_.reserve(bills.size() + ledgers.size());
    Walk walk;
    walk.blocks.reserve(bills.size() + ledgers.size());
    walk.entries.reserve(bills.size() + ledgers.size());
    for (const BillPtr& bill : bills) add(walk, bill);
    for (const LedgerPtr& ledger : ledgers) add(walk, ledger);
    return finish(std::move(walk));
}

ChequeSearch ChequeIndex::rebuild(const services::Boxes& boxes) {
    ++generation_;
    const auto bills = boxes.box(services::kBillBox);
    const auto ledgers = boxes.box(services::kLedgerBox);
    prepared_.reserve(bills.length() + ledgers.length());
    Walk walk;
    walk.blocks.reserve(bills.length() + ledgers.length());
    walk.entries.reserve(bills.length() + ledgers.length());
    bills.forEach([&](const BillPtr& bill) { add(walk, bill); });
    ledgers.forEach([&](const LedgerPtr& ledger) { add(walk, ledger); });
    return finish(std::move(walk));
}

ChequeSearch ChequeIndex::finish(Walk walk) {
    // Records no longer in the boxes, or stored anew, are let go.
    std::erase_if(prepared_, [this](const auto& item) { return item.second.seen != generation_; });

    // The copies are usually far fewer than the bill box's cheques, so they
    // are the ones put in a table; each cheque of the bill box then marks
    // the copies of its bill and id.
    std::unordered_map<const Entry*, bool, SourceHash, SameSource> copies;
    for (const Entry* entry : walk.entries)
        if (isCopy(entry->cheque)) copies.try_emplace(entry, false);
    if (!copies.empty()) {
        for (const Entry* entry : walk.entries)
            if (inBillBox(entry->cheque))
                if (const auto copy = copies.find(entry); copy != copies.end()) copy->second = true;
        std::erase_if(walk.entries, [&copies](const Entry* entry) {
            return isCopy(entry->cheque) && copies.find(entry)->second;
        });
    }
    return ChequeSearch(std::move(walk.blocks), std::move(walk.entries));
}

}  // namespace cheque
