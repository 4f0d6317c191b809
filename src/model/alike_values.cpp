#include "alike_values.h"

#include "user.h"

namespace model {

namespace {

// The Reading of the calling thread, innermost first.
thread_local AlikeValues::Reading* tCurrentReading = nullptr;

// The value of T met under `key` in the cache's table, or the one `make`
// makes, which the table then keeps for the next.
template <class T>
Shared<T> sharedOf(dorv::SharedValueCache& cache, std::string_view key, const std::function<T()>& make) {
    const void* node = cache.share(SharedHolder<T>::kKind, key, [&] { return SharedHolder<T>::make(make()); });
    return Shared<T>(SharedHolder<T>::adopt(node));
}

// A JSON value's key, in a buffer of the calling thread's own.
std::string_view jsonKeyOf(JsonView json) {
    thread_local std::string key;
    key.clear();
    json.appendKey(key);
    return key;
}

}  // namespace

AlikeValues::Reading::Reading(AlikeValues& table) : cache_(table.table_), outer_(tCurrentReading) {
    tCurrentReading = this;
}

AlikeValues::Reading::~Reading() { tCurrentReading = outer_; }

Shared<std::string> AlikeValues::text(std::string_view text) {
    if (!tCurrentReading) return Shared<std::string>(std::string(text));
    return sharedOf<std::string>(tCurrentReading->cache_, text, [&] { return std::string(text); });
}

Shared<std::vector<std::string>> AlikeValues::textList(JsonView json,
                                                       const std::function<std::vector<std::string>()>& make) {
    if (!tCurrentReading) return Shared<std::vector<std::string>>(make());
    return sharedOf(tCurrentReading->cache_, jsonKeyOf(json), make);
}

Shared<User> AlikeValues::person(JsonView json, const std::function<User()>& make) {
    if (!tCurrentReading) return Shared<User>(make());
    return sharedOf(tCurrentReading->cache_, jsonKeyOf(json), make);
}

}  // namespace model
