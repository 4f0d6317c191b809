#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dorv/dorv_object.h"
#include "record_adapter.h"
#include "stored_maps.h"

namespace model {

// The choices for printed ware lists and catalogues. One record, kept in
// "print_settings" under the text "settings". Colours are ARGB integers.
struct PrintSettings : dorv::DorvObject {
    static constexpr const char* kTypeName = "PrintSettings";

    // Which ware columns are printed, by their keys in this order.
    static FlagMap defaultShowMap();

    std::optional<FlagMap> showMap = defaultShowMap();   // always all seven columns
    std::optional<bool> showHeader = true;
    std::optional<bool> showFooter = true;
    std::optional<bool> separateGroups = true;
    std::optional<std::string> printType = "custom";     // "custom", "ticket", "catalog", "catalog2", "simple"
    std::optional<std::string> pageOrientation = "عمودی";  // portrait; any other text is landscape
    std::optional<std::string> pdfFont = "mitra";
    std::optional<double> textScale = 1.0;
    std::optional<bool> headerTextBright = false;
    std::optional<int64_t> tableBorderColor = 0xFF000000;
    std::optional<int64_t> tableBackgroundColor;
    std::optional<std::string> backgroundImagePath;
    std::optional<bool> useBrightText = false;
    std::optional<std::string> headerImagePath;
    std::optional<IndexedReals> columnWidths = IndexedReals{};
    std::optional<std::string> sortItem;                  // a sort choice of the ware list
    std::optional<std::string> watermarkImagePath;
    std::optional<int64_t> alternateRowColor = 0xFFD0DEFF;
    std::optional<bool> showCurrentDate = false;
    std::optional<bool> showHeaderBorder = true;
    std::optional<std::string> fileName;
    std::optional<std::string> coverPagePath;
    std::optional<bool> separatePagesForGroups = false;
    std::optional<std::string> pageSize;                  // "A3", "A4", "A5"
    std::optional<double> containerWidth;
    std::optional<double> containerHeight;
    std::optional<bool> isCircle = false;
    std::optional<int64_t> itemBackgroundColor;
    std::optional<bool> spareFlag28 = true;               // stored and carried

    bool isLandscape() const;
    // "A3" or "A5" when chosen, else "A4".
    std::string pageSizeName() const;

    void writeStored(dorv::BinaryWriter& writer) const;
    // A stored none replaces the default, except in the column map, whose
    // missing columns get their defaults: the generators need all seven.
    static PrintSettings readStored(dorv::BinaryReader& reader);
};

class PrintSettingsAdapter final : public RecordAdapter<PrintSettings> {
public:
    PrintSettingsAdapter() : RecordAdapter(101) {}
};

}  // namespace model
