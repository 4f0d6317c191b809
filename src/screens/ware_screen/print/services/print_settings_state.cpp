/*
 * Keeps one print settings record and the texts typed for it in step. Construction, loading and
 * resetting write the record into the text fields; the hook given to state_ reads the four free
 * texts back into the record before a store. Column widths and show flags bypass that hook and go
 * into the record through edit(). Group and tags stay outside the record and serve the filtering
 * of wares.
 */
#include "print_settings_state.h"

#include "screens/ware_screen/print/services/print_store.h"
#include "screens/ware_screen/print/services/print_tools.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "services/shop_data.h"

namespace print {

namespace {

QString lengthText(const std::optional<double>& value) { return value ? PrintTools::decimalText(*value) : QString(); }

}  // namespace

PrintSettingsState::Source PrintSettingsState::boxSource(const services::ShopData& data) {
    // Both lambdas hold `data` by reference and build a new PrintStore per call, so the ShopData
    // must outlive the state using this source.
    return {[&data] { return PrintStore(data).load(); }, [&data](const Record& record) { PrintStore(data).save(record); }};
}

// The hook captures `this`, so the object must stay at its address while state_ can still store.
PrintSettingsState::PrintSettingsState(Source source, settings_kit::Reporter report, QString group)
    : state_(std::move(source), std::move(report),
             {.soonMs = kStoreSoonMs, .beforeStore = [this](Record& record) { copyTypedTexts(record); }}),
      group_(std::move(group)) {
    showTypedTexts();
}

bool PrintSettingsState::load() {
    const bool loaded = state_.load();
    // Runs whatever the load returned, so the fields match the record now held; typed texts not
    // yet stored are overwritten.
    showTypedTexts();
    return loaded;
}

bool PrintSettingsState::reset() {
    const bool stored = state_.reset();
    showTypedTexts();
    return stored;
}

void PrintSettingsState::showTypedTexts() {
    const Record& record = state_.record();
    textScaleText = PrintTools::decimalText(record.textScale.value_or(1.0));
    fileNameText = QString::fromStdString(record.fileName.value_or(""));
    itemHeightText = lengthText(record.containerHeight);
    itemWidthText = lengthText(record.containerWidth);
    const model::IndexedReals widths = record.columnWidths.value_or(model::IndexedReals{});
    for (int c = 0; c < kColumns; ++c) {
        const auto found = widths.find(c);
        // Plain number formatting, unlike the fields above: a width of 12 shows as "12", a height
        // of 12 as "12.0".
        columnTexts_[size_t(c)] = found == widths.end() ? QString() : QString::number(found->second);
    }
}

// Column texts are left out because setColumnText has already written them. An empty height goes
// in as 0 and so shows as "0.0" after the next load.
void PrintSettingsState::copyTypedTexts(Record& record) const {
    record.textScale = PrintTools::textScaleOf(textScaleText);
    record.fileName = fileNameText.toStdString();
    record.containerHeight = PrintTools::lengthOf(itemHeightText);
    record.containerWidth = PrintTools::lengthOf(itemWidthText);
}

void PrintSettingsState::setColumnText(int column, const QString& text) {
    // at() throws for a column outside 0..8, before the record is touched.
    columnTexts_.at(size_t(column)) = text;
    model::IndexedReals widths = record().columnWidths.value_or(model::IndexedReals{});
    PrintTools::setColumnWidth(widths, column, text);
    state_.edit().columnWidths = widths;
}

QString PrintSettingsState::sortKey() const {
    return QString::fromStdString(record().sortItem.value_or(ware::WareSortKey::modifiedDate.toStdString()));
}

bool PrintSettingsState::isShown(const std::string& key) const {
    for (const auto& [name, flag] : record().showMap.value_or(Record::defaultShowMap()))
        if (name == key) return flag;
    // A key the map lacks counts as hidden.
    return false;
}

void PrintSettingsState::setShown(const std::string& key, bool shown) {
    // With no stored map the defaults are the starting point, so the first switch keeps all other
    // flags. An unknown key adds no entry.
    model::FlagMap map = record().showMap.value_or(Record::defaultShowMap());
    for (auto& [name, flag] : map)
        if (name == key) flag = shown;
    state_.edit().showMap = map;
}

ware::WareList PrintSettingsState::filteredWares(const ware::WareList& offered, const QString& allGroupsValue,
                                                 bool reversed) const {
    ware::WareQuery query;
    query.sortKey = sortKey();
    query.group = group_;
    query.allGroupsValue = allGroupsValue;
    if (!tags_.isEmpty()) query.tags = tags_;
    query.reversed = reversed;
    return ware::WareTools::filterList(offered, query);
}

}  // namespace print
