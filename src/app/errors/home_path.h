#pragma once

#include <QString>

namespace app {

// `text` with every path under the user's home folder `homePath` (and the
// folder itself) written as "~", so that a text handed on does not name the
// user: "/home/sara/Documents/x" becomes "~/Documents/x", while
// "/home/sarah" stays. A home of "/" or "" changes nothing.
QString withHomeAsTilde(const QString& text, const QString& homePath);

}  // namespace app
