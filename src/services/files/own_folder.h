#pragma once

#include <QString>

namespace services {

// Makes the folder and its missing parents, each one it makes for the owner
// alone; a folder that is already there is left as it is. True when the
// folder is there.
bool makeOwnFolder(const QString& path);

}  // namespace services
