#pragma once

#include <QFuture>
#include <QPointer>
#include <QString>
#include <optional>

#include "common/widgets/custom_dialog.h"
#include "model/bill.h"
#include "printing/output/pdf_api.h"

namespace app {
class Page;
class UserProvider;
}  // namespace app
namespace widgets {
class ActionButton;
class DropListModel;
class DynamicButton;
}  // namespace widgets

namespace bill {

// "نمایش و چاپ": one bill as a document. The user picks the invoice frame
// (the shop's default to start with; the choice is never stored) and prints
// it on the printer chosen in the settings, opens it as a PDF, or shows it as
// a picture or as text. The panel stays open after each; the picture, text
// and settings pages take its place and bring it back when they close.
// Every failure is recorded, also one that comes after the panel closed.
class PrintPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    struct Setup {
        const app::UserProvider& users;
        printing::PdfApi::Opener open = printing::PdfApi::systemOpener();
    };

    static inline const QString kErrorTitle = QStringLiteral("addOrderScreen-print pdf error");
    static constexpr int kWidth = 550;

    // `frame` none: the shop's default frame.
    PrintPanel(model::Bill bill, app::Page& context, Setup setup, std::optional<QString> frame = std::nullopt,
               QWidget* parent = nullptr);
    ~PrintPanel() override;

    // Opens the panel over the page.
    static PrintPanel* show(app::Page& context, model::Bill bill, Setup setup,
                            std::optional<QString> frame = std::nullopt);

    const model::Bill& bill() const { return bill_; }
    const QString& chosenFrame() const { return frame_; }
    void chooseFrame(const QString& key);

    // Renders the bill in the frame of `key`, then prints it, or with
    // `isView` writes it as the one view file and opens that. The future ends
    // when the job was handed over or the file opened, or once a failure was
    // recorded. A print whose panel was closed meanwhile is not sent.
    QFuture<void> printPdf(const QString& key, bool isView = false);
    // The pages that take the panel's place.
    void showPicture();
    void showText();
    void openSettings();

    widgets::DropListModel* frameList() const { return frames_; }
    widgets::DynamicButton* printButton() const { return print_; }
    widgets::DynamicButton* viewButton() const { return view_; }
    widgets::DynamicButton* pictureButton() const { return picture_; }
    widgets::DynamicButton* textButton() const { return text_; }
    widgets::ActionButton* settingsButton() const { return settings_; }

private:
    struct Parts;
    enum class Away { picture, text, settings };
    struct Leaving {
        Away to;
        QString frame;
    };

    PrintPanel(Parts parts, model::Bill bill, app::Page& context, Setup setup, QString frame, QWidget* parent);
    static Parts makeParts();
    void wire();
    void refreshFrames();
    static void goAway(const QPointer<app::Page>& context, const model::Bill& bill, const Setup& setup,
                       const Leaving& leaving);

    model::Bill bill_;
    QPointer<app::Page> context_;
    Setup setup_;
    QString frame_;
    widgets::DropListModel* frames_;
    widgets::DynamicButton* print_;
    widgets::DynamicButton* view_;
    widgets::DynamicButton* picture_;
    widgets::DynamicButton* text_;
    widgets::ActionButton* settings_;
};

}  // namespace bill
