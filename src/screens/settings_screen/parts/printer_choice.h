#pragma once

#include <QList>
#include <QPrinterInfo>
#include <optional>

#include "dorv/value.h"

class QWidget;

namespace settings {

// A system printer as the shop record keeps it: addressed by its queue name.
dorv::Map printerMap(const QPrinterInfo& printer);
// The name a printer map shows; none for a map that names no printer.
std::optional<QString> printerName(const std::optional<dorv::Map>& printer);

// The platform's printer picker: the system's printers by name under the
// title; none when the user cancels, or when the system has no printer
// (then a message bar says so).
std::optional<dorv::Map> pickSystemPrinter(const QString& title, QWidget* parent);

}  // namespace settings
