#include "backup_document_reader.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>

#include "backup_refusal.h"
#include "keyed_record.h"
#include "record_error.h"

namespace model {

namespace {

constexpr const char* kRecord = "DatabaseDorv";

[[noreturn]] void fail(const std::string& what) { throw RecordError(std::string(kRecord) + what); }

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
        d.customers = std::move(customers_);
        d.wares = std::move(wares_);
        d.ledgers = ledgersGiven_ ? std::move(ledgers_) : std::move(credits_);
        d.bills = std::move(bills_);
        d.notes = std::move(notes_);
        d.expenses = std::move(expenses_);
        d.databaseId = std::move(databaseId);
        return d;
    }

private:
    void add(const char* key, std::function<void(const Json&)> append, std::function<void()> clear) {
        lists_.emplace(key, List{std::move(append), std::move(clear)});
    }

    std::map<std::string, List> lists_;
    std::vector<User> customers_;
    std::vector<Ware> wares_;
    std::vector<Ledger> ledgers_, credits_;
    std::vector<Bill> bills_;
    std::vector<NoteDorv> notes_;
    std::vector<Payment> expenses_;
    bool ledgersGiven_ = false;
};

// Builds one list element from parser events.
class ElementBuilder {
public:
    void begin() {
        root_ = jsonMap();
        stack_ = {&root_};
        longText_.reset();
    }
    bool open() const { return !stack_.empty(); }

    void value(Json v) {
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
        } else {
            parent[key_] = std::move(v);
        }
    }
    void openContainer(Json container) {
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(container));
            stack_.push_back(&parent.back());
        } else {
            Json& slot = parent[key_];
            slot = std::move(container);
            stack_.push_back(&slot);
        }
    }
    // True when the element itself closed.
    bool close() {
        stack_.pop_back();
        return stack_.empty();
    }
    void key(std::string key) { key_ = std::move(key); }
    const Json& element() const { return root_; }

    // A text too long to keep: it stands as an empty text until the element
    // closes and its id can be named.
    void tooLong() {
        if (!longText_) longText_ = key_;
        value(std::string());
    }
    const std::optional<std::string>& longText() const { return longText_; }

private:
    Json root_;
    std::vector<Json*> stack_;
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

// Parser events into records. Depths: 1 is the document object, 2 a value
// under one of its keys, 3 and deeper the inside of a list element.
class DocumentSax {
public:
    explicit DocumentSax(const BackupLimits& limits) : limits_(limits) {}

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

    bool start_object(std::size_t) {
        container(jsonMap());
        objects_.open();
        return true;
    }
    bool start_array(std::size_t) { return container(Json::array()); }
    bool end_object() {
        objects_.close();
        return end();
    }
    bool end_array() { return end(); }

    bool key(std::string& key) {
        if (key.size() > limits_.textBytes)
            throw BackupRefusal(BackupRefusal::Reason::textTooLong, depth_ == 1 ? std::string() : topKey_, {}, {});
        if (!objects_.add(key))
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

    DatabaseDorv take() { return lists_.take(std::move(databaseId_)); }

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

    bool container(Json v) {
        if (++depth_ > kMaxDocumentNesting)
            fail(": nested deeper than " + std::to_string(kMaxDocumentNesting) + " levels");
        if (depth_ == 1) {
            if (!v.is_object()) fail(": expected a JSON object");
        } else if (depth_ == 2) {
            beginTopContainer(v);
        } else if (element_.open()) {
            element_.openContainer(std::move(v));
        } else if (depth_ == 3 && listOpen_) {
            if (!v.is_object()) elementNotAMap();
            element_.begin();
        }
        return true;
    }

    bool end() {
        if (depth_ >= 3 && element_.open() && element_.close()) {
            if (element_.longText())
                throw BackupRefusal(BackupRefusal::Reason::textTooLong, topKey_,
                                    backupRecordId(element_.element(), topKey_), *element_.longText());
            list_->append(element_.element());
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
            list_->clear();
            if (topKey_ == "ledgers") lists_.setLedgersGiven(false);
        }
        return true;
    }

    void beginTopContainer(const Json& v) {
        listOpen_ = false;
        if (topKey_ == "databaseId") fail(".databaseId: expected text");
        if (!list_) return;
        if (!v.is_array()) fail("." + topKey_ + ": expected a list");
        list_->clear();
        if (topKey_ == "ledgers") lists_.setLedgersGiven(true);
        listOpen_ = true;
    }

    [[noreturn]] void elementNotAMap() const { fail("." + topKey_ + ": expected a list of maps"); }

    const BackupLimits& limits_;
    DocumentLists lists_;
    const DocumentLists::List* list_ = nullptr;
    ElementBuilder element_;
    OpenObjects objects_;
    std::string topKey_;
    std::string lastKey_;
    std::string databaseId_;
    int depth_ = 0;
    bool listOpen_ = false;
};

}  // namespace

DatabaseDorv readBackupDocument(std::istream& input, const BackupLimits& limits) {
    DocumentSax sax(limits);
    Json::sax_parse(input, &sax);
    return sax.take();
}

DatabaseDorv readBackupDocument(std::string_view text, const BackupLimits& limits) {
    DocumentSax sax(limits);
    Json::sax_parse(text.begin(), text.end(), &sax);
    return sax.take();
}

}  // namespace model
