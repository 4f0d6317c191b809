#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "box.h"

namespace dorv {

class BoxListenable;

// A typed handle on an open box. For a record type T it hands out shared
// immutable records; for Value it hands out plain values.
template <class T>
class Box {
public:
    static constexpr bool kIsRecord = std::is_base_of_v<DorvObject, T>;
    using Item = std::conditional_t<kIsRecord, std::shared_ptr<const T>, Value>;

    Box() = default;
    explicit Box(std::shared_ptr<BoxImpl> impl) : impl_(std::move(impl)) {}

    const std::string& name() const { return impl_->name(); }
    std::size_t length() const { return impl_->length(); }
    bool isNotEmpty() const { return impl_->isNotEmpty(); }
    bool containsKey(const Key& key) const { return impl_->containsKey(key); }
    Item get(const Key& key) const { return item(impl_->get(key)); }
    Item getAt(int64_t index) const { return item(impl_->getAt(index)); }
    Key keyAt(int64_t index) const { return impl_->keyAt(index); }
    std::vector<Key> keys() const { return impl_->keys(); }
    std::vector<Item> values() const {
        std::vector<Item> out;
        for (auto& v : impl_->values()) out.push_back(item(v));
        return out;
    }

    // Every record in key order, read in place: no list is made and no
    // record is shared out, which counts over a box of 100,000 records.
    // `visit` must not write to the box.
    template <class Visit>
        requires kIsRecord
    void forEach(Visit&& visit) const {
        impl_->forEach([&](const Value& v) {
            if (const auto* o = v.getIf<ObjectPtr>())
                if (const auto* record = dynamic_cast<const T*>(o->get())) visit(*record);
        });
    }

    void put(const Key& key, Item value) { impl_->put(key, Value(std::move(value))); }
    void putAt(int64_t index, Item value) { impl_->putAt(index, Value(std::move(value))); }
    int64_t add(Item value) { return impl_->add(Value(std::move(value))); }
    void remove(const Key& key) { impl_->remove(key); }
    std::size_t clear() { return impl_->clear(); }
    void compact() { impl_->compact(); }

    BoxImpl& impl() const { return *impl_; }
    const std::shared_ptr<BoxImpl>& shared() const { return impl_; }

private:
    static Item item(const Value& v) {
        if constexpr (kIsRecord) {
            const auto* o = v.getIf<ObjectPtr>();
            return o ? std::dynamic_pointer_cast<const T>(*o) : nullptr;
        } else {
            return v;
        }
    }

    std::shared_ptr<BoxImpl> impl_;
};

}  // namespace dorv
