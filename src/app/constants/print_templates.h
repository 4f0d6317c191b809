#pragma once

#include <QStringList>

namespace app {

// The invoice frame keys, in the order the settings and print pages offer
// them: roll paper 80, 72 and 57 mm, then A4 and A5. The stored print frame
// is one of them.
const QStringList& printTemplateList();

}  // namespace app
