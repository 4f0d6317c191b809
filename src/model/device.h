#pragma once

#include <string>

#include "json_fields.h"

namespace model {

// The computer the application runs on, written once into the error log
// export beside the entries. Kept in no box.
struct Device {
    std::string platform;   // the operating system: "Windows", "Linux", "macOS"
    std::string name;       // the computer's name
    std::string brand;      // the operating system's product name
    std::string id;         // the machine's identifier; empty when it has none

    static Device thisMachine();

    Json toMap() const;
};

}  // namespace model
