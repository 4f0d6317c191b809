#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "model/print_settings.h"
#include "model/ware.h"
#include "printing/invoice/invoice_shop.h"
#include "printing/ware_list/sale_labels.h"
#include "printing/ware_list/ware_list_pdf.h"
#include "screens/ware_screen/services/prepared_wares.h"
#include "screens/ware_screen/services/ware_query.h"
#include "services/record_box.h"

namespace print {

// The rules of the print settings page that need no widgets: the stored
// record, the typed numbers, which wares go into the document, the
// generator of each print type and the copy into a chosen folder.
class PrintTools {
public:
    // The print types the page offers, in its order.
    static const QStringList kPrintTypes;
    // The record's key in its box.
    static inline const QString kSettingsKey = QStringLiteral("settings");

    // The stored record, or a new one with the defaults when none is stored.
    static model::PrintSettings load(const services::RecordBox<model::PrintSettings>& box);
    // Stores the whole record; throws, with the stored one unchanged, when it cannot.
    static void save(services::RecordBox<model::PrintSettings>& box, const model::PrintSettings& settings);

    // The typed text scale: the number, or 1 when it is none.
    static double textScaleOf(const QString& text);
    // A typed tile length in millimetres: the number, or 0 (the layout's own).
    static double lengthOf(const QString& text);
    // A typed column width: an empty field removes the column's entry, a
    // text that is no number stores 0 (which the table takes as no width).
    static void setColumnWidth(model::IndexedReals& widths, int column, const QString& text);

    // The tutorial page: the setting "print/tutorialPage", or `fallback`
    // when it names none.
    static QString tutorialPage(const QString& fallback);

    // A stored number as the page's fields show it: always with a decimal
    // part ("1.0", "0.0", "1.25").
    static QString decimalText(double value);

    // The wares of the document, copied for the worker: the chosen ones in
    // their order, regrouped (groups in the order of their first ware) when
    // groups are separated.
    static std::vector<model::Ware> documentWares(const ware::WareList& chosen, bool separateGroups);
    // Makes the document of the settings' print type and saves it.
    static printing::ListPdf generate(const model::PrintSettings& settings, std::vector<model::Ware> wares,
                                      const printing::InvoiceShop& shop, const printing::SaleLabels& labels);

    // Copies the file into the folder under its own name, replacing a file
    // of that name; the path of the copy. Copying a file onto itself leaves
    // it as it is. Throws services::FileNotSaved when the copy cannot be
    // written, std::runtime_error when the file cannot be read.
    static QString copyInto(const QString& file, const QString& folder);
};

}  // namespace print
