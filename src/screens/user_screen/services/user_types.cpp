/*
 * Converts user types between the UserType struct and the maps kept in the shop record, and
 * supplies the default and the newly added type. Reading is lenient: a value of an unexpected
 * shape is skipped or left empty instead of failing. Routes list what a type denies, so an empty
 * list denies nothing.
 */
#include "user_types.h"

#include <algorithm>

namespace user {

namespace {

// The pointer leads into the map, so it is valid only while the map lives unchanged. Keys that
// aren't text are passed over.
const dorv::Value* entry(const dorv::Map& map, std::string_view key) {
    for (const auto& [k, v] : map)
        if (const auto* text = k.getIf<std::string>(); text && *text == key) return &v;
    return nullptr;
}

// Accepts both list shapes. A mixed list keeps just its texts in order: "/a", 5, "/b" gives "/a"
// and "/b".
std::vector<std::string> texts(const dorv::Value* value) {
    std::vector<std::string> out;
    if (!value) return out;
    if (const auto* list = value->getIf<dorv::StringList>()) return *list;
    if (const auto* list = value->getIf<dorv::List>())
        for (const auto& item : *list)
            if (const auto* text = item.getIf<std::string>()) out.push_back(*text);
    return out;
}

}  // namespace

UserType UserType::defaults() {
    return {"فروشنده",
            {"/SettingScreen", "/ChequeListScreen", "/ShopInfoScreen", "/user-types-screen", "/addWareScreen",
             "/analyticsScreen"}};
}

UserType UserType::added(std::string name) { return {std::move(name), {"/CustomerListScreen"}}; }

bool UserType::denies(const std::string& id) const { return std::find(routes.begin(), routes.end(), id) != routes.end(); }

UserType UserType::fromStored(const dorv::Map& map) {
    UserType type;
    if (const auto* name = entry(map, "name"))
        if (const auto* text = name->getIf<std::string>()) type.name = *text;
    type.routes = texts(entry(map, "routes"));
    return type;
}

// Only these two keys are written, so any other key an entry held is gone after it is read and
// stored again.
dorv::Map UserType::toStored() const {
    return {{dorv::Value("name"), dorv::Value(name)}, {dorv::Value("routes"), dorv::Value(dorv::StringList(routes))}};
}

// Each entry yields one type, in order; a malformed one stays in the list without a name rather
// than shifting the others.
std::vector<UserType> userTypesOf(const std::optional<std::vector<dorv::Map>>& stored) {
    std::vector<UserType> out;
    if (stored)
        for (const auto& map : *stored) out.push_back(UserType::fromStored(map));
    return out;
}

std::vector<dorv::Map> storedUserTypes(const std::vector<UserType>& types) {
    std::vector<dorv::Map> out;
    out.reserve(types.size());
    for (const auto& type : types) out.push_back(type.toStored());
    return out;
}

}  // namespace user
