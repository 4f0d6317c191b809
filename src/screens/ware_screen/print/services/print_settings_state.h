#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/print_settings.h"
#include "services/settings/settings_state.h"
#include "screens/ware_screen/services/prepared_wares.h"

namespace services {
class ShopData;
}

namespace print {

// What the print settings page edits, without its widgets: the stored print
// settings record, the texts typed into its number and name fields (copied
// into the record, read as numbers, at each store), and the page's own
// choices that are not stored: the group and the tags of the wares printed.
class PrintSettingsState {
public:
    using Record = model::PrintSettings;
    using Source = settings_kit::SettingsState<Record>::Source;
    static constexpr int kColumns = 9;
    // Many quick edits (dragging through colours) make one store this late.
    static constexpr int kStoreSoonMs = 300;

    // The record in the print settings box under its key.
    static Source boxSource(const services::ShopData& data);

    PrintSettingsState(Source source, settings_kit::Reporter report, QString group);

    // Reads the record and shows it in the typed texts.
    bool load();
    const Record& record() const { return state_.record(); }
    settings_kit::SettingsState<Record>& settings() { return state_; }

    // Stores now, the typed texts copied in first; the typed values stay
    // when it fails.
    bool store() { return state_.store(); }
    // Stores once a burst of edits has ended (colour picking).
    void storeSoon() { state_.storeSoon(); }
    void flush() { state_.flush(); }
    // A new default record, stored as it is; the typed texts show it. The
    // group and tags stay.
    bool reset();

    // The typed texts, as the fields show them.
    QString textScaleText;
    QString fileNameText;
    QString itemHeightText;
    QString itemWidthText;
    // A typed column width goes into the record at once; the text stays as
    // typed.
    void setColumnText(int column, const QString& text);
    const QString& columnText(int column) const { return columnTexts_.at(size_t(column)); }

    // The sort key shown and used: the stored one, or the last modified first.
    QString sortKey() const;
    // Whether the document shows the column of a show-map key.
    bool isShown(const std::string& key) const;
    void setShown(const std::string& key, bool shown);

    const QString& group() const { return group_; }
    void setGroup(const QString& group) { group_ = group; }
    const QStringList& tags() const { return tags_; }
    void setTags(const QStringList& tags) { tags_ = tags; }

    // The wares of the document among `offered`, in its order before
    // regrouping: the group and tags chosen, sorted by the sort key and
    // reversed when asked.
    ware::WareList filteredWares(const ware::WareList& offered, const QString& allGroupsValue, bool reversed) const;

private:
    void showTypedTexts();
    void copyTypedTexts(Record& record) const;

    settings_kit::SettingsState<Record> state_;
    std::array<QString, kColumns> columnTexts_;
    QString group_;
    QStringList tags_;
};

}  // namespace print
