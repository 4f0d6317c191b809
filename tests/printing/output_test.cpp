/*
 * Checks how finished PDF documents reach the disk, the system's viewer and a printer. The
 * PdfFiles tests save through PdfApi into the fixture's folder, read the files back byte for byte,
 * and look at the fixture's recorded entries and a FakeContext page for reported failures. The
 * DirectPrinting tests send a document to a PdfPrinter, which prints into a file, and measure that
 * file with pdf_probe.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "app/errors/error_handler.h"
#include "app/print/print_services.h"
#include "app/provider/user_provider.h"
#include "app/recorder_fixture.h"
#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/output/pdf_api.h"
#include "printing/output/pdf_joiner.h"
#include "printing/output/pdf_print_job.h"
#include "printing/output/picture_problems.h"
#include "services/files/whole_file.h"
#include "support/failing_disk.h"

using namespace printing;
namespace ifx = invoice_fixtures;

namespace {

// A file that cannot be opened reads as empty, so a missing document fails a comparison with real
// bytes instead of stopping the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray invoice(int lines, InvoiceFormat format) {
    return PdfInvoiceApi(ifx::billOfLines(lines), ifx::shop()).generate(format).bytes;
}

}  // namespace

using PdfFiles = RecorderTest;

TEST_F(PdfFiles, EachViewReplacesTheOneViewFileWhole) {
    const QString first = PdfApi::saveUni8File(invoice(2, InvoiceFormat::roll80));
    const QByteArray second = invoice(5, InvoiceFormat::a4);
    EXPECT_EQ(PdfApi::saveUni8File(second), first);
    EXPECT_EQ(first, QDir(path("docs")).filePath("cache pdf.pdf"));
    EXPECT_EQ(readAll(first), second);
    EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files), QStringList{"cache pdf.pdf"});
}

// A long document, handed to the disk in steps as it is written, replaces the one before it whole.
TEST_F(PdfFiles, ALongDocumentReplacesTheOneBeforeItWhole) {
    const QString first = PdfApi::saveDocument("long.pdf", QByteArray(3 << 20, 'a'));
    QByteArray longer(9 << 20, 'b');
    // Every 4099th byte gets a running number, cut to one byte, so a step written at the wrong
    // place changes the content, which a run of one letter would hide.
    for (qsizetype at = 0; at < longer.size(); at += 4099) longer[at] = char(at / 4099);
    const QString second = PdfApi::saveDocumentWith("long.pdf", [&longer](QIODevice& file) {
        // 9,437,184 bytes make 94 steps of 100,000 and a last one of 37,184, which is why the
        // length is capped with std::min. A failed ASSERT_EQ leaves only this lambda, which must
        // return void for it; the comparisons below still run.
        for (qsizetype at = 0; at < longer.size(); at += 100000)
            ASSERT_EQ(file.write(longer.sliced(at, std::min<qsizetype>(100000, longer.size() - at))),
                      std::min<qsizetype>(100000, longer.size() - at));
    });
    EXPECT_EQ(second, first);
    EXPECT_EQ(readAll(first), longer);
    EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files), QStringList{"long.pdf"});
}

TEST_F(PdfFiles, ANameKeepsInsideTheDocumentsFolder) {
    // Without its slashes and its line break the name is four dots followed by list.pdf, an
    // ordinary file in the folder. A name of only a slash leaves nothing to save under and has to
    // throw.
    const QString saved = PdfApi::saveDocument("../../list\n.pdf", "%PDF-1.4");
    EXPECT_EQ(saved, QDir(path("docs")).filePath("....list.pdf"));
    EXPECT_THROW(PdfApi::saveDocument("/", "%PDF"), DocumentFileError);
}

TEST_F(PdfFiles, AFailedWriteThrowsAndLeavesNothingBehind) {
    ASSERT_TRUE(QDir().mkpath(path("docs/taken.pdf")));
    EXPECT_THROW(PdfApi::saveDocument("taken.pdf", "new"), services::FileNotSaved);
    // The folder taken.pdf, which makes the write fail, is not listed by QDir::Files, while a
    // temporary file left beside it would be, even a hidden one.
    EXPECT_TRUE(QDir(path("docs")).entryList(QDir::Files | QDir::Hidden).isEmpty());

    QFile blocker(path("elsewhere"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app::AppPaths::setDocumentsRoot(path("elsewhere"));  // a file where the folder should be
    EXPECT_THROW(PdfApi::saveUni8File("%PDF"), DocumentFileError);
}

// On a disk that takes no more, no way of saving a document takes a short
// file for a saved one: each says why it failed, and the document that was
// there keeps every byte.
TEST_F(PdfFiles, OnAFullDiskEveryDocumentSaveFailsAndTheOneBeforeStays) {
    const QByteArray before = invoice(1, InvoiceFormat::roll80);
    const QString view = PdfApi::saveUni8File(before);
    const QString list = PdfApi::saveDocument("list.pdf", before);
    // The parts are real documents saved while the disk still works, so the join has readable
    // input. They lie outside docs to keep the folder listing below at two files.
    ASSERT_TRUE(QDir().mkpath(path("parts")));
    const QStringList parts{path("parts/a.pdf"), path("parts/b.pdf")};
    for (const QString& part : parts) PdfApi::saveDocumentAt(part, invoice(2, InvoiceFormat::a4));
    // Short enough to wait in the file's buffer for the last flush.
    const QByteArray after = "%PDF-1.4\n%%EOF\n";
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"the view file", [&] { PdfApi::saveUni8File(after); }},
        {"a document", [&] { PdfApi::saveDocument("list.pdf", after); }},
        {"a document drawn into its file", [&] { PdfApi::saveDocumentWith("list.pdf", [&](QIODevice& file) { file.write(after); }); }},
        {"a document at a chosen place", [&] { PdfApi::saveDocumentAt(list, after); }},
        {"documents joined", [&] { joinPdfFiles(parts, list); }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        {
            // The braces destroy disk before the files are read back and the next save starts.
            const FailingDisk disk;
            EXPECT_THROW(save(), services::FileNotSaved);
        }
        EXPECT_EQ(readAll(view), before);
        EXPECT_EQ(readAll(list), before);
        EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files | QDir::Hidden), (QStringList{"cache pdf.pdf", "list.pdf"}));
    }
}

TEST_F(PdfFiles, OpeningRecordsEveryFailureAndNothingElse) {
    FakeContext page(QStringLiteral("/bill"));
    int asked = 0;
    auto opener = [&](bool answer) {
        return [&asked, answer](const QUrl&) { ++asked; return answer; };
    };
    // No path means nothing to open: the opener is not asked, so the single call counted below
    // comes from the saved file.
    PdfApi::openFile(std::nullopt, app::reportTo(&page), opener(true));
    const QString saved = PdfApi::saveUni8File("%PDF");
    PdfApi::openFile(saved, app::reportTo(&page), opener(true));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(page.bars.empty());

    PdfApi::openFile(saved, app::reportTo(&page), opener(false));        // the system cannot open it
    PdfApi::openFile(path("docs/gone.pdf"), app::reportTo(&page), opener(true));  // no such file
    // Only the refused opening adds to the count, from 1 to 2; the file that is gone is reported
    // without the opener being called.
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(entries().size(), 2u);
    for (const auto& entry : entries()) EXPECT_EQ(entry->title, "خطا در باز کردن فایل پی دی اف");
    ASSERT_EQ(page.bars.size(), 2u);
    EXPECT_EQ(page.bars[0].second, app::SnackType::error);
}

TEST_F(PdfFiles, EveryPictureADocumentLeftOutIsOneEntry) {
    recordPictureProblems({{"/a/logo.png", "missing"}, {"/a/stamp.png", "unreadable"}}, app::reportTo(nullptr));
    ASSERT_EQ(entries().size(), 2u);
}

namespace {

// A printer that writes what it is sent into a PDF file.
struct PdfPrinter {
    // Declared before the printer so that it is destroyed after it: the folder must outlast the
    // printer that writes into it.
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};

    PdfPrinter() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    QByteArray output() const { return readAll(dir.filePath("printed.pdf")); }
};

// Looks at every second pixel of every second row, a quarter of the page, for a grey value below
// 100 of 255. A picture that fails to load has no rows and counts as blank.
bool hasInk(const QString& png) {
    const QImage page(png);
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            if (qGray(page.pixel(x, y)) < 100) return true;
    return false;
}

}  // namespace

TEST(DirectPrinting, PrintsEveryPageOfTheDocumentOnThePrintersPaper) {
    const QByteArray a4 = invoice(80, InvoiceFormat::a4);
    PdfPrinter out;
    printPdf(out.printer, a4);
    const std::vector<QSizeF> sizes = pdf_probe::pageSizes(out.output());
    EXPECT_EQ(sizes.size(), pdf_probe::pageSizes(a4).size());
    // The printer's A4 is rounded to whole points, while the invoice's own page is 210 mm or
    // 595.28 points wide, so this size shows that the pages took the printer's paper.
    for (const QSizeF& size : sizes) EXPECT_EQ(size, QSizeF(595, 842));
    EXPECT_TRUE(hasInk(pdf_probe::renderPage(out.output(), out.dir.filePath("page"), 1, 40)));
}

TEST(DirectPrinting, ARollLongerThanTheSheetGoesOnOverFurtherSheets) {
    const QByteArray roll = invoice(300, InvoiceFormat::roll80);
    const qreal rollHeight = pdf_probe::pageSizes(roll).at(0).height();
    PdfPrinter out;
    printPdf(out.printer, roll);
    const auto sheets = pdf_probe::pageSizes(out.output()).size();
    // Dividing by the sheet's 842 points and rounding down gives a lower bound: a roll of 6,000
    // points needs at least 7 sheets.
    EXPECT_GE(sheets, size_t(rollHeight / 842));
    EXPECT_TRUE(hasInk(pdf_probe::renderPage(out.output(), out.dir.filePath("last"), int(sheets), 40)));
}

TEST(DirectPrinting, BytesThatAreNoPdfAreRefusedBeforeAnyJob) {
    PdfPrinter out;
    EXPECT_THROW(printPdf(out.printer, "not a pdf"), PrintError);
    EXPECT_FALSE(QFile::exists(out.dir.filePath("printed.pdf")));
}

TEST_F(PdfFiles, WithoutAPrinterThereIsAWarningAndNoJob) {
    FakeContext page(QStringLiteral("/bill"));
    app::UserProvider users;
    app::PrintServices(page, users, invoice(2, InvoiceFormat::roll80)).printPriority();
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0].second, app::SnackType::warning);
    EXPECT_TRUE(entries().empty());
}

TEST_F(PdfFiles, APrinterTheSystemDoesNotHaveIsReported) {
    FakeContext page(QStringLiteral("/bill"));
    app::UserProvider users;
    const app::PrintServices services(page, users, invoice(2, InvoiceFormat::roll80));
    app::PrinterDescription missing;
    missing.url = QStringLiteral("no-such-printer-x9");
    // The document is a valid invoice, so the PrintError comes from the printer's name, unlike the
    // one for bytes that are no PDF.
    EXPECT_THROW(services.windowsDirectPrint(missing, {}), PrintError);
}
