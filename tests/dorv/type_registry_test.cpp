/*
 * Checks how a type registry accepts adapters and finds them again, by the value's type or by the
 * byte that stands for it in stored data. Each test fills its own registry with stub adapters that
 * carry nothing but an id, so no frame is encoded. Registered ids appear 32 higher as type bytes,
 * while built-in adapters keep their own low bytes.
 */
#include <gtest/gtest.h>

#include "dorv/builtin_adapters.h"
#include "dorv/dorv_error.h"
#include "dorv/type_registry.h"

using namespace dorv;

namespace {

struct Base : DorvObject {};
struct Derived : Base {};
struct FurtherDerived : Derived {};

class NamedAdapter final : public TypeAdapter {
public:
    explicit NamedAdapter(int id) : id_(id) {}
    int typeId() const override { return id_; }
    Value read(BinaryReader&) const override { return {}; }
    void write(BinaryWriter&, const Value&) const override {}

private:
    int id_;
};

// Gives an empty string when nothing is thrown, so a registration that wrongly succeeds fails the
// comparison with the expected message.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DorvError& e) {
        return e.message();
    }
    return "";
}

}  // namespace

TEST(TypeRegistry, RegistrationRules) {
    TypeRegistryImpl r;
    EXPECT_EQ(messageOf([&] { r.registerAdapter<Base>(std::make_shared<NamedAdapter>(224)); }),
              "TypeId 224 not allowed.");
    EXPECT_EQ(messageOf([&] { r.registerAdapter<Base>(std::make_shared<NamedAdapter>(-1)); }),
              "TypeId -1 not allowed.");
    r.registerAdapter<Base>(std::make_shared<NamedAdapter>(7));
    EXPECT_EQ(messageOf([&] { r.registerAdapter<Derived>(std::make_shared<NamedAdapter>(7)); }),
              "There is already a TypeAdapter for typeId 7.");
    // The failed registration left nothing behind.
    EXPECT_EQ(r.findAdapterForValue(Value(std::make_shared<Derived>()))->typeByte, 39);
    // Ids 0 and 223 are the ends of the range: 0 + 32 = 32 and 223 + 32 = 255, the last value a
    // byte holds; 224 would need 256.
    r.registerAdapter<Derived>(std::make_shared<NamedAdapter>(0));
    r.registerAdapter<FurtherDerived>(std::make_shared<NamedAdapter>(223));
    EXPECT_EQ(r.findAdapterForTypeId(32)->adapter->typeId(), 0);
    EXPECT_EQ(r.findAdapterForTypeId(255)->adapter->typeId(), 223);
    EXPECT_EQ(r.findAdapterForTypeId(33), nullptr);
}

TEST(TypeRegistry, ExactTypeWinsThenFirstRegisteredBase) {
    struct Leaf : Derived {};
    TypeRegistryImpl r;
    r.registerAdapter<Base>(std::make_shared<NamedAdapter>(1));
    r.registerAdapter<Derived>(std::make_shared<NamedAdapter>(2));
    EXPECT_EQ(r.findAdapterForValue(Value(std::make_shared<Derived>()))->adapter->typeId(), 2);
    // Leaf has no adapter of its own and fits both; Base wins because it was registered first,
    // although Derived is the nearer ancestor.
    EXPECT_EQ(r.findAdapterForValue(Value(std::make_shared<Leaf>()))->adapter->typeId(), 1);
    EXPECT_EQ(r.findAdapterForValue(Value(std::make_shared<Base>()))->adapter->typeId(), 1);
    EXPECT_EQ(r.findAdapterForValue(Value(DateTime{})), nullptr);
}

TEST(TypeRegistry, BuiltinsComeFirstAndDatesTakeByte18) {
    TypeRegistryImpl r;
    registerBuiltinAdapters(r);
    EXPECT_EQ(r.findAdapterForValue(Value(DateTime{}))->typeByte, 18);
    EXPECT_EQ(r.findAdapterForValue(Value(DateTimeWithoutTZ{}))->typeByte, 16);
    EXPECT_EQ(r.findAdapterForValue(Value(BigInt{"1"}))->typeByte, 17);
    // Record ids may still use 16 to 18: they live at bytes 48 to 50.
    r.registerAdapter<Base>(std::make_shared<NamedAdapter>(16));
    EXPECT_EQ(r.findAdapterForTypeId(16)->adapter->typeId(), 16);
    EXPECT_EQ(r.findAdapterForTypeId(48)->type, std::type_index(typeid(Base)));
}
