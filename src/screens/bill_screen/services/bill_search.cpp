/*
 * Searches and sorts a list of bills without reading every bill again for each query. Each bill
 * has an entry with its sort keys and a stretch of one shared text buffer, beside a parallel list
 * of letter sets. A query goes from found to recall, which yields the passing positions, and then
 * to listOf, which puts them in the label's order. Texts, orders and recent results are made on
 * first need and kept. put and remove mend the texts and orders in place and drop the recent
 * results, and they need the entries sorted by id.
 */
#include "bill_search.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "bill_list_state.h"
#include "dorv/key.h"
#include "model/iso_date.h"
#include "services/lists/search_fold.h"
#include "services/lists/sort_keys.h"

namespace bill {

// Copies out the pointers in shown order; the positions are indexes into `all`.
std::vector<BillRows::BillPtr> BillRows::bills() const {
    std::vector<BillPtr> out;
    out.reserve(size());
    for (const uint32_t p : *positions) out.push_back((*all)[p]);
    return out;
}

// The two names are appended with nothing put between them here. The bill number is left out, as
// matches tests it apart from the text.
void BillSearch::appendSearchText(const model::Bill& bill, std::string& out) {
    if (!bill.customer) return;
    if (bill.customer->name) lists::appendFoldedForSearch(out, *bill.customer->name);
    if (bill.customer->lastName) lists::appendFoldedForSearch(out, *bill.customer->lastName);
}

namespace {

// The number as a search reads it.
struct BillNumberDigits {
    // An int64_t takes at most 20 characters with its sign, so 24 hold it. The text is a view into
    // this object and must be used while the object lives.
    explicit BillNumberDigits(int64_t number) : end(std::to_chars(digits, digits + sizeof digits, number).ptr) {}
    std::string_view text() const { return {digits, std::size_t(end - digits)}; }
    char digits[24];
    char* end;
};

}  // namespace

// The empty needle passes every bill. A number matches on any run of its digits, so "25" finds
// bill 1250.
bool BillSearch::matches(const std::string& needle, std::string_view searchText, std::optional<int64_t> number) {
    if (needle.empty() || searchText.find(needle) != std::string_view::npos) return true;
    return number && BillNumberDigits(*number).text().find(needle) != std::string_view::npos;
}

std::vector<BillSearch::BillPtr> BillSearch::filterOnce(const std::vector<BillPtr>& bills, const QString& search,
                                                        const QString& label) {
    const std::string needle = lists::foldForSearch(search);
    std::vector<BillPtr> passing;
    std::string scratch;
    for (const auto& bill : bills) {
        scratch.clear();
        appendSearchText(*bill, scratch);
        if (matches(needle, scratch, bill->billNumber)) passing.push_back(bill);
    }
    // The needle has been applied already, so the empty search here only sorts the passing bills,
    // and no text buffer is built for a single query.
    return BillSearch(std::move(passing)).filter(QString(), label);
}

BillSearch::Entry BillSearch::entryOf(BillPtr bill, int64_t missingDue) {
    Entry entry;
    entry.hasNumber = bill->billNumber.has_value();
    entry.number = bill->billNumber.value_or(0);
    entry.billDate = bill->billDate ? bill->billDate->micros : 0;
    entry.hasModified = bill->modifiedDate.has_value();
    if (bill->modifiedDate) entry.modifiedDate = bill->modifiedDate->micros;
    entry.dueDate = bill->dueDate ? bill->dueDate->micros : missingDue;
    entry.bill = std::move(bill);
    return entry;
}

// Appends the entry's text to the shared buffer and sets its letters. `text` must not point into
// texts_, as compacting replaces that buffer.
void BillSearch::takeText(std::size_t i, std::string_view text) const {
    const Entry& entry = entries_[i];
    if (entry.folded) deadText_ += entry.textLength;
    // Starts and lengths are 32 bits wide, so dead text is squeezed out before the limit is
    // passed, and if that is not enough the call throws.
    if (texts_.size() + text.size() > std::numeric_limits<uint32_t>::max()) compactTexts();
    if (texts_.size() + text.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("bill search: too much text to search");
    entry.textStart = static_cast<uint32_t>(texts_.size());
    entry.textLength = static_cast<uint32_t>(text.size());
    texts_.append(text);
    entry.folded = true;
    lists::LetterSet letters = lists::LetterSet::ofUtf8(text);
    // The digits belong in the set because matches also looks at the number; without them the
    // letter test in recall would rule out bills found by number.
    if (entry.hasNumber) letters |= lists::LetterSet::ofUtf8(BillNumberDigits(entry.number).text());
    letters_[i] = letters;
}

// The bytes stay in the buffer and are only counted as dead, until compactTexts leaves them
// behind.
void BillSearch::dropText(const Entry& entry) {
    if (!entry.folded) return;
    deadText_ += entry.textLength;
    entry.folded = false;
}

// Copies the live texts into a new buffer and moves their starts. With texts of 4, 3 and 5 bytes
// and the middle one dead, the starts 0 and 7 become 0 and 4, and 12 bytes shrink to 9.
void BillSearch::compactTexts() const {
    std::string kept;
    kept.reserve(texts_.size() - deadText_);
    for (const Entry& entry : entries_) {
        if (!entry.folded) continue;
        const std::string_view text = textOf(entry);
        entry.textStart = static_cast<uint32_t>(kept.size());
        kept.append(text);
    }
    texts_.swap(kept);
    deadText_ = 0;
}

void BillSearch::foldTexts() const {
    if (folded_) return;
    std::string text;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Entries that brought their text from an earlier search need no second folding.
        if (entries_[i].folded) continue;
        text.clear();
        appendSearchText(*entries_[i].bill, text);
        takeText(i, text);
    }
    folded_ = true;
}

BillSearch::BillSearch(std::vector<BillPtr> bills) {
    const int64_t missingDue = lists::fallbackSortDate();
    entries_.reserve(bills.size());
    for (auto& bill : bills) entries_.push_back(entryOf(std::move(bill), missingDue));
    // letters_ runs parallel to entries_, so both must grow and shrink at the same index.
    letters_.resize(entries_.size());
}

// Takes over the entries and texts of bills that are the very same object in `previous`, which is
// used up by this. A bill read anew is another object and gets a fresh entry, even under the same
// id.
BillSearch::BillSearch(std::vector<BillPtr> bills, BillSearch&& previous) {
    std::unordered_map<const model::Bill*, Entry*> known;
    known.reserve(previous.entries_.size());
    for (Entry& entry : previous.entries_) known.emplace(entry.bill.get(), &entry);
    const int64_t missingDue = lists::fallbackSortDate();
    entries_.reserve(bills.size());
    letters_.reserve(bills.size());
    for (auto& bill : bills) {
        const auto found = known.find(bill.get());
        if (found != known.end()) {
            letters_.push_back(previous.letters_[std::size_t(found->second - previous.entries_.data())]);
            entries_.push_back(std::move(*found->second));
            // Its text moves into this buffer.
            if (const Entry& entry = entries_.back(); entry.folded) {
                // The start still counts from the previous buffer, so the view is taken before the
                // start is rewritten.
                const std::string_view text = previous.textOf(entry);
                entry.textStart = static_cast<uint32_t>(texts_.size());
                texts_.append(text);
            }
        } else {
            letters_.emplace_back();
            entries_.push_back(entryOf(std::move(bill), missingDue));
        }
    }
}

namespace {

// Each value is both a place in the label table of slotOf and an index into orders_, so the two
// lists must keep the same sequence.
enum Slot : std::size_t { kAlphabetSlot, kNumberSlot, kBillDateSlot, kModifiedSlot, kDueSlot };

}  // namespace

// Hands `use` the key and the comparison of a slot, so that the full sort and the later placing of
// one entry follow the same rule. Last names go upwards, numbers and dates downwards.
template <class Use>
void BillSearch::withKeyOf(std::size_t slot, int64_t present, Use use) const {
    switch (slot) {
        case kAlphabetSlot:
            // Copies: the sort then reads side by side what it compares.
            return use(
                [](const Entry& e) { return e.bill->customer ? e.bill->customer->lastName.value_or("") : std::string(); },
                lists::utf16Less);
        case kNumberSlot:
            return use([](const Entry& e) { return e.number; }, std::greater<>());
        case kBillDateSlot:
            return use([](const Entry& e) { return e.billDate; }, std::greater<>());
        case kModifiedSlot:
            // `present` is the time kept with the order; reading the clock again would give
            // undated bills another key than the one they were sorted by.
            return use([present](const Entry& e) { return e.hasModified ? e.modifiedDate : present; }, std::greater<>());
        default:
            return use([](const Entry& e) { return e.dueDate; }, std::greater<>());
    }
}

std::size_t BillSearch::slotOf(const QString& label) {
    static const std::array<const QString*, kNoOrder> labels{&sort_labels::kAlphabet, &sort_labels::kNumber,
                                                             &sort_labels::kBillDate, &sort_labels::kModifiedDate,
                                                             &sort_labels::kDueDate};
    // An unknown label runs to the end of the table and so gives kNoOrder.
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const QString* l) { return *l == label; });
    return std::size_t(found - labels.begin());
}

const std::vector<uint32_t>* BillSearch::orderOf(std::size_t slot) const {
    if (slot == kNoOrder) return nullptr;
    std::optional<Order>& order = orders_[slot];
    if (order) return &order->places;

    // Starts from the given order 0, 1, 2 and so on, which equal keys then keep.
    Order made{.places = std::vector<uint32_t>(entries_.size()), .present = model::now().micros};
    for (uint32_t i = 0; i < made.places.size(); ++i) made.places[i] = i;
    withKeyOf(slot, made.present,
              [&](auto keyOf, auto before) { lists::sortBy(made.places, entries_, keyOf, before); });
    order = std::move(made);
    return &order->places;
}

// Finds by halving where entry i belongs in an order that does not hold it yet. By falling number,
// with places 0, 1, 5, 4 holding 9, 7, 7, 4, an entry 3 numbered 7 goes after 1 and before 5, at
// place 2.
std::size_t BillSearch::placeInOrder(std::size_t slot, uint32_t i) const {
    const Order& order = *orders_[slot];
    std::size_t place = 0;
    withKeyOf(slot, order.present, [&](auto keyOf, auto before) {
        const auto key = keyOf(entries_[i]);
        // Equal keys keep the given order, as the sort left them.
        const auto after = std::partition_point(order.places.begin(), order.places.end(), [&](uint32_t p) {
            const auto other = keyOf(entries_[p]);
            return before(other, key) || (!before(key, other) && p < i);
        });
        place = std::size_t(after - order.places.begin());
    });
    return place;
}

// Gives the first entry whose id is not less than `id`, or the size when there is none. It works
// only while the entries are sorted by the UTF-16 order of their ids.
std::size_t BillSearch::lowerBound(const std::string& id) const {
    const auto at = std::partition_point(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return dorv::compareUtf16(idOf(*e.bill), id) < 0;
    });
    return std::size_t(at - entries_.begin());
}

void BillSearch::leaveOrders(uint32_t i) {
    for (auto& order : orders_) {
        // An order not made yet needs no mending, as orderOf will build it from the entries of
        // that time.
        if (!order) continue;
        std::erase(order->places, i);
    }
}

void BillSearch::enterOrders(uint32_t i) {
    for (std::size_t slot = 0; slot < orders_.size(); ++slot) {
        if (!orders_[slot]) continue;
        auto& places = orders_[slot]->places;
        places.insert(places.begin() + std::ptrdiff_t(placeInOrder(slot, i)), i);
    }
}

void BillSearch::put(BillPtr bill) {
    // Both hold results by position or by old pointer, so neither survives a change of the
    // entries.
    recent_.clear();
    all_.reset();
    // The reference stays good after the move below, as the entry then holds the bill.
    const std::string& id = idOf(*bill);
    const std::size_t at = lowerBound(id);
    Entry entry = entryOf(std::move(bill), lists::fallbackSortDate());
    const auto i = uint32_t(at);
    if (at < entries_.size() && idOf(*entries_[at].bill) == id) {
        // Taken out first and put back at the end, since a changed key may belong elsewhere in
        // each order.
        leaveOrders(i);
        dropText(entries_[at]);
        entries_[at] = std::move(entry);
    } else {
        // The entries from here on move up one place, in every order too.
        for (auto& order : orders_)
            if (order)
                for (uint32_t& p : order->places) p += p >= i;
        // By now an order 3, 1, 2, 0 with a bill going in at 2 reads 4, 1, 3, 0, which leaves 2
        // free for the new entry.
        entries_.insert(entries_.begin() + std::ptrdiff_t(at), std::move(entry));
        letters_.insert(letters_.begin() + std::ptrdiff_t(at), lists::LetterSet());
    }
    // Once folded_ is set, foldTexts returns at once, so a new text has to be taken here; before
    // that it can wait for the first search.
    if (folded_) {
        std::string text;
        appendSearchText(*entries_[at].bill, text);
        takeText(at, text);
    }
    // Comes after the entry is in place, because its keys are read from entries_.
    enterOrders(i);
    // Compacts only when more than half is dead: 6 bytes of 10 do it, 5 do not. Small edits thus
    // do not copy the whole buffer each time.
    if (deadText_ > texts_.size() / 2) compactTexts();
}

void BillSearch::remove(const std::string& id) {
    const std::size_t at = lowerBound(id);
    // An unknown id changes nothing and keeps the recent results.
    if (at == entries_.size() || idOf(*entries_[at].bill) != id) return;
    recent_.clear();
    all_.reset();
    const auto i = uint32_t(at);
    // Must come before the shift below, or the entry after i would take the number i while the
    // removed one still stands in the order.
    leaveOrders(i);
    for (auto& order : orders_)
        if (order)
            for (uint32_t& p : order->places) p -= p > i;
    dropText(entries_[at]);
    entries_.erase(entries_.begin() + std::ptrdiff_t(at));
    letters_.erase(letters_.begin() + std::ptrdiff_t(at));
    if (deadText_ > texts_.size() / 2) compactTexts();
}

// Runs the empty search for its side effect: the bill list and the label's order are ready for the
// first showing. The texts are not folded by this.
void BillSearch::prepare(const QString& label) const { found(QString(), label); }

// Reads nothing but the bills given, so the folding can be done apart from a search and handed
// over through takeFolded.
std::vector<BillSearch::FoldedText> BillSearch::foldedTextsOf(const std::vector<BillPtr>& bills) {
    std::vector<FoldedText> texts;
    texts.reserve(bills.size());
    for (const auto& bill : bills) {
        std::string text;
        appendSearchText(*bill, text);
        texts.emplace_back(bill, std::move(text));
    }
    return texts;
}

void BillSearch::takeFolded(std::vector<FoldedText> texts) {
    // A search that has folded its texts already ignores the ones offered.
    if (folded_) return;
    std::size_t bytes = texts_.size();
    for (const FoldedText& text : texts) bytes += text.second.size();
    texts_.reserve(bytes);
    // Both go in the order of the ids: one walk pairs them.
    std::size_t next = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.folded) continue;
        // Texts whose ids come before this entry's are skipped, as their bills are gone or
        // replaced. With texts for a, b, d and entries a, c, d, the text of b is passed over, c is
        // folded here, and d still finds its own.
        while (next < texts.size() && texts[next].first != entry.bill &&
               dorv::compareUtf16(idOf(*texts[next].first), idOf(*entry.bill)) < 0)
            ++next;
        std::string text;
        if (next < texts.size() && texts[next].first == entry.bill)
            text = std::move(texts[next++].second);
        else
            appendSearchText(*entry.bill, text);
        takeText(i, text);
    }
    folded_ = true;
}

std::vector<BillSearch::BillPtr> BillSearch::filter(const QString& search, const QString& label) const {
    return found(search, label).bills();
}

BillSearch::Bills BillSearch::found(const QString& search, const QString& label) const {
    // The reference points into recent_ and holds until the next recall, which may shift or drop
    // elements.
    Found& recent = recall(lists::foldForSearch(search));
    const std::size_t slot = slotOf(label);
    auto& list = recent.lists[slot];
    // Each needle keeps one list per slot, so changing only the label sorts or picks again but
    // does not search again.
    if (!list) list = std::make_shared<const std::vector<uint32_t>>(listOf(recent, slot));
    return {.all = allBills(), .positions = list};
}

const std::shared_ptr<const std::vector<BillSearch::BillPtr>>& BillSearch::allBills() const {
    if (!all_) {
        std::vector<BillPtr> all;
        all.reserve(entries_.size());
        for (const Entry& e : entries_) all.push_back(e.bill);
        all_ = std::make_shared<const std::vector<BillPtr>>(std::move(all));
    }
    return all_;
}

// Gives the result for a needle, keeping the eight last used with the newest at the back.
// Recalling B from A, B, C leaves A, C, B, so the front is the one to drop.
BillSearch::Found& BillSearch::recall(const std::string& needle) const {
    constexpr std::size_t kKept = 8;
    const auto same = std::find_if(recent_.begin(), recent_.end(), [&](const Found& f) { return f.needle == needle; });
    if (same != recent_.end()) {
        std::rotate(same, same + 1, recent_.end());
        return recent_.back();
    }
    Found made{.needle = needle};
    if (!needle.empty()) {
        foldTexts();
        // A text or a number that holds the needle holds every part of it:
        // only what the narrowest recent search within the needle found is
        // tested again.
        const Found* wider = nullptr;
        // The empty search is passed over, as its passing list stays empty although it finds every
        // bill. For "karim" after "ka" with 40 bills and "kar" with 12, only the 12 are tested.
        for (const Found& f : recent_)
            if (!f.needle.empty() && needle.find(f.needle) != std::string::npos &&
                (!wider || f.passing.size() < wider->passing.size()))
                wider = &f;
        // The letters, side by side, rule out most bills before their
        // texts are read, and answer a needle of one letter alone.
        const lists::LetterSet wanted = lists::LetterSet::ofUtf8(needle);
        const bool answered = lists::LetterSet::answersAlone(QString::fromStdString(needle).toStdU16String());
        const auto test = [&](uint32_t i) {
            const Entry& entry = entries_[i];
            if (letters_[i].holdsAll(wanted) &&
                (answered || matches(needle, textOf(entry), entry.hasNumber ? std::optional(entry.number) : std::nullopt)))
                made.passing.push_back(i);
        };
        // Either way the positions are visited upwards, so `passing` stays in the given order,
        // which listOf relies on when there is no sort.
        if (wider)
            for (const uint32_t i : wider->passing) test(i);
        else
            for (uint32_t i = 0; i < entries_.size(); ++i) test(i);
    }
    // Dropping the oldest waits until here because `wider` may point at it during the tests.
    if (recent_.size() == kKept) recent_.erase(recent_.begin());
    recent_.push_back(std::move(made));
    return recent_.back();
}

std::vector<uint32_t> BillSearch::listOf(const Found& found, std::size_t slot) const {
    const std::vector<uint32_t>* order = orderOf(slot);
    if (found.needle.empty()) {
        // No needle means every bill, so the whole order is the answer.
        if (order) return *order;
        std::vector<uint32_t> every(entries_.size());
        for (uint32_t i = 0; i < every.size(); ++i) every[i] = i;
        return every;
    }
    if (!order) return found.passing;
    // Sorting every entry once and then keeping the passing ones in that
    // order gives what sorting the passing ones would: equal values keep the
    // given order.
    std::vector<char> passes(entries_.size());
    for (const uint32_t i : found.passing) passes[i] = 1;
    // With the order 4, 0, 3, 1, 2 and 1, 3, 4 passing, the result is 4, 3, 1.
    std::vector<uint32_t> out;
    out.reserve(found.passing.size());
    for (const uint32_t i : *order)
        if (passes[i]) out.push_back(i);
    return out;
}

}  // namespace bill
