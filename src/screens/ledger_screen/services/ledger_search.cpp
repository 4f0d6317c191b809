/*
 * Prepares accounts for repeated searching and sorting by pulling the sort keys out of each record
 * once. Folding the names costs more and is put off until the first search that is not empty. Each
 * filter call collects the indexes of matching entries, sorts those indexes by the label's key and
 * returns the shared records in that order.
 */
#include "ledger_search.h"

#include <type_traits>
#include <utility>

#include "model/iso_date.h"
#include "services/lists/search_fold.h"
#include "services/lists/sort_keys.h"

namespace ledger {

LedgerSearch::LedgerSearch(std::vector<LedgerPtr> ledgers) {
    static_assert(std::is_lvalue_reference_v<decltype(*std::declval<const model::Ledger&>().customer)>,
                  "the last name is viewed where the account holds it");
    const int64_t missingDue = lists::fallbackSortDate();
    entries_.reserve(ledgers.size());
    for (auto& ledger : ledgers) {
        Entry entry;
        // lastName views text inside the account, which entry.ledger keeps alive. Moving the
        // shared pointer below does not move the account itself.
        if (const auto& person = ledger->customer; person && person->lastName) entry.lastName = *person->lastName;
        // A missing opening date becomes 0, the epoch, and so sorts after any later date.
        entry.ledgerDate = ledger->ledgerDate ? ledger->ledgerDate->micros : 0;
        if (ledger->modifiedDate) entry.modifiedDate = ledger->modifiedDate->micros;
        entry.dueDate = ledger->dueDate ? ledger->dueDate->micros : missingDue;
        entry.ledger = std::move(ledger);
        entries_.push_back(std::move(entry));
    }
}

// Runs once per list, guarded by folded_. First and last name are joined without a gap, so "ann"
// and "lee" form "annlee" and a search for "nnle" matches.
void LedgerSearch::foldTexts() const {
    if (folded_) return;
    for (const Entry& entry : entries_)
        if (const auto& person = entry.ledger->customer) {
            if (person->name) lists::appendFoldedForSearch(entry.searchText, *person->name);
            lists::appendFoldedForSearch(entry.searchText, entry.lastName);
        }
    folded_ = true;
}

std::vector<LedgerSearch::LedgerPtr> LedgerSearch::filter(const QString& search, const QString& label) const {
    const std::string needle = lists::foldForSearch(search);
    // Folding can be skipped for an empty needle because find then returns 0 even on an empty
    // searchText, so every entry passes.
    if (!needle.empty()) foldTexts();
    std::vector<uint32_t> passing;
    passing.reserve(entries_.size());
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].searchText.find(needle) != std::string::npos) passing.push_back(i);

    const auto sortByKey = [&](auto keyOf, auto before) { lists::sortBy(passing, entries_, keyOf, before); };
    if (label == sort_labels::kAlphabet) {
        sortByKey([](const Entry& e) { return e.lastName; }, lists::utf16Less);
    } else if (label == sort_labels::kLedgerDate) {
        sortByKey([](const Entry& e) { return e.ledgerDate; }, std::greater<>());
    } else if (label == sort_labels::kModifiedDate) {
        // Read once, so accounts never modified share one key and the ordering stays consistent
        // during the sort. They come before any account modified earlier than now.
        const int64_t present = model::now().micros;
        sortByKey([present](const Entry& e) { return e.modifiedDate.value_or(present); }, std::greater<>());
    } else if (label == sort_labels::kDueDate) {
        sortByKey([](const Entry& e) { return e.dueDate; }, std::greater<>());
    }

    std::vector<LedgerPtr> out;
    out.reserve(passing.size());
    for (const uint32_t i : passing) out.push_back(entries_[i].ledger);
    return out;
}

}  // namespace ledger
