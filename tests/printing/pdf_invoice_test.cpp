#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/print_fonts.h"

using namespace printing;
namespace fx = invoice_fixtures;

namespace {

struct FormatCase {
    InvoiceFormat format;
    const char* key;
    QSizeF page;  // a height of 0: a roll as tall as its content
    bool narrow;  // the information cells are too narrow for a phone number on one line
};

const FormatCase kFormats[] = {
    {InvoiceFormat::roll80, "p80mm", {227, 0}, false}, {InvoiceFormat::roll72, "p72mm", {204, 0}, true},
    {InvoiceFormat::roll57, "p57mm", {162, 0}, true},   {InvoiceFormat::a5, "pA5", {420, 595}, false},
    {InvoiceFormat::a4, "pA4", {595, 842}, false},
};

InvoicePdf make(const model::Bill& bill, InvoiceFormat format, InvoiceShop shop = fx::shop()) {
    return PdfInvoiceApi(bill, std::move(shop)).generate(format);
}

}  // namespace

TEST(InvoiceFonts, ResolveToFacesWhoseTextCanBeCopiedOut) {
    for (const FontRole role : {FontRole::base, FontRole::bold, FontRole::italic, FontRole::boldItalic}) {
        const QString family = PrintFonts::family(role);
        EXPECT_FALSE(family.contains("Naskh") || family.contains("Kufi")) << family.toStdString();
    }
    EXPECT_EQ(PrintFonts::family(FontRole::base), QStringLiteral("Nazli"));
    EXPECT_EQ(PrintFonts::family(FontRole::bold), QStringLiteral("Titr"));
    EXPECT_EQ(PrintFonts::family(FontRole::italic), QStringLiteral("Noto Sans Arabic"));
}

TEST(InvoicePdf, EveryFormatHasItsPageSizeEmbeddedFontsAndTheInvoiceText) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(invoiceFormatOf(c.key), c.format);
        const InvoicePdf pdf = make(fx::twoLineBill(), c.format);
        EXPECT_TRUE(pdf.problems.empty());

        const std::vector<QSizeF> sizes = pdf_probe::pageSizes(pdf.bytes);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_EQ(sizes[0].width(), c.page.width());
        if (c.page.height() > 0) {
            EXPECT_EQ(sizes[0].height(), c.page.height());
        }

        const std::vector<pdf_probe::Font> fonts = pdf_probe::fonts(pdf.bytes);
        ASSERT_FALSE(fonts.empty());
        for (const pdf_probe::Font& font : fonts) {
            EXPECT_TRUE(font.embedded) << font.name.toStdString();
            EXPECT_FALSE(font.name.contains("Naskh") || font.name.contains("Kufi")) << font.name.toStdString();
        }

        const QString text = pdf_probe::text(pdf.bytes);
        for (const char16_t* expected :
             {u"فروشگاه تارو", u"لوازم خانگی و آشپزخانه", u"شماره فاکتور:", u"طرف حساب :", u"رضا کریمی (آقا رضا)",
              u"چای سبز", u"عسل طبیعی", u"جمع خرید", u"پرداخت شده", u"قابل پرداخت", u"چهارصد و پنجاه هزار",
              u"تهران، خیابان انقلاب، پلاک", u"آدرس فروشگاه:", u"شماره تلفن:"})
            EXPECT_TRUE(pdf_probe::hasWords(text, QString::fromUtf16(expected)))
                << QString::fromUtf16(expected).toStdString() << "\n" << text.toStdString();
        const std::set<QString> numbers = pdf_probe::numbers(text);
        // Bill number, dates, the phone and its further number, quantities, line sums, totals.
        for (const char* expected : {"1045", "1403/01/01", "14:05", "1403/01/11", "1.5", "250,000", "720,000", "970,000", "500,000",
                                     "20,000", "450,000", "02166554433"})
            EXPECT_TRUE(numbers.count(expected)) << expected << "\n" << text.toStdString();
        if (!c.narrow) {
            // Read as letters: a bracket beside a number may come out on the other side of a digit.
            EXPECT_TRUE(pdf_probe::hasWords(text, "09121234567 02188776655")) << text.toStdString();
        }
        if (c.page.height() > 0) {
            EXPECT_TRUE(numbers.count("125,000")) << "unit price";
        }
    }
}
