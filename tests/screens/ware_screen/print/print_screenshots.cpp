// Renders the print settings page for each print type and the PDF preview
// of a catalogue and of the simple list at four widths, in Persian and in English: print_screenshots DIR
#include <QApplication>
#include <QTemporaryDir>

#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "app/theme/theme.h"
#include "page_kit/inputs/drop_list_model.h"
#include "screens/ware_screen/print/pdf_preview_page.h"
#include "screens/ware_screen/print/print_settings_page.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

// Builds one application with its fonts and theme, then loops over languages and widths, setting
// locale and layout direction before any page of that language is built. Inside the loop a new
// fixture and twelve sample wares feed a settings page, which is saved once for each print type.
// The same page then makes a PDF for two of the types, and a preview opened on that file is saved
// too. The run stops with 1 as soon as a document leaves no file, so a 0 means that the loops ran
// to their end.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "print_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    // The documents root lies in a folder that is deleted when main returns, so files made there
    // do not outlive the run.
    QTemporaryDir documents;
    app::AppPaths::setDocumentsRoot(documents.path());
    for (const screenshots::Language& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            ScreenFixture fx;
            ware::WareList wares;
            for (int i = 0; i < 12; ++i) {
                auto ware = std::make_shared<model::Ware>();
                ware->wareID = std::to_string(i);
                ware->wareName = "کالای نمونه " + std::to_string(i + 1);
                ware->category = i < 6 ? "نوشیدنی" : "خوراکی";
                ware->sale = 15000 + 1000 * i;
                ware->cost = 12000;
                ware->quantity = 4;
                ware->unit = "piece";
                ware->date = model::now();
                // Tags go to i = 0, 3, 6 and 9: the even ones get the second text and the odd ones
                // the first. The other wares keep tags unset.
                if (i % 3 == 0) ware->tags = std::vector<std::string>{i % 2 ? "ویژه" : "پرفروش"};
                wares.push_back(ware);
            }
            for (const auto& ware : wares) fx.wareBox.put(*ware->wareID, ware);
            QApplication::processEvents();
            print::PrintSettingsPage page({wares, QStringLiteral("همه")}, print::PrintSetup{fx.data(), fx.users});
            page.resize(width, 2600);
            page.show();
            // Calls the list's own change handler, as a choice by the user would, without opening
            // a popup.
            const auto choose = [&](const QString& type) { page.printTypeList()->params().onChanged(type); };
            for (const QString& type : {"custom", "simple", "ticket", "catalog", "catalog2"}) {
                choose(type);
                screenshots::settle(100);
                screenshots::save(page, out, QStringLiteral("print-settings-%1").arg(type) + suffix);
            }
            for (const QString type : {"catalog", "simple"}) {
                choose(type);
                QEventLoop loop;
                QObject::connect(&page, &print::PrintSettingsPage::documentFinished, &loop, &QEventLoop::quit);
                page.run(print::PrintSettingsPage::Action::preview);  // not on a navigator: only made
                // The loop is entered only while the page is busy. If the document were already
                // finished, quit would have come before exec and the loop would wait for a signal
                // that does not come again.
                if (page.isBusy()) loop.exec();
                if (!page.lastFile()) return 1;
                print::PdfPreviewPage preview(*page.lastFile());
                preview.resize(width, 900);
                preview.show();
                screenshots::settle(300);
                screenshots::save(preview, out,
                                  (type == "catalog" ? QStringLiteral("pdf-preview") : QStringLiteral("pdf-preview-simple")) + suffix);
            }
        }
    }
    return 0;
}
