#pragma once

#include <QString>

namespace assets {

// Makes the bundled files readable under ":/assets". A static library's
// resources are only linked in when something asks for them, so every
// reader calls this first; later calls do nothing.
void ensureLoaded();

// The resource path of a bundled file, given as the application names it,
// for example "assets/icons/tarvo-white.png".
QString path(const QString& assetName);

}  // namespace assets
