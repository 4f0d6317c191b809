#pragma once

#include <QTimer>
#include <exception>
#include <functional>
#include <utility>

namespace settings_kit {

// Which step of a settings page failed: reading the record or writing it.
enum class Step { load, store };
// Hands a failure to the error recorder; the state itself knows no widgets.
using Reporter = std::function<void(Step, std::exception_ptr)>;

// One value a settings row shows and edits: usually a field of the record
// under edit, read and written through the state that holds it.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

// How a settings state stores its record.
template <typename Record>
struct StoreOptions {
    int soonMs = 300;  // the most one burst of edits waits for its write
    // Completes the record just before each store (say, from typed texts).
    std::function<void(Record&)> beforeStore{};
    // Told of every edit (the page tells whoever hears it changed).
    std::function<void()> edited{};
};

// The record a settings page edits, apart from its widgets: where it comes
// from and goes to, whether it holds edits not yet stored, a store now or
// soon (many quick edits, such as dragging through colours, make one write)
// and a reset to the defaults. A failed store is reported and changes
// nothing here: the typed values stay, still dirty, for the next try.
template <typename Record>
class SettingsState {
public:
    // Where the record lives. `load` yields the stored record or a default
    // one; `store` writes it whole and throws when it cannot.
    struct Source {
        std::function<Record()> load;
        std::function<void(const Record&)> store;
    };
    using Options = StoreOptions<Record>;

    SettingsState(Source source, Reporter report, Options options = {})
        : source_(std::move(source)), report_(std::move(report)), options_(std::move(options)) {
        soon_.setSingleShot(true);
        QObject::connect(&soon_, &QTimer::timeout, [this] { store(); });
    }
    SettingsState(const SettingsState&) = delete;
    SettingsState& operator=(const SettingsState&) = delete;

    // Reads the record; on a failure it is reported and the defaults stay.
    bool load() {
        try {
            record_ = source_.load();
            dirty_ = false;
            return true;
        } catch (...) {
            record_ = Record{};
            report_(Step::load, std::current_exception());
            return false;
        }
    }

    const Record& record() const { return record_; }
    // The record to change in place; it is then dirty until stored.
    Record& edit() {
        dirty_ = true;
        if (options_.edited) options_.edited();
        return record_;
    }
    bool isDirty() const { return dirty_; }
    // The last store failed and nothing has been stored since.
    bool hasFailed() const { return failed_; }

    // Stores the record now, a waiting store included. True when written.
    bool store() {
        soon_.stop();
        dirty_ = true;
        if (options_.beforeStore) options_.beforeStore(record_);
        return write();
    }
    // Stores the record once the current burst of edits has ended.
    void storeSoon() {
        dirty_ = true;
        if (!soon_.isActive()) soon_.start(options_.soonMs);
    }
    bool isStorePending() const { return soon_.isActive(); }
    // A store still waiting is made now (before the page goes).
    void flush() {
        if (soon_.isActive()) store();
    }
    // Replaces the record with a default one and stores that as it is.
    bool reset() {
        soon_.stop();
        record_ = Record{};
        dirty_ = true;
        return write();
    }

private:
    bool write() {
        try {
            source_.store(record_);
        } catch (...) {
            failed_ = true;
            report_(Step::store, std::current_exception());
            return false;
        }
        dirty_ = false;
        failed_ = false;
        return true;
    }

    Source source_;
    Reporter report_;
    Options options_;
    Record record_{};
    bool dirty_ = false;
    bool failed_ = false;
    QTimer soon_;
};

}  // namespace settings_kit
