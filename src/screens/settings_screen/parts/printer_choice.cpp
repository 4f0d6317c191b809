/*
 * Converts the system's printers into the map the shop record stores, and reads a name back out of
 * such a map. The picker lists the shown names, then turns the chosen printer into a map with the
 * same function other callers can use.
 */
#include "printer_choice.h"

#include <QInputDialog>
#include <QStringList>

#include "app/l10n/app_localizations.h"
#include "app/provider/printer_description.h"
#include "common/widgets/message_bar.h"

namespace settings {

namespace {

dorv::Value textOrNull(const QString& text) {
    return text.isEmpty() ? dorv::Value() : dorv::Value(text.toStdString());
}

// The description if the system gives one, otherwise the queue name.
QString shownName(const QPrinterInfo& printer) {
    return printer.description().isEmpty() ? printer.printerName() : printer.description();
}

}  // namespace

// The queue name goes under "url" and the friendlier name under "name", so the two may differ. A
// missing model or location is stored as null, not as an empty string. Only the Error state makes
// a printer unavailable; an idle or a busy one counts as available.
dorv::Map printerMap(const QPrinterInfo& printer) {
    return {{dorv::Value("url"), dorv::Value(printer.printerName().toStdString())},
            {dorv::Value("name"), dorv::Value(shownName(printer).toStdString())},
            {dorv::Value("model"), textOrNull(printer.makeAndModel())},
            {dorv::Value("location"), textOrNull(printer.location())},
            {dorv::Value("comment"), dorv::Value()},
            {dorv::Value("default"), dorv::Value(printer.isDefault())},
            {dorv::Value("available"), dorv::Value(printer.state() != QPrinter::Error)}};
}

std::optional<QString> printerName(const std::optional<dorv::Map>& printer) {
    if (!printer) return std::nullopt;
    try {
        return app::PrinterDescription::fromMap(*printer).name;
    } catch (const std::exception&) {
        // A map that cannot be read as a printer gives the same answer as no map.
        return std::nullopt;
    }
}

std::optional<dorv::Map> pickSystemPrinter(const QString& title, QWidget* parent) {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty()) {
        widgets::showSnackBar(parent, app::AppLocalizations::current().noPrinters(), app::SnackType::warning);
        return std::nullopt;
    }
    QStringList names;
    for (const QPrinterInfo& printer : printers) names << shownName(printer);
    bool chosen = false;
    // The list is not editable, so the text returned is one of `names` and the lookup below finds
    // it.
    const QString name = QInputDialog::getItem(parent, title, title, names, 0, false, &chosen);
    if (!chosen) return std::nullopt;
    return printerMap(printers.at(names.indexOf(name)));
}

}  // namespace settings
