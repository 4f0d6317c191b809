#include "backup_document_reader.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "backup_refusal.h"
#include "json_bulk_scanner.h"
#include "json_text_guard.h"
#include "keyed_record.h"
#include "ordered_hand_off.h"
#include "record_error.h"

namespace model {

namespace {

constexpr const char* kRecord = "DatabaseDorv";

[[noreturn]] void fail(const std::string& what) { throw RecordError(std::string(kRecord) + what); }

// The records of one list: those taken in from the stretches it was read
// ahead in, then those read in the document. One vector each, grown in
// place: a record moves without throwing, so growing moves the records
// rather than copying them, and a record leaves no block behind between the
// records that are kept.
template <class T>
class Gathered {
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    void append(T record) { records_.push_back(std::move(record)); }
    void clear() {
        records_.clear();
        adopted_.clear();
    }
    void adopt(std::vector<DatabaseDorv>& parts, std::optional<std::vector<T>> DatabaseDorv::*field) {
        std::size_t total = 0;
        for (const auto& part : parts) total += (part.*field) ? (part.*field)->size() : 0;
        adopted_.reserve(adopted_.size() + total);
        for (auto& part : parts) {
            if (!(part.*field)) continue;
            // The first stretch's vector is taken whole when it is the only one.
            if (adopted_.empty() && parts.size() == 1) {
                adopted_ = std::move(*(part.*field));
            } else {
                for (T& record : *(part.*field)) adopted_.push_back(std::move(record));
            }
            (part.*field).reset();
        }
        parts.clear();
    }
    std::size_t size() const { return adopted_.size() + records_.size(); }
    std::vector<T> take() {
        if (adopted_.empty()) return std::exchange(records_, {});
        std::vector<T> out = std::exchange(adopted_, {});
        out.reserve(out.size() + records_.size());
        for (T& record : records_) out.push_back(std::move(record));
        records_ = {};
        return out;
    }

private:
    std::vector<T> adopted_;
    std::vector<T> records_;
};

// The lists of the document by key; the older key "credits" holds the book
// accounts of documents that have no "ledgers".
class DocumentLists {
public:
    DocumentLists() {
        add("customers", customers_, &DatabaseDorv::customers,
            [this](JsonView m) { customers_.append(keyedRecord(m, &User::userId, {"userId", "customerId"})); });
        add("wares", wares_, &DatabaseDorv::wares, [this](JsonView m) {
            checkBackupRequired(m, "wares", wares_.size() + 1);
            wares_.append(keyedRecord(m, &Ware::wareID, {"wareID"}));
        });
        add("ledgers", ledgers_, &DatabaseDorv::ledgers,
            [this](JsonView m) { ledgers_.append(keyedRecord(m, &Ledger::ledgerId, {"ledgerId"})); });
        add("credits", credits_, &DatabaseDorv::ledgers,
            [this](JsonView m) { credits_.append(keyedRecord(m, &Ledger::ledgerId, {"ledgerId"})); });
        add("bills", bills_, &DatabaseDorv::bills,
            [this](JsonView m) { bills_.append(keyedRecord(m, &Bill::billId, {"billId"})); });
        add("notes", notes_, &DatabaseDorv::notes,
            [this](JsonView m) { notes_.append(keyedRecord(m, &NoteDorv::noteId, {"noteId"})); });
        add("expenses", expenses_, &DatabaseDorv::expenses,
            [this](JsonView m) { expenses_.append(keyedRecord(m, &Payment::paymentId, {"paymentId"})); });
    }

    struct List {
        std::function<void(JsonView)> append;
        std::function<void()> clear;
        // Takes in the records of the list's stretches read ahead (a read
        // of one stretch keeps the book accounts in `ledgers` alike).
        std::function<void(std::vector<DatabaseDorv>&)> adopt;
    };

    const List* find(const std::string& key) const {
        auto it = lists_.find(key);
        return it == lists_.end() ? nullptr : &it->second;
    }

    void setLedgersGiven(bool given) { ledgersGiven_ = given; }

    DatabaseDorv take(std::string databaseId) {
        DatabaseDorv d;
        d.customers = customers_.take();
        d.wares = wares_.take();
        d.ledgers = (ledgersGiven_ ? ledgers_ : credits_).take();
        d.bills = bills_.take();
        d.notes = notes_.take();
        d.expenses = expenses_.take();
        d.databaseId = std::move(databaseId);
        return d;
    }

private:
    template <class T>
    void add(const char* key, Gathered<T>& gathered, std::optional<std::vector<T>> DatabaseDorv::*field,
             std::function<void(JsonView)> append) {
        const auto read = [list = std::string(key), append = std::move(append)](JsonView m) {
            readBackupRecord(m, list, [&] { append(m); });
        };
        lists_.emplace(key, List{read, [&gathered] { gathered.clear(); },
                                 [&gathered, field](std::vector<DatabaseDorv>& parts) { gathered.adopt(parts, field); }});
    }

    std::map<std::string, List> lists_;
    Gathered<User> customers_;
    Gathered<Ware> wares_;
    Gathered<Ledger> ledgers_, credits_;
    Gathered<Bill> bills_;
    Gathered<NoteDorv> notes_;
    Gathered<Payment> expenses_;
    bool ledgersGiven_ = false;
};

// Past this, a record's tape is laid out only while no other reader in the
// process lays out one as large: readers side by side on every core, each
// with a record near the limit, would otherwise hold that many times it.
constexpr std::size_t kTapeBytesSideBySide = std::size_t(16) << 20;
std::mutex largeRecordTapes;

// One list element laid out on its own tape as the parser reports it, each
// map checked for a repeated key as it fills: a record is read from the tape
// with no tree of values made for it. A record over the limit is refused as
// it grows, before it takes more.
class ElementTape {
public:
    // `list` names the list refused records are of; it may change between elements.
    ElementTape(const BackupLimits& limits, const std::string& list) : limits_(limits), list_(list) {}

    void begin(std::size_t nodes, std::size_t texts) {
        tape_.clear();
        large_ = {};
        const std::size_t mostNodes = kTapeBytesSideBySide / JsonTape::kValueBytes / 2;
        tape_.reserve(std::min(nodes, mostNodes), std::min(texts, kTapeBytesSideBySide / 2));
        longText_.reset();
        open(true);
    }
    bool open() const { return tape_.depth() > 0; }

    void null() {
        grown();
        tape_.null();
    }
    void boolean(bool v) {
        grown();
        tape_.boolean(v);
    }
    void whole(std::int64_t v) {
        grown();
        tape_.whole(v);
    }
    void unsignedWhole(std::uint64_t v) {
        grown();
        tape_.unsignedWhole(v);
    }
    void real(double v) {
        grown();
        tape_.real(v);
    }
    void text(const std::string& v) {
        grown(v.size());
        tape_.text(v);
    }

    void open(bool map) {
        grown();
        tape_.open(map);
        const std::size_t depth = tape_.depth();
        if (keys_.size() < depth) keys_.resize(depth);
        keys_[depth - 1].clear();
    }
    // True when the element itself closed.
    bool close() {
        tape_.close();
        return tape_.depth() == 0;
    }
    // False when the innermost map already has the key.
    bool key(const std::string& key) {
        if (!keys_[tape_.depth() - 1].fresh(key, tape_)) return false;
        grown(key.size());
        lastKey_ = tape_.size();
        keys_[tape_.depth() - 1].add(lastKey_);
        tape_.key(key);
        return true;
    }
    // The element's tape; the next element starts on an empty one.
    JsonTape take() {
        JsonTape taken = std::move(tape_);
        tape_.clear();
        return taken;
    }
    const JsonTape& tape() const { return tape_; }

    // A text too long to keep: it stands as an empty text until the element
    // closes and its id can be named.
    void tooLong() {
        grown();
        if (!longText_) longText_ = tape_.inMap() ? std::string(tape_.textOf(tape_.node(lastKey_))) : std::string();
        tape_.text({});
    }
    const std::optional<std::string>& longText() const { return longText_; }

private:
    // Before a value of `textBytes` is laid out.
    void grown(std::size_t textBytes = 0) {
        const std::size_t bytes = tape_.bytes() + JsonTape::kValueBytes + textBytes;
        if (bytes > limits_.recordBytes)
            throw BackupRefusal(BackupRefusal::Reason::recordTooLarge, list_, {}, {}, limits_.recordBytes >> 20);
        if (bytes > kTapeBytesSideBySide && !large_.owns_lock()) large_ = std::unique_lock(largeRecordTapes);
    }

    // The keys of one open map, by their nodes on the tape.
    struct Keys {
        // Up to this many keys a map is searched for a repeated key; past
        // them a set keeps the search short on any input.
        static constexpr std::size_t kSearchedKeys = 32;

        std::vector<std::uint32_t> nodes;
        std::unordered_set<std::string> many;

        void clear() {
            nodes.clear();
            many.clear();
        }
        bool fresh(const std::string& key, const JsonTape& tape) {
            if (nodes.size() < kSearchedKeys && many.empty()) {
                for (const std::uint32_t at : nodes)
                    if (tape.textOf(tape.node(at)) == key) return false;
                return true;
            }
            if (many.empty())
                for (const std::uint32_t at : nodes) many.emplace(tape.textOf(tape.node(at)));
            return many.insert(key).second;
        }
        void add(std::uint32_t at) { nodes.push_back(at); }
    };

    const BackupLimits& limits_;
    const std::string& list_;
    JsonTape tape_;
    std::unique_lock<std::mutex> large_;  // held while the tape is past kTapeBytesSideBySide
    std::vector<Keys> keys_;  // by depth, kept for reuse
    std::uint32_t lastKey_ = 0;  // the node of the last key given
    std::optional<std::string> longText_;
};

// The keys of every object still open outside the records, innermost last:
// a key given twice in one object would silently drop the first value.
class OpenObjects {
public:
    // The most keys such an object may hold: the document's own object has
    // eight, and no record is built from the others, so they are held only
    // to find a repeated key and must not grow with the file.
    static constexpr std::size_t kMaxKeys = 1024;

    void open() {
        if (open_ == keys_.size()) keys_.emplace_back();
        keys_[open_++].clear();
    }
    void close() { --open_; }
    // False when the innermost object already has the key.
    bool add(const std::string& key) {
        auto& keys = keys_[open_ - 1];
        if (keys.size() >= kMaxKeys) fail(": an object of more than " + std::to_string(kMaxKeys) + " keys outside any record");
        return keys.insert(key).second;
    }

private:
    std::vector<std::unordered_set<std::string>> keys_;  // kept for reuse: a record opens a few objects each
    std::size_t open_ = 0;
};

// One step of filling the lists, in document order: a list element to be
// made into its record, or a list emptied.
struct ListStep {
    const DocumentLists::List* list = nullptr;
    bool clear = false;
    JsonTape element;
    std::vector<DatabaseDorv>* adopt = nullptr;  // the list's stretches read ahead, taken in after the clear
};

// Parser events into records. Depths: 1 is the document object, 2 a value
// under one of its keys, 3 and deeper the inside of a list element.
// The steps go to `emit`, which fills the lists.
class DocumentSax {
public:
    DocumentSax(const BackupLimits& limits, DocumentLists& lists, ListsReadAhead* ahead,
                std::atomic<std::size_t>* sharedCount, const std::function<void(ListStep)>& emit)
        : limits_(limits), lists_(lists), ahead_(ahead), sharedCount_(sharedCount), element_(limits, topKey_),
          emit_(emit) {}

    bool null() {
        return scalar([&] { element_.null(); }, [] { return Json(nullptr); });
    }
    bool boolean(bool v) {
        return scalar([&] { element_.boolean(v); }, [&] { return Json(v); });
    }
    bool number_integer(Json::number_integer_t v) {
        return scalar([&] { element_.whole(v); }, [&] { return Json(v); });
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        return scalar([&] { element_.unsignedWhole(v); }, [&] { return Json(v); });
    }
    bool number_float(Json::number_float_t v, const std::string&) {
        return scalar([&] { element_.real(v); }, [&] { return Json(v); });
    }
    bool string(std::string& v) {
        if (v.size() <= limits_.textBytes) return scalar([&] { element_.text(v); }, [&] { return Json(std::move(v)); });
        if (!element_.open())
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, depth_ == 1 ? std::string() : topKey_, {},
                                lastKey_);
        element_.tooLong();
        return true;
    }
    bool binary(Json::binary_t&) { return null(); }

    bool start_object(std::size_t) { return container(true); }
    bool start_array(std::size_t) { return container(false); }
    bool end_object() { return end(true); }
    bool end_array() { return end(false); }

    bool key(std::string& key) {
        if (key.size() > limits_.textBytes)
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, depth_ == 1 ? std::string() : topKey_, {}, {});
        if (!(element_.open() ? element_.key(key) : objects_.add(key)))
            throw BackupRefusal(BackupRefusal::Reason::duplicateKey, depth_ == 1 ? std::string() : topKey_, {}, key);
        lastKey_ = key;
        if (depth_ == 1) {
            topKey_ = key;
            list_ = lists_.find(key);
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        fail(std::string(": not JSON text (") + e.what() + ")");
    }

    std::string takeDatabaseId() { return std::move(databaseId_); }

private:
    // `put` lays the value on an element's tape; `top` makes it for the
    // document's own keys, the only place it is needed whole.
    template <class Put, class Top>
    bool scalar(const Put& put, const Top& top) {
        if (depth_ == 0) fail(": expected a JSON object");
        if (depth_ == 1) return topValue(top());
        if (element_.open()) {
            put();
        } else if (depth_ == 2 && listOpen_) {
            elementNotAMap();
        }
        return true;
    }

    // Maps inside a list element are checked for repeated keys as they are
    // laid out; every other map keeps its keys here.
    bool container(bool object) {
        if (++depth_ > kMaxDocumentNesting)
            fail(": nested deeper than " + std::to_string(kMaxDocumentNesting) + " levels");
        if (depth_ == 1) {
            if (!object) fail(": expected a JSON object");
        } else if (depth_ == 2) {
            beginTopContainer(object);
        } else if (element_.open()) {
            element_.open(object);
            return true;
        } else if (depth_ == 3 && listOpen_) {
            if (!object) elementNotAMap();
            countRecord();
            element_.begin(nodesHint_, textsHint_);
            return true;
        }
        if (object) objects_.open();
        return true;
    }

    bool end(bool object) {
        if (depth_ >= 3 && element_.open()) {
            if (element_.close()) {
                if (element_.longText())
                    throw BackupRefusal(BackupRefusal::Reason::textTooLong, topKey_,
                                        backupRecordId(JsonView(element_.tape(), 0), topKey_), *element_.longText());
                // The next element of a list is most likely of the same size.
                nodesHint_ = element_.tape().size();
                textsHint_ = element_.tape().textBytes();
                emit_({list_, false, element_.take()});
            }
        } else if (object) {
            objects_.close();
        }
        --depth_;
        return true;
    }

    bool topValue(const Json& v) {
        if (topKey_ == "databaseId") {
            if (v.is_string()) {
                databaseId_ = v.get<std::string>();
            } else if (v.is_null()) {
                databaseId_.clear();
            } else {
                fail(".databaseId: expected text");
            }
        } else if (list_) {
            if (!v.is_null()) fail("." + topKey_ + ": expected a list");
            emit_({list_, true, {}});
            if (topKey_ == "ledgers") lists_.setLedgersGiven(false);
        }
        return true;
    }

    // Before a record of the open list is built: a list may hold no more than a shop keeps.
    void countRecord() {
        const std::size_t bound = limits_.records.of(topKey_);
        const std::size_t counted = sharedCount_ ? ++*sharedCount_ : ++listed_;
        if (counted > bound) throw BackupRefusal(BackupRefusal::Reason::tooManyRecords, topKey_, {}, {}, bound);
    }

    void beginTopContainer(bool object) {
        listOpen_ = false;
        listed_ = 0;
        if (topKey_ == "databaseId") fail(".databaseId: expected text");
        if (!list_) return;
        if (object) fail("." + topKey_ + ": expected a list");
        emit_({list_, true, {}});
        if (ahead_)
            if (auto it = ahead_->find(topKey_); it != ahead_->end()) emit_({list_, false, {}, &it->second});
        if (topKey_ == "ledgers") lists_.setLedgersGiven(true);
        listOpen_ = true;
    }

    [[noreturn]] void elementNotAMap() const { fail("." + topKey_ + ": expected a list of maps"); }

    const BackupLimits& limits_;
    DocumentLists& lists_;
    ListsReadAhead* ahead_;
    std::atomic<std::size_t>* sharedCount_;
    std::size_t listed_ = 0;  // elements of the open list
    const DocumentLists::List* list_ = nullptr;
    ElementTape element_;
    std::size_t nodesHint_ = 64;
    std::size_t textsHint_ = 1024;
    OpenObjects objects_;
    std::string topKey_;
    std::string lastKey_;
    std::string databaseId_;
    int depth_ = 0;
    bool listOpen_ = false;
    const std::function<void(ListStep)>& emit_;
};

// Parser events of one record's JSON text onto its tape, by the rules
// DocumentSax keeps for the elements of a list.
class ElementSax {
public:
    ElementSax(const BackupLimits& limits, const std::string& list)
        : limits_(limits), list_(list), element_(limits, list) {}

    bool null() { return scalar([&] { element_.null(); }); }
    bool boolean(bool v) { return scalar([&] { element_.boolean(v); }); }
    bool number_integer(Json::number_integer_t v) { return scalar([&] { element_.whole(v); }); }
    bool number_unsigned(Json::number_unsigned_t v) { return scalar([&] { element_.unsignedWhole(v); }); }
    bool number_float(Json::number_float_t v, const std::string&) { return scalar([&] { element_.real(v); }); }
    bool string(std::string& v) {
        if (!element_.open()) notAMap();
        if (v.size() <= limits_.textBytes) return scalar([&] { element_.text(v); });
        element_.tooLong();
        return true;
    }
    bool binary(Json::binary_t&) { return null(); }

    bool start_object(std::size_t) { return container(true); }
    bool start_array(std::size_t) { return container(false); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }

    bool key(std::string& key) {
        if (key.size() > limits_.textBytes) throw BackupRefusal(BackupRefusal::Reason::textTooLong, list_, {}, {});
        if (!element_.key(key)) throw BackupRefusal(BackupRefusal::Reason::duplicateKey, list_, {}, key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw RecordError(list_ + ": not JSON text (" + e.what() + ")");
    }

    JsonTape take() {
        if (!closed_) notAMap();
        return element_.take();
    }

private:
    template <class Put>
    bool scalar(const Put& put) {
        if (!element_.open()) notAMap();
        put();
        return true;
    }

    bool container(bool object) {
        if (++depth_ > kMaxDocumentNesting)
            throw RecordError(list_ + ": nested deeper than " + std::to_string(kMaxDocumentNesting) + " levels");
        if (depth_ > 1) {
            element_.open(object);
        } else {
            if (!object) notAMap();
            element_.begin(0, 0);
        }
        return true;
    }

    bool end() {
        --depth_;
        if (!element_.close()) return true;
        if (element_.longText())
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, list_,
                                backupRecordId(JsonView(element_.tape(), 0), list_), *element_.longText());
        closed_ = true;
        return true;
    }

    [[noreturn]] void notAMap() const { throw RecordError(list_ + ": expected a JSON object"); }

    const BackupLimits& limits_;
    const std::string& list_;
    ElementTape element_;
    int depth_ = 0;
    bool closed_ = false;
};

void takeStep(ListStep& step) {
    if (step.clear) {
        step.list->clear();
    } else if (step.adopt) {
        step.list->adopt(*step.adopt);
    } else {
        step.list->append(JsonView(step.element, 0));
    }
}

// What the tapes handed from the parser to the records' maker may weigh together.
constexpr std::size_t kStepsOnTheirWayBytes = std::size_t(64) << 20;

// Records are made from their tapes on the caller's thread while the text
// is parsed on another: reading the text and making the records each take
// about half the time. A short text is read on the caller's thread alone.
template <class Parse>
DatabaseDorv readDocument(const BackupLimits& limits, ListsReadAhead* ahead,
                          std::atomic<std::size_t>* sharedCount, bool alongside, Parse&& parse) {
    DocumentLists lists;
    std::string databaseId;
    const auto read = [&](const std::function<void(ListStep)>& emit) {
        DocumentSax sax(limits, lists, ahead, sharedCount, emit);
        parse(sax);
        databaseId = sax.takeDatabaseId();
    };
    if (alongside) {
        // Weighed, so that records near their limit do not wait by the dozen.
        HandOffBounds<ListStep> bounds;
        bounds.weigh = [](const ListStep& step) { return step.element.bytes(); };
        bounds.mostWeight = kStepsOnTheirWayBytes;
        OrderedHandOff<ListStep>::run(read, takeStep, std::move(bounds));
    } else {
        read([](ListStep step) { takeStep(step); });
    }
    return lists.take(std::move(databaseId));
}

// Below this a text is read without a second thread.
constexpr std::size_t kTextReadAlongside = std::size_t(1) << 20;

// nlohmann's parser keeps what it reads between two texts: it is given the
// text through a guard that bounds that.
template <class Sax>
void parseGuarded(std::streambuf& text, const BackupLimits& limits, const char* what, Sax& sax) {
    JsonTextGuard guard(text, limits.textBytes, what);
    std::istream guarded(&guard);
    Json::sax_parse(guarded, &sax);
}

// Faster than parseGuarded, by the same bounds, but a fault is not named:
// only that there is one.
template <class Sax>
void parseInBulk(std::streambuf& text, const BackupLimits& limits, Sax& sax) {
    parseJsonInBulk(text, sax, {limits.textBytes, JsonTextGuard::kNumberBytes, JsonTextGuard::kRunBytes});
}

}  // namespace

DatabaseDorv readBackupDocument(std::istream& input, const BackupLimits& limits, ListsReadAhead* ahead) {
    return readDocument(limits, ahead, nullptr, true,
                        [&](DocumentSax& sax) { parseGuarded(*input.rdbuf(), limits, kRecord, sax); });
}

DatabaseDorv readBackupStretch(std::istream& input, const BackupLimits& limits, std::atomic<std::size_t>& sharedCount) {
    // A stretch that fails is read again with the whole document, which names the fault.
    return readDocument(limits, nullptr, &sharedCount, false, [&](DocumentSax& sax) {
        parseInBulk(*input.rdbuf(), limits, sax);
    });
}

DatabaseDorv readBackupDocument(std::string_view text, const BackupLimits& limits) {
    MemoryText memory(text);
    return readDocument(limits, nullptr, nullptr, text.size() >= kTextReadAlongside,
                        [&](DocumentSax& sax) { parseGuarded(memory, limits, kRecord, sax); });
}

JsonTape readBackupElement(std::string_view text, const std::string& list, const BackupLimits& limits) {
    ElementSax sax(limits, list);
    Json::sax_parse(text.begin(), text.end(), &sax);
    return sax.take();
}

}  // namespace model
