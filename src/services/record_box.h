#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "box_watch.h"
#include "dorv/box.h"
#include "dorv/dorv_object.h"

namespace services {

// One change of a record box: the record now stored under the key, or none
// when the key was removed.
template <class T>
struct RecordChange {
    dorv::Key key;
    std::shared_ptr<const T> record;
};

// The record a stored value holds; none when it holds no T.
template <class T>
std::shared_ptr<const T> recordIn(const dorv::Value& value) {
    const auto* object = value.getIf<dorv::ObjectPtr>();
    return object ? std::dynamic_pointer_cast<const T>(*object) : nullptr;
}

// The changes of a record box in one turn, in order. Each is read as it is
// visited: a write of every record of a large shop reaches a watcher as one
// change, which may look at its size alone.
template <class T>
class RecordChanges {
public:
    explicit RecordChanges(std::span<const dorv::BoxEvent> events) : events_(events) {}

    std::size_t size() const { return events_.size(); }
    bool empty() const { return events_.empty(); }

    class Iterator {
    public:
        explicit Iterator(const dorv::BoxEvent* at) : at_(at) {}
        RecordChange<T> operator*() const { return {at_->key, at_->deleted ? nullptr : recordIn<T>(at_->value)}; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const dorv::BoxEvent* at_;
    };
    Iterator begin() const { return Iterator(events_.data()); }
    Iterator end() const { return Iterator(events_.data() + events_.size()); }

private:
    std::span<const dorv::BoxEvent> events_;
};

// An open box of records of type T. Reads give shared immutable records;
// each write is one batch that is in the operating system when it returns
// (it survives the program being killed) and on the disk once the store's
// end-of-turn flush has run (a failed flush goes to the store's failure
// listener); a write that fails throws, with nothing changed.
template <class T>
class RecordBox : public WatchedBox {
public:
    using Record = std::shared_ptr<const T>;
    using Entry = std::pair<dorv::Key, Record>;

    using WatchedBox::WatchedBox;

    std::size_t length() const { return box_->length(); }
    bool isNotEmpty() const { return box_->isNotEmpty(); }
    bool containsKey(const dorv::Key& key) const { return box_->containsKey(key); }
    // None when the key is absent.
    Record get(const dorv::Key& key) const { return recordIn<T>(box_->get(key)); }
    std::vector<dorv::Key> keys() const { return box_->keys(); }
    // Changes with every write; see dorv::BoxImpl::revision.
    uint64_t revision() const { return box_->revision(); }
    // Every record in key order; a stored value that is no T is left out.
    std::vector<Record> values() const {
        std::vector<Record> records;
        const auto stored = box_->values();
        records.reserve(stored.size());
        for (const auto& value : stored)
            if (auto record = recordIn<T>(value)) records.push_back(std::move(record));
        return records;
    }
    // Every record with its key, in key order, as values() leaves them.
    std::vector<Entry> entries() const {
        std::vector<Entry> out;
        const auto keys = box_->keys();
        const auto stored = box_->values();
        out.reserve(stored.size());
        for (std::size_t i = 0; i < keys.size() && i < stored.size(); ++i)
            if (auto record = recordIn<T>(stored[i])) out.emplace_back(keys[i], std::move(record));
        return out;
    }

    // Visits every record in key order without the shared list values()
    // builds: far cheaper over a large box. Each record comes as a pointer
    // sharing the box's ownership, so a visitor may keep the ones it wants.
    template <class Visit>
    void forEach(Visit&& visit) const {
        box_->forEach([&](const dorv::Value& value) {
            if (auto record = recordIn<T>(value)) visit(std::move(record));
        });
    }

    // As forEach, with each record's key: what entries() gives without a
    // list of every record beside the box. The key is the visitor's to keep:
    // it may move it out instead of copying its text.
    template <class Visit>
    void forEachEntry(Visit&& visit) const {
        // Only the keys are listed; the values come in place, in the same order.
        auto keys = box_->keys();
        std::size_t at = 0;
        box_->forEach([&](const dorv::Value& value) {
            if (at >= keys.size()) return;
            dorv::Key& key = keys[at++];
            if (auto record = recordIn<T>(value)) visit(key, std::move(record));
        });
    }

    void put(const dorv::Key& key, Record record) { putAll({{key, std::move(record)}}); }
    void putAll(const std::vector<Entry>& entries) {
        std::vector<std::pair<dorv::Key, dorv::Value>> values;
        values.reserve(entries.size());
        for (const auto& [key, record] : entries) {
            // A missing record would be stored as a null that no reader expects.
            if (!record) throw std::invalid_argument("RecordBox: no record to put under " + key.toString());
            values.emplace_back(key, dorv::Value(dorv::ObjectPtr(record)));
        }
        box_->putAll(values);
    }
    void remove(const dorv::Key& key) { box_->remove(key); }
    void removeAll(const std::vector<dorv::Key>& keys) { box_->deleteAll(keys); }

    // Calls onChange with the changes of the box in one turn, in order, in a
    // later turn of the event loop, for as long as the watch is kept.
    [[nodiscard]] BoxWatch watchChanges(std::function<void(const RecordChanges<T>&)> onChange) const {
        const auto id = box_->watchBatches([onChange = std::move(onChange)](std::span<const dorv::BoxEvent> events) {
            onChange(RecordChanges<T>(events));
        });
        return BoxWatch(box_, id);
    }
};

}  // namespace services
