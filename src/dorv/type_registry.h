#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "dorv_object.h"
#include "type_adapter.h"
#include "value.h"

namespace dorv {

struct ResolvedAdapter {
    std::shared_ptr<const TypeAdapter> adapter;
    int typeByte;
    std::type_index type;
    // Whether a value is an instance of the registered type or of a type derived from it.
    std::function<bool(const Value&)> belongs;
};

// The adapter table, in registration order; that order settles which adapter
// writes a value that no adapter matches exactly.
class TypeRegistryImpl {
public:
    TypeRegistryImpl();
    virtual ~TypeRegistryImpl() = default;
    TypeRegistryImpl(const TypeRegistryImpl&) = delete;
    TypeRegistryImpl& operator=(const TypeRegistryImpl&) = delete;

    // T is a record type (derived from DorvObject), one of the value kinds
    // (DateTime, DateTimeWithoutTZ, BigInt), or Value itself for "any value".
    template <class T>
    void registerAdapter(std::shared_ptr<const TypeAdapter> adapter, bool internal = false) {
        registerResolved(std::move(adapter), internal, std::type_index(typeid(T)), belongsTo<T>(),
                         std::is_same_v<T, Value>);
    }

    const ResolvedAdapter* findAdapterForTypeId(int typeByte) const;
    const ResolvedAdapter* findAdapterForValue(const Value& value) const;

private:
    template <class T>
    static std::function<bool(const Value&)> belongsTo() {
        if constexpr (std::is_same_v<T, Value>) {
            return [](const Value&) { return true; };
        } else if constexpr (std::is_base_of_v<DorvObject, T>) {
            return [](const Value& v) {
                const auto* o = v.getIf<ObjectPtr>();
                return o && *o && dynamic_cast<const T*>(o->get()) != nullptr;
            };
        } else {
            return [](const Value& v) { return v.is<T>(); };
        }
    }

    void registerResolved(std::shared_ptr<const TypeAdapter> adapter, bool internal, std::type_index type,
                          std::function<bool(const Value&)> belongs, bool universal);

    std::vector<ResolvedAdapter> adapters_;        // registration order
    std::array<int, 256> indexByTypeByte_;         // -1 when free
    std::unordered_map<std::type_index, int> firstExact_;
};

}  // namespace dorv
