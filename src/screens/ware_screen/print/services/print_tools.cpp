/*
 * Turns typed texts into the numbers of the print settings record and back, and carries the record
 * to its box and to a PDF generator. Parsing goes through numberOf, which reports bad input as no
 * value, so each caller picks its own fallback. For a document, documentWares first makes
 * independent copies of the wares, and generate then moves them into the generator chosen by the
 * print type.
 */
#include "print_tools.h"

#include <QDir>
#include <cmath>
#include <QFileInfo>
#include <QSettings>

#include "common/number_format.h"
#include "printing/output/pdf_api.h"
#include "printing/ware_list/catalog2_pdf_api.h"
#include "printing/ware_list/catalog3_pdf_api.h"
#include "printing/ware_list/catalog_pdf_api.h"
#include "printing/ware_list/custom_pdf_api.h"
#include "printing/ware_list/simple_pdf_api.h"
#include "printing/ware_list/ticket_pdf_api.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "services/files/whole_file.h"

namespace print {

namespace {

// A typed number, or none for an empty text or one that holds no number.
std::optional<double> numberOf(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    try {
        return common::stringToDouble(text);
    } catch (const common::NumberFormatError&) {
        return std::nullopt;
    }
}

}  // namespace

const QStringList PrintTools::kPrintTypes{"custom", "simple", "ticket", "catalog", "catalog2"};

model::PrintSettings PrintTools::load(const services::RecordBox<model::PrintSettings>& box) {
    const auto stored = box.get(dorv::Key(kSettingsKey.toStdString()));
    return stored ? *stored : model::PrintSettings{};
}

void PrintTools::save(services::RecordBox<model::PrintSettings>& box, const model::PrintSettings& settings) {
    // The box receives a copy of its own, so later edits to `settings` do not reach the stored
    // record.
    box.put(dorv::Key(kSettingsKey.toStdString()), std::make_shared<const model::PrintSettings>(settings));
}

double PrintTools::textScaleOf(const QString& text) { return numberOf(text).value_or(1.0); }

double PrintTools::lengthOf(const QString& text) { return numberOf(text).value_or(0.0); }

void PrintTools::setColumnWidth(model::IndexedReals& widths, int column, const QString& text) {
    // Removing the entry and storing 0 are different results: "  " erases the column, "abc" stores
    // 0 and "12.5" stores 12.5.
    if (text.trimmed().isEmpty()) {
        widths.erase(column);
        return;
    }
    widths[column] = numberOf(text).value_or(0.0);
}

QString PrintTools::tutorialPage(const QString& fallback) {
    // Trimmed first, so a setting of blanks alone also gives the fallback.
    const QString configured = QSettings().value(QStringLiteral("print/tutorialPage")).toString().trimmed();
    return configured.isEmpty() ? fallback : configured;
}

QString PrintTools::decimalText(double value) {
    // Whole numbers get one decimal: 2 gives "2.0", while 1.25 falls through and gives "1.25". The
    // finite check is needed because infinity equals its own truncation.
    if (std::isfinite(value) && value == std::trunc(value)) return QString::number(value, 'f', 1);
    return QString::number(value);
}

std::vector<model::Ware> PrintTools::documentWares(const ware::WareList& chosen, bool separateGroups) {
    const ware::WareList ordered = separateGroups ? ware::WareTools::sortGroups(chosen) : chosen;
    std::vector<model::Ware> copies;
    copies.reserve(ordered.size());
    // Copies the wares themselves, not the shared pointers, so the result is independent of the
    // list. Each pointer must be non-null.
    for (const ware::WarePtr& ware : ordered) copies.push_back(*ware);
    return copies;
}

printing::ListPdf PrintTools::generate(const model::PrintSettings& settings, std::vector<model::Ware> wares,
                                       const printing::InvoiceShop& shop, const printing::SaleLabels& labels) {
    // An unset or unknown type ends in the simple list at the bottom, so "simple" needs no branch.
    // Only one branch runs, which is why each may move `wares` away.
    const std::string type = settings.printType.value_or("");
    if (type == "custom") return printing::CustomPdfApi(std::move(wares), settings, shop, labels).generateCustomWareList();
    if (type == "ticket") return printing::TicketPdfApi(std::move(wares), settings, shop).generateTicketWareList();
    if (type == "catalog") return printing::CatalogPdfApi(std::move(wares), settings, shop).generateCatalog();
    if (type == "catalog2") return printing::Catalog2PdfApi(std::move(wares), settings, shop, labels).generateCatalog2();
    if (type == "catalog3") return printing::Catalog3PdfApi(std::move(wares), settings, shop).generateCatalog3();
    return printing::SimplePdfApi(std::move(wares), settings, shop).generateSimpleWareList();
}

QString PrintTools::copyInto(const QString& file, const QString& folder) {
    const QString target = QDir(folder).filePath(QFileInfo(file).fileName());
    // Canonical paths see through links and relative parts, so the same file is recognised under
    // two spellings. They are empty for missing files, and two empty paths would compare equal;
    // hence the check that the target exists.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(file).canonicalFilePath() && QFileInfo::exists(target))
        return target;
    services::copyWholeFile(file, target);
    return target;
}

}  // namespace print
