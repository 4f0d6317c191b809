#pragma once

#include <QByteArray>
#include <string>

#include "json_fields.h"

namespace model {

// The computer the application runs on, written once into the error log
// export beside the entries. Kept in no box. The export is sent to whoever
// the shop chooses, so it names the computer by neither its host name nor
// its raw machine id (/etc/machine-id and the like, which other programs
// and licences key on).
struct Device {
    std::string platform;   // the operating system: "Windows", "Linux", "macOS"
    std::string name;       // the computer's name: left empty
    std::string brand;      // the operating system's product name
    std::string id;         // a keyed hash of the machine's identifier; empty when it has none

    static Device thisMachine();
    // 32 hex digits of an HMAC-SHA256 of `machineId` under the application's key.
    static std::string keyedId(const QByteArray& machineId);

    Json toMap() const;
};

}  // namespace model
