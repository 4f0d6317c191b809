#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "dorv/value.h"

namespace widgets {

// The rules of the saved description snippets ({"id": tag, "value": text,
// "isPrivate": 1 or 0}) that the description bars show and save.
class DescriptionTools {
public:
    // The snippets a bar of this tag shows, in list order: a private bar its
    // own tag's only; a public bar also every snippet that is not private.
    static std::vector<dorv::Map> shownSnippets(const std::vector<dorv::Map>& snippets, const QString& tag,
                                                bool isPrivate);

    // The snippet a bar saves for the text, or none: an empty text, or a
    // text that any snippet of any tag already holds, saves nothing.
    static std::optional<dorv::Map> snippetToSave(const std::vector<dorv::Map>& snippets, const QString& text,
                                                  const QString& tag, bool isPrivate);

    static QString valueOf(const dorv::Map& snippet);
};

}  // namespace widgets
