/*
 * Gives the fuzz targets and the seed writer one registry, built on first use, and an encoder
 * whose fresh writer looks adapters up in it.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <memory>

#include "dorv/builtin_adapters.h"
#include "test_record.h"

namespace fuzz {

namespace {

struct FuzzRegistry : dorv::TypeRegistryImpl {
    FuzzRegistry() {
        dorv::registerBuiltinAdapters(*this);
        registerAdapter<TestRecord>(std::make_shared<TestRecordAdapter>());
    }
};

}  // namespace

const dorv::TypeRegistryImpl& registry() {
    static const FuzzRegistry instance;
    return instance;
}

std::optional<dorv::Bytes> encoded(const std::function<void(dorv::BinaryWriterImpl&)>& write) {
    dorv::BinaryWriterImpl writer(registry());
    try {
        // Only a DorvError counts as a refusal; any other exception passes through to the caller.
        write(writer);
    } catch (const dorv::DorvError&) {
        return std::nullopt;
    }
    const auto bytes = writer.toBytes();
    return dorv::Bytes(bytes.begin(), bytes.end());
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    __builtin_trap();
}

}  // namespace fuzz
