#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "model/ware.h"

namespace widgets {

using WareList = std::vector<std::shared_ptr<const model::Ware>>;

// Every ware of "ware_db" in the box's key order: what the custom order page
// is opened with and what the name suggestions search. Throws when the box
// is not open.
WareList allWares();

// A name as suggestions compare it: lower case, without the blank U+0020.
// Other spaces stay, the Persian half-space U+200C among them.
QString suggestionKey(QStringView name);

// The wares whose name contains the typed text, both compared by
// suggestionKey, in the order given. None for the empty text; a text of
// blanks alone matches every ware.
WareList wareSuggestions(const WareList& wares, QStringView text);

}  // namespace widgets
