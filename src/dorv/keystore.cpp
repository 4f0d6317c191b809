#include "keystore.h"

#include "dorv_error.h"

namespace dorv {

namespace {

const DorvObject* objectOf(const Value& v) {
    const auto* o = v.getIf<ObjectPtr>();
    return o ? o->get() : nullptr;
}

std::string quoted(const Key& key) { return "\"" + key.toString() + "\""; }

}  // namespace

void Keystore::checkBinding(const Frame& frame) const {
    if (frame.deleted) return;
    const DorvObject* object = objectOf(frame.value);
    if (!object || !object->box()) return;
    if (object->box() != box_)
        throw DorvError("The same instance of an DorvObject cannot be stored in two different boxes.");
    if (!(*object->key() == frame.key))
        throw DorvError("The same instance of an DorvObject cannot be stored with two different keys (" +
                        quoted(*object->key()) + " and " + quoted(frame.key) + ").");
}

void Keystore::checkBindings(const std::vector<Frame>& frames) const {
    for (const auto& f : frames) checkBinding(f);
}

std::optional<Frame> Keystore::insert(Frame frame, bool notify) {
    std::optional<Frame> displaced;
    if (frame.deleted) {
        displaced = index_.remove(frame.key);
    } else {
        if (frame.key.isInt() && frame.key.asInt() > autoIncrement_) autoIncrement_ = frame.key.asInt();
        checkBinding(frame);
        if (const DorvObject* object = objectOf(frame.value)) object->bind(box_, frame.key);
        displaced = index_.insert(frame.key, frame);
    }
    if (displaced) {
        ++deletedEntries_;
        const DorvObject* old = objectOf(displaced->value);
        if (old && old != objectOf(frame.value)) old->dispose();
    }
    if (notify && (!frame.deleted || displaced))
        notifier_.notify({frame.key, frame.deleted ? Value{} : frame.value, frame.deleted});
    return displaced;
}

bool Keystore::beginTransaction(const std::vector<Frame>& frames) {
    KeyTransaction tx;
    for (const auto& frame : frames) {
        if (!frame.deleted) tx.added.push_back(frame.key);
        if (auto displaced = insert(frame))
            // A key written twice in one batch restores what stood before the batch.
            tx.deleted.try_emplace(frame.key, std::move(*displaced));
    }
    if (tx.added.empty() && tx.deleted.empty()) return false;
    transactions_.push_back(std::move(tx));
    return true;
}

void Keystore::commitTransaction() { transactions_.pop_front(); }

void Keystore::cancelTransaction() {
    KeyTransaction tx = std::move(transactions_.front());
    transactions_.pop_front();
    const auto contains = [](const std::vector<Key>& keys, const Key& k) {
        return std::find(keys.begin(), keys.end(), k) != keys.end();
    };

    for (auto& [key, frame] : tx.deleted) {
        bool handedOn = false;
        for (auto& newer : transactions_) {
            if (newer.deleted.count(key) || contains(newer.added, key)) {
                // The newer write now owns restoring this frame.
                newer.deleted.insert_or_assign(key, frame);
                handedOn = true;
                break;
            }
        }
        if (handedOn) continue;
        const DorvObject* restored = objectOf(frame.value);
        if (restored) restored->bind(box_, key);
        // The record whose write failed must not go on believing it is in the box.
        if (auto undone = index_.insert(key, frame)) {
            const DorvObject* failed = objectOf(undone->value);
            if (failed && failed != restored) failed->dispose();
        }
        notifier_.notify({key, frame.value, false});
    }

    for (const auto& key : tx.added) {
        const bool replaced = tx.deleted.count(key) > 0;
        bool touchedByNewer = false;
        for (auto& newer : transactions_) {
            if (newer.deleted.count(key)) {
                if (!replaced) newer.deleted.erase(key);
                touchedByNewer = true;
                break;
            }
            if (contains(newer.added, key)) {
                touchedByNewer = true;
                break;
            }
        }
        if (touchedByNewer || replaced) continue;
        if (auto removed = index_.remove(key)) {
            if (const DorvObject* object = objectOf(removed->value)) object->dispose();
            notifier_.notify({key, Value{}, true});
        }
    }
}

std::size_t Keystore::clear() {
    std::vector<Frame> frames;
    frames.reserve(index_.length());
    for (auto& frame : index_.values()) frames.push_back(std::move(frame));
    index_.clear();
    for (const auto& frame : frames) {
        if (const DorvObject* object = objectOf(frame.value)) object->dispose();
        notifier_.notify({frame.key, Value{}, true});
    }
    deletedEntries_ = 0;
    autoIncrement_ = -1;
    return frames.size();
}

}  // namespace dorv
