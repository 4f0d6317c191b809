#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "common/widgets/date/custom_date_range_picker.h"
#include "page_kit/settings/settings_page.h"
#include "services/storage_manager.h"
#include "services/storage_tools.h"
#include "settings_routes.h"

class QProgressBar;

namespace settings {

// The data management page: deletes the wares, book accounts or bills dated
// strictly inside a picked range, or, with "حذف همه", every ware, bill,
// book account, note, expense and customer with the wares' pictures. Each
// asks first with the counts and needs the delete right of each kind; each
// kind goes in one batch, and success is told only once the deletes are
// done. A long delete keeps the window painting, with its progress shown.
class StorageManageScreen final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    explicit StorageManageScreen(SettingsSetup setup, QWidget* parent = nullptr);

    // What the page's controls do, for the controls and for tests.
    void chooseKind(const QString& kind);
    void pickRange(std::optional<common::JalaliRange> range);
    // "اجرا عملیات": asks to delete the chosen kind inside the range.
    void runOperation();
    // "حذف همه": asks to delete everything the reset clears.
    void askReset();

    // The chosen kind's name in the language in use.
    QString kind() const { return StorageTools::nameOf(kind_); }
    bool running() const { return running_; }
    QProgressBar* progress() const { return progress_; }

protected:
    QString title() const override;
    void buildRows(QVBoxLayout* column) override;

private:
    widgets::CustomDateRangePicker::Params rangeParams();
    void removeRange(DataKind kind, const common::DateRange& range);
    void runReset(const std::vector<ResetStep>& steps);
    // The page takes no taps while a delete runs; the bar shows it runs.
    void showRunning();
    void endRunning();

    SettingsSetup setup_;
    StorageManager manager_;
    DataKind kind_;
    std::optional<QDate> first_;
    std::optional<QDate> last_;
    bool running_ = false;

    widgets::CustomDateRangePicker* rangePicker_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace settings
