#pragma once

#include "page_kit/settings/settings_page.h"
#include "services/setting_values.h"
#include "services/settings/settings_state.h"
#include "settings_routes.h"

namespace settings_kit {
class ButtonTile;
}
namespace widgets {
class CustomToggleButton;
}

namespace settings {

// The general settings: language, fonts, direction, the invoice frame, the
// printers and their addresses, the picture limits, and the ways to the
// currency, data management and error pages. The values are stored when
// the page is left; only the display font and the language act at once.
class SettingScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    explicit SettingScreen(SettingsSetup setup, QWidget* parent = nullptr);
    ~SettingScreen() override;

    const GeneralSettings& values() const { return state_.record(); }
    settings_kit::ButtonTile* printerTile(int which) const { return which == 1 ? printer1_ : printer2_; }
    widgets::CustomToggleButton* directionToggle() const { return direction_; }
    bool storesOnLeave() const override { return true; }

protected:
    QString title() const override;
    void buildRows(QVBoxLayout* column) override;
    void refreshRows() override;
    void readValues() override { state_.load(); }
    bool writeValues() override { return state_.store(); }

private:
    void choosePrinter(int which);
    void chooseLanguage(const QString& code);
    void showDirection();

    SettingsSetup setup_;
    settings_kit::SettingsState<GeneralSettings> state_;
    settings_kit::ButtonTile* printer1_ = nullptr;
    settings_kit::ButtonTile* printer2_ = nullptr;
    widgets::CustomToggleButton* direction_ = nullptr;
};

}  // namespace settings
