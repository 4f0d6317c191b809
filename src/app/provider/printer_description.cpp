/*
 * Reads a stored printer map into a typed description. Each field goes through one lookup that
 * treats a missing entry and a null one alike, so defaults are applied in a single place, when the
 * description is put together.
 */
#include "printer_description.h"

#include "map_entry.h"

#include "model/record_error.h"

namespace app {

namespace {

// The entry under a key; none when it is missing or null.
template <class T>
std::optional<T> entry(const dorv::Map& map, const char* key) {
    const dorv::Value* value = mapEntry(map, key);
    if (!value || value->isNull()) return std::nullopt;
    // A value of another kind throws rather than reading as missing, so a default never hides a
    // damaged entry.
    if (const T* typed = value->getIf<T>()) return *typed;
    throw model::RecordError(std::string("printer map: \"") + key + "\" holds a value of the wrong kind");
}

std::optional<QString> text(const dorv::Map& map, const char* key) {
    const auto value = entry<std::string>(map, key);
    return value ? std::optional(QString::fromStdString(*value)) : std::nullopt;
}

}  // namespace

PrinterDescription PrinterDescription::fromMap(const dorv::Map& map) {
    const auto url = text(map, "url");
    if (!url) throw model::RecordError("printer map: \"url\" is not set");
    // Without a name the url stands in for it, and a printer counts as available unless its map
    // says otherwise.
    return {
        .url = *url,
        .name = text(map, "name").value_or(*url),
        .model = text(map, "model"),
        .location = text(map, "location"),
        .comment = text(map, "comment"),
        .isDefault = entry<bool>(map, "default").value_or(false),
        .isAvailable = entry<bool>(map, "available").value_or(true),
    };
}

}  // namespace app
