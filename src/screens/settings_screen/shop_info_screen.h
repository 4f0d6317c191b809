#pragma once

#include <optional>

#include "page_kit/settings/settings_page.h"
#include "services/setting_values.h"
#include "services/settings/settings_state.h"
#include "settings_routes.h"

namespace imaging {
class ImagePickerHolder;
}
namespace widgets {
class CustomFloatActionButton;
}

namespace settings {

// The shop's own details: name, code, phones, address, description, and its
// logo, signature and stamp. Only the save button stores them; leaving any
// other way drops the edits.
class ShopInfoScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    enum class Slot { logo, signature, stamp };

    explicit ShopInfoScreen(SettingsSetup setup, QWidget* parent = nullptr);
    ~ShopInfoScreen() override;

    const ShopDetails& values() const { return state_.record(); }
    // The save button: stores, then closes. A failed write keeps the page as typed.
    bool save();
    // Picks the slot's picture: a cancelled pick or a failed copy keeps the one it had.
    void pick(Slot slot);
    imaging::ImagePickerHolder* slot(Slot slot) const { return slots_[int(slot)]; }
    widgets::CustomFloatActionButton* saveButton() const { return saveButton_; }

protected:
    QString title() const override;
    void buildRows(QVBoxLayout* column) override;
    QWidget* floatingButton() override;
    widgets::CScaffold::FloatingPlace floatingPlace() const override;
    void refreshRows() override;
    // The save button moves to the end corner in a narrow window.
    void resizeEvent(QResizeEvent* event) override;
    void readValues() override { state_.load(); }
    bool writeValues() override { return state_.store(); }

private:
    std::optional<QString>& picture(Slot slot);
    void showPicture(Slot slot);

    SettingsSetup setup_;
    settings_kit::SettingsState<ShopDetails> state_;
    imaging::ImagePickerHolder* slots_[3] = {};
    widgets::CustomFloatActionButton* saveButton_ = nullptr;
    widgets::CScaffold::FloatingPlace builtPlace_ = widgets::CScaffold::FloatingPlace::centre;
};

}  // namespace settings
