#include "backup_document_reader.h"

#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>

#include "backup_refusal.h"
#include "keyed_record.h"
#include "ordered_hand_off.h"
#include "record_error.h"

namespace model {

namespace {

constexpr const char* kRecord = "DatabaseDorv";

[[noreturn]] void fail(const std::string& what) { throw RecordError(std::string(kRecord) + what); }

// The records of a list, moved into a list of their exact size. Records are
// gathered in a deque: a record's move may throw (its store binding is
// copied), so a growing vector would copy every record it already holds.
template <class T>
std::vector<T> exactList(std::deque<T>& gathered) {
    std::vector<T> out;
    out.reserve(gathered.size());
    while (!gathered.empty()) {
        out.push_back(std::move(gathered.front()));
        gathered.pop_front();
    }
    return out;
}

// The lists of the document by key; the older key "credits" holds the book
// accounts of documents that have no "ledgers".
class DocumentLists {
public:
    DocumentLists() {
        add("customers", [this](const Json& m) { customers_.push_back(keyedRecord(m, &User::userId, {"userId", "customerId"})); },
            [this] { customers_.clear(); });
        add("wares", [this](const Json& m) { wares_.push_back(keyedRecord(m, &Ware::wareID, {"wareID"})); },
            [this] { wares_.clear(); });
        add("ledgers", [this](const Json& m) { ledgers_.push_back(keyedRecord(m, &Ledger::ledgerId, {"ledgerId"})); },
            [this] { ledgers_.clear(); });
        add("credits", [this](const Json& m) { credits_.push_back(keyedRecord(m, &Ledger::ledgerId, {"ledgerId"})); },
            [this] { credits_.clear(); });
        add("bills", [this](const Json& m) { bills_.push_back(keyedRecord(m, &Bill::billId, {"billId"})); },
            [this] { bills_.clear(); });
        add("notes", [this](const Json& m) { notes_.push_back(keyedRecord(m, &NoteDorv::noteId, {"noteId"})); },
            [this] { notes_.clear(); });
        add("expenses", [this](const Json& m) { expenses_.push_back(keyedRecord(m, &Payment::paymentId, {"paymentId"})); },
            [this] { expenses_.clear(); });
    }

    struct List {
        std::function<void(const Json&)> append;
        std::function<void()> clear;
    };

    const List* find(const std::string& key) const {
        auto it = lists_.find(key);
        return it == lists_.end() ? nullptr : &it->second;
    }

    void setLedgersGiven(bool given) { ledgersGiven_ = given; }

    DatabaseDorv take(std::string databaseId) {
        DatabaseDorv d;
        d.customers = exactList(customers_);
        d.wares = exactList(wares_);
        d.ledgers = exactList(ledgersGiven_ ? ledgers_ : credits_);
        d.bills = exactList(bills_);
        d.notes = exactList(notes_);
        d.expenses = exactList(expenses_);
        d.databaseId = std::move(databaseId);
        return d;
    }

private:
    void add(const char* key, std::function<void(const Json&)> append, std::function<void()> clear) {
        lists_.emplace(key, List{std::move(append), std::move(clear)});
    }

    std::map<std::string, List> lists_;
    std::deque<User> customers_;
    std::deque<Ware> wares_;
    std::deque<Ledger> ledgers_, credits_;
    std::deque<Bill> bills_;
    std::deque<NoteDorv> notes_;
    std::deque<Payment> expenses_;
    bool ledgersGiven_ = false;
};

// Builds one list element from parser events, bottom up: each list and map
// is made when it closes, a map at its exact size, so nothing built is ever
// copied or grown. (A map is a list of pairs whose keys cannot be moved:
// filled in place it would copy everything it holds each time it grew.)
class ElementBuilder {
public:
    void begin() {
        open_ = 0;
        longText_.reset();
        openContainer(true);
    }
    bool open() const { return open_ > 0; }

    void value(Json v) {
        Frame& f = frames_[open_ - 1];
        if (f.object) {
            f.members.emplace_back(std::move(key_), std::move(v));
        } else {
            f.items.push_back(std::move(v));
        }
    }
    void openContainer(bool object) {
        if (open_ == frames_.size()) frames_.emplace_back();
        Frame& f = frames_[open_++];
        f.object = object;
        f.key = std::move(key_);
        f.members.clear();
        f.items.clear();
        f.keys.clear();
    }
    // True when the element itself closed.
    bool close() {
        Frame& f = frames_[--open_];
        Json built = f.object ? f.map() : Json(std::move(f.items));
        if (open_ == 0) {
            root_ = std::move(built);
            return true;
        }
        key_ = std::move(f.key);
        value(std::move(built));
        return false;
    }
    void key(std::string key) { key_ = std::move(key); }
    // False when the innermost map already has the key.
    bool fresh(const std::string& key) { return frames_[open_ - 1].fresh(key); }
    const Json& element() const { return root_; }
    Json takeElement() { return std::move(root_); }

    // A text too long to keep: it stands as an empty text until the element
    // closes and its id can be named.
    void tooLong() {
        if (!longText_) longText_ = key_;
        value(std::string());
    }
    const std::optional<std::string>& longText() const { return longText_; }

private:
    // One list or map still open; kept for reuse, as every record opens a few.
    struct Frame {
        // Up to this many keys a map is searched for a repeated key; past
        // them a set keeps the search short on any input.
        static constexpr std::size_t kSearchedKeys = 32;

        bool object = false;
        std::string key;  // the key of this container in its map
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
        std::unordered_set<std::string> keys;

        bool fresh(const std::string& k) {
            if (members.size() < kSearchedKeys && keys.empty()) {
                for (const auto& member : members)
                    if (member.first == k) return false;
                return true;
            }
            if (keys.empty())
                for (const auto& member : members) keys.insert(member.first);
            return keys.insert(k).second;
        }

        Json map() {
            Json built(Json::value_t::object);
            auto& pairs = static_cast<Json::object_t::Container&>(built.get_ref<Json::object_t&>());
            pairs.reserve(members.size());
            for (auto& [k, v] : members) pairs.emplace_back(std::move(k), std::move(v));
            return built;
        }
    };

    Json root_;
    std::vector<Frame> frames_;
    std::size_t open_ = 0;
    std::string key_;
    std::optional<std::string> longText_;
};

// The keys of every object still open, innermost last: a key given twice in
// one object would silently drop the first value.
class OpenObjects {
public:
    void open() {
        if (open_ == keys_.size()) keys_.emplace_back();
        keys_[open_++].clear();
    }
    void close() { --open_; }
    // False when the innermost object already has the key.
    bool add(const std::string& key) { return keys_[open_ - 1].insert(key).second; }

private:
    std::vector<std::unordered_set<std::string>> keys_;  // kept for reuse: a record opens a few objects each
    std::size_t open_ = 0;
};

// One step of filling the lists, in document order: a list element's map
// to be made into its record, or a list emptied.
struct ListStep {
    const DocumentLists::List* list = nullptr;
    bool clear = false;
    Json element;
};

// Parser events into records. Depths: 1 is the document object, 2 a value
// under one of its keys, 3 and deeper the inside of a list element.
// The steps go to `emit`, which fills the lists.
class DocumentSax {
public:
    DocumentSax(const BackupLimits& limits, DocumentLists& lists, const std::function<void(ListStep)>& emit)
        : limits_(limits), lists_(lists), emit_(emit) {}

    bool null() { return scalar(nullptr); }
    bool boolean(bool v) { return scalar(v); }
    bool number_integer(Json::number_integer_t v) { return scalar(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return scalar(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return scalar(v); }
    bool string(std::string& v) {
        if (v.size() <= limits_.textBytes) return scalar(std::move(v));
        if (!element_.open())
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, depth_ == 1 ? std::string() : topKey_, {},
                                lastKey_);
        element_.tooLong();
        return true;
    }
    bool binary(Json::binary_t&) { return scalar(nullptr); }

    bool start_object(std::size_t) { return container(true); }
    bool start_array(std::size_t) { return container(false); }
    bool end_object() { return end(true); }
    bool end_array() { return end(false); }

    bool key(std::string& key) {
        if (key.size() > limits_.textBytes)
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, depth_ == 1 ? std::string() : topKey_, {}, {});
        if (!(element_.open() ? element_.fresh(key) : objects_.add(key)))
            throw BackupRefusal(BackupRefusal::Reason::duplicateKey, depth_ == 1 ? std::string() : topKey_, {}, key);
        lastKey_ = key;
        if (depth_ == 1) {
            topKey_ = key;
            list_ = lists_.find(key);
        } else if (element_.open()) {
            element_.key(std::move(key));
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        fail(std::string(": not JSON text (") + e.what() + ")");
    }

    std::string takeDatabaseId() { return std::move(databaseId_); }

private:
    bool scalar(Json v) {
        if (depth_ == 0) fail(": expected a JSON object");
        if (depth_ == 1) return topValue(v);
        if (element_.open()) {
            element_.value(std::move(v));
        } else if (depth_ == 2 && listOpen_) {
            elementNotAMap();
        }
        return true;
    }

    // Maps inside a list element are checked for repeated keys as they are
    // built; every other map keeps its keys here.
    bool container(bool object) {
        if (++depth_ > kMaxDocumentNesting)
            fail(": nested deeper than " + std::to_string(kMaxDocumentNesting) + " levels");
        if (depth_ == 1) {
            if (!object) fail(": expected a JSON object");
        } else if (depth_ == 2) {
            beginTopContainer(object);
        } else if (element_.open()) {
            element_.openContainer(object);
            return true;
        } else if (depth_ == 3 && listOpen_) {
            if (!object) elementNotAMap();
            element_.begin();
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
                                        backupRecordId(element_.element(), topKey_), *element_.longText());
                emit_({list_, false, element_.takeElement()});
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

    void beginTopContainer(bool object) {
        listOpen_ = false;
        if (topKey_ == "databaseId") fail(".databaseId: expected text");
        if (!list_) return;
        if (object) fail("." + topKey_ + ": expected a list");
        emit_({list_, true, {}});
        if (topKey_ == "ledgers") lists_.setLedgersGiven(true);
        listOpen_ = true;
    }

    [[noreturn]] void elementNotAMap() const { fail("." + topKey_ + ": expected a list of maps"); }

    const BackupLimits& limits_;
    DocumentLists& lists_;
    const DocumentLists::List* list_ = nullptr;
    ElementBuilder element_;
    OpenObjects objects_;
    std::string topKey_;
    std::string lastKey_;
    std::string databaseId_;
    int depth_ = 0;
    bool listOpen_ = false;
    const std::function<void(ListStep)>& emit_;
};

// Parser events of one record's JSON text into its map, by the rules
// DocumentSax keeps for the elements of a list.
class ElementSax {
public:
    ElementSax(const BackupLimits& limits, const std::string& list) : limits_(limits), list_(list) {}

    bool null() { return scalar(nullptr); }
    bool boolean(bool v) { return scalar(v); }
    bool number_integer(Json::number_integer_t v) { return scalar(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return scalar(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return scalar(v); }
    bool string(std::string& v) {
        if (!element_.open()) notAMap();
        if (v.size() <= limits_.textBytes) return scalar(std::move(v));
        element_.tooLong();
        return true;
    }
    bool binary(Json::binary_t&) { return scalar(nullptr); }

    bool start_object(std::size_t) { return container(true); }
    bool start_array(std::size_t) { return container(false); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }

    bool key(std::string& key) {
        if (key.size() > limits_.textBytes) throw BackupRefusal(BackupRefusal::Reason::textTooLong, list_, {}, {});
        if (!element_.fresh(key)) throw BackupRefusal(BackupRefusal::Reason::duplicateKey, list_, {}, key);
        element_.key(std::move(key));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw RecordError(list_ + ": not JSON text (" + e.what() + ")");
    }

    Json take() {
        if (!closed_) notAMap();
        return element_.takeElement();
    }

private:
    bool scalar(Json v) {
        if (!element_.open()) notAMap();
        element_.value(std::move(v));
        return true;
    }

    bool container(bool object) {
        if (++depth_ > kMaxDocumentNesting)
            throw RecordError(list_ + ": nested deeper than " + std::to_string(kMaxDocumentNesting) + " levels");
        if (depth_ > 1) {
            element_.openContainer(object);
        } else {
            if (!object) notAMap();
            element_.begin();
        }
        return true;
    }

    bool end() {
        --depth_;
        if (!element_.close()) return true;
        if (element_.longText())
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, list_, backupRecordId(element_.element(), list_),
                                *element_.longText());
        closed_ = true;
        return true;
    }

    [[noreturn]] void notAMap() const { throw RecordError(list_ + ": expected a JSON object"); }

    const BackupLimits& limits_;
    const std::string& list_;
    ElementBuilder element_;
    int depth_ = 0;
    bool closed_ = false;
};

void takeStep(ListStep& step) {
    if (step.clear) {
        step.list->clear();
    } else {
        step.list->append(step.element);
    }
}

// Records are made from their maps on the caller's thread while the text
// is parsed on another: reading the text and making the records each take
// about half the time. A short text is read on the caller's thread alone.
template <class Parse>
DatabaseDorv readDocument(const BackupLimits& limits, bool alongside, Parse&& parse) {
    DocumentLists lists;
    std::string databaseId;
    const auto read = [&](const std::function<void(ListStep)>& emit) {
        DocumentSax sax(limits, lists, emit);
        parse(sax);
        databaseId = sax.takeDatabaseId();
    };
    if (alongside) {
        OrderedHandOff<ListStep>::run(read, takeStep);
    } else {
        read([](ListStep step) { takeStep(step); });
    }
    return lists.take(std::move(databaseId));
}

// Below this a text is read without a second thread.
constexpr std::size_t kTextReadAlongside = std::size_t(1) << 20;

}  // namespace

DatabaseDorv readBackupDocument(std::istream& input, const BackupLimits& limits) {
    return readDocument(limits, true, [&](DocumentSax& sax) { Json::sax_parse(input, &sax); });
}

DatabaseDorv readBackupDocument(std::string_view text, const BackupLimits& limits) {
    return readDocument(limits, text.size() >= kTextReadAlongside,
                        [&](DocumentSax& sax) { Json::sax_parse(text.begin(), text.end(), &sax); });
}

Json readBackupElement(std::string_view text, const std::string& list, const BackupLimits& limits) {
    ElementSax sax(limits, list);
    Json::sax_parse(text.begin(), text.end(), &sax);
    return sax.take();
}

}  // namespace model
