#pragma once

#include <QString>
#include <optional>

#include "dorv/value.h"

namespace app {

// One system printer as the shop record keeps it: the map of the printer
// fields, turned into the description that the printing pages work with.
struct PrinterDescription {
    QString url;  // how the print service addresses the printer
    QString name;
    std::optional<QString> model;
    std::optional<QString> location;
    std::optional<QString> comment;
    bool isDefault = false;
    bool isAvailable = true;

    // A map without a "url", or with a value of the wrong kind, is a
    // RecordError: the settings page always stores one.
    static PrinterDescription fromMap(const dorv::Map& map);

    friend bool operator==(const PrinterDescription&, const PrinterDescription&) = default;
};

}  // namespace app
