/*
 * Keeps adapters in a vector in registration order, with two indexes into it: type byte to
 * position, and exact type to the first position registered for it. Lookup by type byte is a
 * single array read. Lookup by value tries the exact type, then asks each adapter in turn, so
 * registration order decides the rest. Returned pointers point into the vector, so a later
 * registration may invalidate them.
 */
#include "type_registry.h"

#include "diagnostics.h"
#include "dorv_error.h"

namespace dorv {

TypeRegistryImpl::TypeRegistryImpl() { indexByTypeByte_.fill(-1); }

void TypeRegistryImpl::registerResolved(std::shared_ptr<const TypeAdapter> adapter, bool internal,
                                        std::type_index type, std::function<bool(const Value&)> belongs,
                                        bool universal) {
    if (universal) {
        // This only warns: registration goes on.
        debugPrint(
            "Registering type adapters for dynamic type is must be avoided, otherwise all the write "
            "requests to Dorv will be handled by given adapter. Please explicitly provide adapter type "
            "on registerAdapter method to avoid this kind of issues. For example if you want to register "
            "MyTypeAdapter for MyType class you can call like this: "
            "registerAdapter<MyType>(MyTypeAdapter())");
    }
    const int n = adapter->typeId();
    int typeByte = n;
    if (!internal) {
        if (n < 0 || n > 223) throw DorvError("TypeId " + std::to_string(n) + " not allowed.");
        // Record ids are shifted past the first 32 type bytes, so id 0 becomes 32 and id 223
        // becomes 255; internal ids are used as they are.
        typeByte = n + 32;
        if (indexByTypeByte_[typeByte] != -1)
            throw DorvError("There is already a TypeAdapter for typeId " + std::to_string(n) + ".");
    } else if (n < 0 || n > 255) {
        throw DorvError("TypeId " + std::to_string(n) + " not allowed.");
    }
    ResolvedAdapter resolved{std::move(adapter), typeByte, type, std::move(belongs)};
    if (const int existing = indexByTypeByte_[typeByte]; existing != -1) {
        // Only internal adapters get here: like a map keyed by type byte, the
        // entry keeps its place in the order and takes the new adapter.
        adapters_[existing] = std::move(resolved);
        // The replaced entry may have had another type, so the index is rebuilt; walking upward
        // keeps the lowest position for each type.
        firstExact_.clear();
        for (int i = 0; i < static_cast<int>(adapters_.size()); ++i) firstExact_.try_emplace(adapters_[i].type, i);
        return;
    }
    const int index = static_cast<int>(adapters_.size());
    adapters_.push_back(std::move(resolved));
    indexByTypeByte_[typeByte] = index;
    firstExact_.try_emplace(type, index);
}

const ResolvedAdapter* TypeRegistryImpl::findAdapterForTypeId(int typeByte) const {
    if (typeByte < 0 || typeByte > 255) return nullptr;
    const int i = indexByTypeByte_[typeByte];
    return i < 0 ? nullptr : &adapters_[i];
}

const ResolvedAdapter* TypeRegistryImpl::findAdapterForValue(const Value& value) const {
    if (auto it = firstExact_.find(value.runtimeType()); it != firstExact_.end())
        return &adapters_[it->second];
    // A base type registered before a derived one wins here.
    for (const auto& a : adapters_)
        if (a.belongs(value)) return &a;
    return nullptr;
}

}  // namespace dorv
