/*
 * Defines how print settings are stored and read back, and answers the layout questions that
 * depend on free text. Writing passes the record through the field table unchanged; reading goes
 * through the same table and then fills up the column map, so settings stored with fewer columns
 * still come back complete. The page questions give an answer for unknown or unset texts too.
 */
#include "print_settings.h"

#include "field_table.h"

namespace model {

namespace {

const FieldTable<PrintSettings>& printSettingsFields() {
    // Built once, on the first call, and shared afterwards; the language makes simultaneous first
    // calls wait for that one construction.
    static const FieldTable<PrintSettings> table("PrintSettings", {
        field(0, "showMap", &PrintSettings::showMap, kRequired),
        field(1, "showHeader", &PrintSettings::showHeader, kRequired),
        field(2, "showFooter", &PrintSettings::showFooter, kRequired),
        field(3, "separateGroups", &PrintSettings::separateGroups, kRequired),
        field(4, "printType", &PrintSettings::printType, kRequired),
        field(5, "pageOrientation", &PrintSettings::pageOrientation, kRequired),
        field(6, "pdfFont", &PrintSettings::pdfFont, kRequired),
        field(7, "textScale", &PrintSettings::textScale, kRequired),
        field(8, "headerTextBright", &PrintSettings::headerTextBright, kRequired),
        field(9, "tableBorderColor", &PrintSettings::tableBorderColor, kRequired),
        field(10, "tableBackgroundColor", &PrintSettings::tableBackgroundColor),
        field(11, "backgroundImagePath", &PrintSettings::backgroundImagePath),
        field(12, "useBrightText", &PrintSettings::useBrightText, kRequired),
        field(13, "headerImagePath", &PrintSettings::headerImagePath),
        field(14, "columnWidths", &PrintSettings::columnWidths, kRequired),
        field(15, "sortItem", &PrintSettings::sortItem),
        field(16, "watermarkImagePath", &PrintSettings::watermarkImagePath),
        field(17, "alternateRowColor", &PrintSettings::alternateRowColor),
        field(18, "showCurrentDate", &PrintSettings::showCurrentDate),
        field(19, "showHeaderBorder", &PrintSettings::showHeaderBorder),
        field(20, "fileName", &PrintSettings::fileName),
        field(21, "coverPagePath", &PrintSettings::coverPagePath),
        field(22, "separatePagesForGroups", &PrintSettings::separatePagesForGroups),
        field(23, "pageSize", &PrintSettings::pageSize),
        field(24, "containerWidth", &PrintSettings::containerWidth),
        field(25, "containerHeight", &PrintSettings::containerHeight),
        field(26, "isCircle", &PrintSettings::isCircle),
        field(27, "itemBackgroundColor", &PrintSettings::itemBackgroundColor),
        field(28, "spareFlag28", &PrintSettings::spareFlag28),
    });
    return table;
}

// Keeps the stored columns and their order; a column the stored map lacks
// gets its default, after them.
FlagMap withEveryColumn(FlagMap columns) {
    // Walks the defaults, not the stored map, so stored choices are left alone and a column
    // unknown to the defaults survives. For example, a stored map of sale=false, des=true keeps
    // those two in front and gains cost, sale2, sale3, count and serial, all false.
    for (const auto& [column, shown] : PrintSettings::defaultShowMap())
        if (!findKey(columns, column)) columns.emplace_back(column, shown);
    return columns;
}

}  // namespace

// The order matters as well as the flags: withEveryColumn appends missing columns in this
// sequence.
FlagMap PrintSettings::defaultShowMap() {
    return {{"des", false},   {"cost", false},  {"sale", true},    {"sale2", false},
            {"sale3", false}, {"count", false}, {"serial", false}};
}

// An unset orientation also compares unequal to the text, so it counts as landscape.
bool PrintSettings::isLandscape() const { return pageOrientation != "عمودی"; }

std::string PrintSettings::pageSizeName() const {
    // Comparing an unset optional with a text gives false, so the dereference is reached only when
    // a size is set. "A5" comes back as it is, while none or "B5" gives "A4".
    return pageSize == "A3" || pageSize == "A5" ? *pageSize : "A4";
}

void PrintSettings::writeStored(dorv::BinaryWriter& writer) const { printSettingsFields().write(writer, *this); }

PrintSettings PrintSettings::readStored(dorv::BinaryReader& reader) {
    PrintSettings s = printSettingsFields().read(reader);
    // Needs showMap to be set, as the dereference makes no check; the table marks that field as
    // required.
    s.showMap = withEveryColumn(*s.showMap);
    return s;
}

}  // namespace model
