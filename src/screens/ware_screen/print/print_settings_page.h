#pragma once

#include <QFutureWatcher>
#include <QStringList>
#include <optional>

#include "app/files/pickers.h"
#include "app/shell/page.h"
#include "model/print_settings.h"
#include "screens/ware_screen/print_routes.h"
#include "printing/output/pdf_api.h"
#include "printing/ware_list/ware_list_pdf.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace print {

// The print settings page: edits the one stored print settings record,
// storing it after every change, and turns the chosen wares into the
// document of the chosen print type, made on a worker while the page stays
// usable; the file is then previewed, copied into a folder or opened.
class PrintSettingsPage final : public app::Page {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("تنظیمات چاپ");
    static inline const QString kGenerateFailed = QStringLiteral("خطا در تشکیل فایل پی دی اف");
    static inline const QString kSaveFailed = QStringLiteral("خطا در ذخیره تنظیمات چاپ");
    static inline const QString kShareFailed = QStringLiteral("خطا در اشتراک‌گذاری");

    enum class Action { preview, share, open };

    PrintSettingsPage(PrintRequest request, const PrintSetup& setup,
                      printing::PdfApi::Opener open = printing::PdfApi::systemOpener(),
                      app::PathPicker chooseFolder = app::chooseDirectory, QWidget* parent = nullptr);
    ~PrintSettingsPage() override;

    const model::PrintSettings& settings() const { return settings_; }
    // Makes the document on a worker and then runs the action on its file.
    void run(Action action);
    bool isBusy() const { return watcher_.isRunning(); }
    // The last document made, none before the first or after a failure.
    const std::optional<QString>& lastFile() const { return lastFile_; }
    // Replaces the record with a new default one and stores it.
    void resetSettings();

    QComboBox* printTypeBox() const { return printType_; }
    QLineEdit* fileNameField() const { return fileName_; }
    QLineEdit* columnField(int column) const { return columns_[size_t(column)]; }
    QPushButton* actionButton(Action action) const;

signals:
    void documentFinished();

private:
    struct Outcome {
        std::optional<printing::ListPdf> pdf;
        std::exception_ptr error;
    };

    void build();
    void showSettings();
    void store();
    void afterGenerate(Action action);
    void addSwitch(QGridLayout* grid, int& slot, const QString& label, std::optional<bool> model::PrintSettings::*field,
                   bool none);
    void rebuildFieldSwitches();

    struct SwitchField {
        QCheckBox* check;
        std::optional<bool> model::PrintSettings::*field;
        bool none;  // what a field of none shows
    };

    PrintRequest request_;
    PrintSetup setup_;
    printing::PdfApi::Opener opener_;
    app::PathPicker chooseFolder_;
    model::PrintSettings settings_;
    QFutureWatcher<Outcome> watcher_;
    std::optional<QString> lastFile_;
    Action pending_ = Action::preview;
    std::vector<SwitchField> switches_;

    QComboBox* printType_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QComboBox* pageSize_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QDoubleSpinBox* textScale_ = nullptr;
    QSpinBox* itemHeight_ = nullptr;
    QSpinBox* itemWidth_ = nullptr;
    QWidget* fieldSwitches_ = nullptr;
    std::vector<QLineEdit*> columns_;
    std::vector<QPushButton*> actions_;
    QLabel* busy_ = nullptr;
    bool filling_ = false;
};

}  // namespace print
