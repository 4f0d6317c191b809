#pragma once

#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <optional>

#include "app/files/pickers.h"
#include "model/print_settings.h"
#include "printing/output/pdf_api.h"
#include "printing/ware_list/ware_list_pdf.h"
#include "page_kit/settings/bound_controls.h"
#include "page_kit/settings/settings_page.h"
#include "screens/ware_screen/print/services/print_settings_state.h"
#include "screens/ware_screen/print_routes.h"

class QLabel;
class QLayout;
class QLineEdit;
class QVBoxLayout;

namespace widgets {
class CheckButton;
class DynamicButton;
}  // namespace widgets

namespace print {

class CustomColorPicker;
class CustomFilePicker;
class TagsFilterBar;

// The print settings page: shows the one stored print settings record in
// controls bound to it, storing it after every change (not on leaving), and turns the chosen wares into the
// document of the chosen print type, made on a worker while the page stays
// usable; the file is then previewed, copied into a folder or opened.
class PrintSettingsPage final : public settings_kit::SettingsPage {
    Q_OBJECT
public:
    // The tutorial page when the setting "print/tutorialPage" names none.
    static inline const QString kDefaultTutorialPage = QStringLiteral("https://brelmont.com/tutorials/print");
    // Colour picking stores the record at most this often.
    static constexpr int kColorStoreMs = PrintSettingsState::kStoreSoonMs;

    enum class Action { preview, share, open };
    enum class Color { background, alternateRow, border, itemBackground };

    PrintSettingsPage(PrintRequest request, const PrintSetup& setup,
                      printing::PdfApi::Opener open = printing::PdfApi::systemOpener(),
                      app::PathPicker chooseFolder = app::chooseDirectory, QWidget* parent = nullptr);
    ~PrintSettingsPage() override;

    const model::PrintSettings& settings() const { return state_.record(); }
    // The wares of the document, in its order before regrouping.
    ware::WareList filteredWares() const;
    // Makes the document on a worker and then runs the action on its file;
    // finishes once the action has run (or failed and been reported).
    QFuture<void> run(Action action);
    bool isBusy() const { return running_.has_value(); }
    // The last document made, none before the first or after a failure.
    const std::optional<QString>& lastFile() const { return lastFile_; }
    // Asks before the reset; "yes" resets.
    void askReset();
    // Replaces the record with a new default one and stores it.
    void resetSettings();
    const PrintSettingsState& state() const { return state_; }
    // The picker of a picture field answers with this instead of a dialog.
    void setFilePicker(app::PathPicker picker) { pickFile_ = std::move(picker); }

    widgets::DropListModel* printTypeList() const { return printType_; }
    widgets::DropListModel* groupList() const { return group_; }
    widgets::DropListModel* sortList() const { return sort_; }
    widgets::CustomTextField* fileNameField() const { return fileName_; }
    widgets::CounterTextfield* textScaleField() const { return textScale_; }
    widgets::CounterTextfield* itemHeightField() const { return itemHeight_; }
    widgets::CounterTextfield* itemWidthField() const { return itemWidth_; }
    QLineEdit* columnField(int column) const;
    widgets::DynamicButton* actionButton(Action action) const { return actions_[size_t(action)]; }
    TagsFilterBar* tagBar() const { return tagBar_; }
    CustomColorPicker* colorPicker(Color color) const { return colors_[size_t(color)]; }
    CustomFilePicker* coverPicker() const { return cover_; }
    const std::vector<widgets::CheckButton*>& fieldSwitches() const { return fieldSwitches_; }

signals:
    void documentFinished();

protected:
    QString title() const override;
    int columnWidth() const override { return 900; }
    void buildRows(QVBoxLayout* column) override;
    QList<QWidget*> appBarActions() override { return {}; }
    // Print, share and preview: in sight however far the column is scrolled.
    QWidget* header() override;
    void refreshRows() override;
    void readValues() override { state_.load(); }
    bool writeValues() override { return state_.store(); }

private:
    struct Outcome {
        std::optional<printing::ListPdf> pdf;
        std::exception_ptr error;
    };
    using Flag = std::optional<bool> model::PrintSettings::*;

    void buildGeneral(QVBoxLayout* column);
    void buildChoices(QVBoxLayout* column);
    void buildFields(QVBoxLayout* column);
    void buildLooks(QVBoxLayout* column);
    void buildAdvanced(QVBoxLayout* column);
    void buildColors(QLayout* row);
    void buildPictures(QLayout* row);
    void buildSizes(QVBoxLayout* column);
    void buildColumns(QVBoxLayout* column);
    QWidget* switchRow(std::initializer_list<std::tuple<QString, Flag, bool>> switches);
    settings_kit::Binding<QString> text(QString PrintSettingsState::*typed);
    void refreshGroups();
    void refreshTagBar();
    void refreshFieldSwitches();
    void reportSettings(settings_kit::Step step, const std::exception_ptr& error);
    void afterGenerate(const Outcome& outcome);

    PrintRequest request_;
    PrintSetup setup_;
    printing::PdfApi::Opener opener_;
    app::PathPicker chooseFolder_;
    app::PathPicker pickFile_;
    PrintSettingsState state_;
    QFuture<Outcome> job_;
    std::optional<QPromise<void>> running_;
    std::optional<QString> lastFile_;
    Action pending_ = Action::preview;

    settings_kit::BoundControls controls_;
    std::vector<widgets::CheckButton*> fieldSwitches_;
    std::vector<widgets::DynamicButton*> actions_;
    std::vector<QLineEdit*> columns_;
    std::vector<CustomColorPicker*> colors_;
    widgets::DropListModel* group_ = nullptr;
    widgets::DropListModel* printType_ = nullptr;
    widgets::DropListModel* sort_ = nullptr;
    widgets::CustomTextField* fileName_ = nullptr;
    widgets::CounterTextfield* textScale_ = nullptr;
    widgets::CounterTextfield* itemHeight_ = nullptr;
    widgets::CounterTextfield* itemWidth_ = nullptr;
    QWidget* fieldBox_ = nullptr;
    TagsFilterBar* tagBar_ = nullptr;
    CustomFilePicker* cover_ = nullptr;
    QLabel* busy_ = nullptr;
};

}  // namespace print
