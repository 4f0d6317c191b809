#include "print_settings.h"

namespace model {

namespace {

// Keeps the stored columns and their order; a column the stored map lacks
// gets its default, after them.
FlagMap withEveryColumn(FlagMap columns) {
    for (const auto& [column, shown] : PrintSettings::defaultShowMap())
        if (!findKey(columns, column)) columns.emplace_back(column, shown);
    return columns;
}

}  // namespace

FlagMap PrintSettings::defaultShowMap() {
    return {{"des", false},   {"cost", false},  {"sale", true},    {"sale2", false},
            {"sale3", false}, {"count", false}, {"serial", false}};
}

bool PrintSettings::isLandscape() const { return pageOrientation != "عمودی"; }

std::string PrintSettings::pageSizeName() const {
    return pageSize == "A3" || pageSize == "A5" ? *pageSize : "A4";
}

void PrintSettings::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "PrintSettings", 29);
    w.field(0, "showMap", storedFlagMap(w.required(showMap, "showMap")));
    w.flag(1, "showHeader", w.required(showHeader, "showHeader"));
    w.flag(2, "showFooter", w.required(showFooter, "showFooter"));
    w.flag(3, "separateGroups", w.required(separateGroups, "separateGroups"));
    w.text(4, "printType", w.required(printType, "printType"));
    w.text(5, "pageOrientation", w.required(pageOrientation, "pageOrientation"));
    w.text(6, "pdfFont", w.required(pdfFont, "pdfFont"));
    w.real(7, "textScale", w.required(textScale, "textScale"));
    w.flag(8, "headerTextBright", w.required(headerTextBright, "headerTextBright"));
    w.whole(9, "tableBorderColor", w.required(tableBorderColor, "tableBorderColor"));
    w.whole(10, "tableBackgroundColor", tableBackgroundColor);
    w.text(11, "backgroundImagePath", backgroundImagePath);
    w.flag(12, "useBrightText", w.required(useBrightText, "useBrightText"));
    w.text(13, "headerImagePath", headerImagePath);
    w.field(14, "columnWidths", storedIndexedReals(w.required(columnWidths, "columnWidths")));
    w.text(15, "sortItem", sortItem);
    w.text(16, "watermarkImagePath", watermarkImagePath);
    w.whole(17, "alternateRowColor", alternateRowColor);
    w.flag(18, "showCurrentDate", showCurrentDate);
    w.flag(19, "showHeaderBorder", showHeaderBorder);
    w.text(20, "fileName", fileName);
    w.text(21, "coverPagePath", coverPagePath);
    w.flag(22, "separatePagesForGroups", separatePagesForGroups);
    w.text(23, "pageSize", pageSize);
    w.real(24, "containerWidth", containerWidth);
    w.real(25, "containerHeight", containerHeight);
    w.flag(26, "isCircle", isCircle);
    w.whole(27, "itemBackgroundColor", itemBackgroundColor);
    w.flag(28, "spareFlag28", spareFlag28);
}

PrintSettings PrintSettings::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "PrintSettings");
    PrintSettings s;
    s.showMap = withEveryColumn(f.required(readFlagMap(f, 0, "showMap"), "showMap"));
    s.showHeader = f.required(f.optFlag(1, "showHeader"), "showHeader");
    s.showFooter = f.required(f.optFlag(2, "showFooter"), "showFooter");
    s.separateGroups = f.required(f.optFlag(3, "separateGroups"), "separateGroups");
    s.printType = f.required(f.optText(4, "printType"), "printType");
    s.pageOrientation = f.required(f.optText(5, "pageOrientation"), "pageOrientation");
    s.pdfFont = f.required(f.optText(6, "pdfFont"), "pdfFont");
    s.textScale = f.required(f.optReal(7, "textScale"), "textScale");
    s.headerTextBright = f.required(f.optFlag(8, "headerTextBright"), "headerTextBright");
    s.tableBorderColor = f.required(f.optWhole(9, "tableBorderColor"), "tableBorderColor");
    s.tableBackgroundColor = f.optWhole(10, "tableBackgroundColor");
    s.backgroundImagePath = f.optText(11, "backgroundImagePath");
    s.useBrightText = f.required(f.optFlag(12, "useBrightText"), "useBrightText");
    s.headerImagePath = f.optText(13, "headerImagePath");
    s.columnWidths = f.required(readIndexedReals(f, 14, "columnWidths"), "columnWidths");
    s.sortItem = f.optText(15, "sortItem");
    s.watermarkImagePath = f.optText(16, "watermarkImagePath");
    s.alternateRowColor = f.optWhole(17, "alternateRowColor");
    s.showCurrentDate = f.optFlag(18, "showCurrentDate");
    s.showHeaderBorder = f.optFlag(19, "showHeaderBorder");
    s.fileName = f.optText(20, "fileName");
    s.coverPagePath = f.optText(21, "coverPagePath");
    s.separatePagesForGroups = f.optFlag(22, "separatePagesForGroups");
    s.pageSize = f.optText(23, "pageSize");
    s.containerWidth = f.optReal(24, "containerWidth");
    s.containerHeight = f.optReal(25, "containerHeight");
    s.isCircle = f.optFlag(26, "isCircle");
    s.itemBackgroundColor = f.optWhole(27, "itemBackgroundColor");
    s.spareFlag28 = f.optFlag(28, "spareFlag28");
    return s;
}

}  // namespace model
