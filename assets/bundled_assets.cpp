#include "bundled_assets.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE may not be used inside a namespace.
static void initialiseResources() { Q_INIT_RESOURCE(assets); }

namespace assets {

void ensureLoaded() {
    static const bool loaded = (initialiseResources(), true);
    (void)loaded;
}

QString path(const QString& assetName) {
    ensureLoaded();
    return QLatin1Char(':') + (assetName.startsWith(QLatin1Char('/')) ? assetName : QLatin1Char('/') + assetName);
}

}  // namespace assets
