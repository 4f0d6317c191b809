#pragma once

#include "page_kit/settings/settings_page.h"
#include "services/setting_values.h"
#include "services/settings/settings_state.h"
#include "settings_routes.h"

namespace settings {

// The currency settings: the labels of the three sale prices, the default
// tax, the main and alternative currencies, whether amounts show in the
// alternative one, and the worth of five currencies in it. Stored when the
// page is left; only a new main currency acts at once.
class CurrencyScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    explicit CurrencyScreen(SettingsSetup setup, QWidget* parent = nullptr);
    ~CurrencyScreen() override;

    const CurrencySettings& values() const { return state_.record(); }
    bool storesOnLeave() const override { return true; }

protected:
    QString title() const override;
    void buildRows(QVBoxLayout* column) override;
    void readValues() override { state_.load(); }
    bool writeValues() override { return state_.store(); }

private:
    SettingsSetup setup_;
    settings_kit::SettingsState<CurrencySettings> state_;
};

}  // namespace settings
