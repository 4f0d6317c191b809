/*
 * Filters the saved snippets for a bar and builds the new map when a typed text deserves saving.
 * Fields are read through two local helpers, which turn a missing or wrongly typed entry into an
 * empty string or false.
 */
#include "description_tools.h"

#include <algorithm>

#include "app/provider/map_entry.h"

namespace widgets {

namespace {

QString textOf(const dorv::Map& map, const char* key) {
    const dorv::Value* v = app::mapEntry(map, key);
    const auto* text = v ? v->getIf<std::string>() : nullptr;
    return text ? QString::fromStdString(*text) : QString();
}

// Only the integer 1 counts as private; a missing key, another type or another number reads as
// public.
bool isPrivateSnippet(const dorv::Map& map) {
    const dorv::Value* v = app::mapEntry(map, "isPrivate");
    const auto* flag = v ? v->getIf<int64_t>() : nullptr;
    return flag && *flag == 1;
}

}  // namespace

QString DescriptionTools::valueOf(const dorv::Map& snippet) { return textOf(snippet, "value"); }

std::vector<dorv::Map> DescriptionTools::shownSnippets(const std::vector<dorv::Map>& snippets, const QString& tag,
                                                       bool isPrivate) {
    std::vector<dorv::Map> shown;
    // The tag is compared before privacy is looked at, so a public bar with tag "a" still shows a
    // private snippet of "a", but not one of "b".
    for (const auto& s : snippets)
        if (textOf(s, "id") == tag || (!isPrivate && !isPrivateSnippet(s))) shown.push_back(s);
    return shown;
}

std::optional<dorv::Map> DescriptionTools::snippetToSave(const std::vector<dorv::Map>& snippets, const QString& text,
                                                         const QString& tag, bool isPrivate) {
    if (text.isEmpty()) return std::nullopt;
    if (std::any_of(snippets.begin(), snippets.end(), [&](const dorv::Map& s) { return valueOf(s) == text; }))
        return std::nullopt;
    return dorv::Map{{dorv::Value("id"), dorv::Value(tag.toStdString())},
                     {dorv::Value("value"), dorv::Value(text.toStdString())},
                     {dorv::Value("isPrivate"), dorv::Value(int64_t{isPrivate ? 1 : 0})}};
}

}  // namespace widgets
