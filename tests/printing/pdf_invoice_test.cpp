/*
 * Renders fixture bills to PDF with PdfInvoiceApi and judges the result by what can be read back
 * out of it. Tests pass a bill and a shop through make(), turn the bytes into text, numbers, fonts
 * or page sizes with pdf_probe, and several repeat this over the formats in kFormats. The
 * many-page test also asks generate() for a LayoutTrace, which tells on which page and where each
 * block landed. The picture form is set on a sheet through PictureOnPaper, so that its text can be
 * read the same way.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <future>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/invoice/invoice_picture.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/layout/document.h"
#include "printing/print_fonts.h"

using namespace printing;
namespace ifx = invoice_fixtures;

namespace {

struct FormatCase {
    InvoiceFormat format;
    const char* key;
    QSizeF page;  // a height of 0: a roll as tall as its content
    bool narrow;  // the information cells are too narrow for a phone number on one line
};

// Sizes are turned from millimetres into points, so the 80 mm roll is expected to be 226.77 points
// wide. The narrow flag drops one phone check for the 72 mm and 57 mm rolls.
const FormatCase kFormats[] = {
    {InvoiceFormat::roll80, "p80mm", pdf_probe::millimetres(80, 0), false},
    {InvoiceFormat::roll72, "p72mm", pdf_probe::millimetres(72, 0), true},
    {InvoiceFormat::roll57, "p57mm", pdf_probe::millimetres(57, 0), true},
    {InvoiceFormat::a5, "pA5", pdf_probe::millimetres(148, 210), false},
    {InvoiceFormat::a4, "pA4", pdf_probe::millimetres(210, 297), false},
};

// The shop is taken by value and moved on, so a caller's shop can be used again for the next
// format.
InvoicePdf make(const model::Bill& bill, InvoiceFormat format, InvoiceShop shop = ifx::shop()) {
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

TEST(InvoicePdf, AKeyThatNamesNoFormatIsTheEightyMillimetreRoll) {
    for (const char* key : {"", "pA3", "p80MM", "custom"}) EXPECT_EQ(invoiceFormatOf(key), InvoiceFormat::roll80) << key;
}

// The print panel may lay an invoice out away from the interface thread.
TEST(InvoicePdf, IsMadeTheSameOnAWorkerThread) {
    const PdfInvoiceApi api(ifx::twoLineBill(), ifx::shop());
    // std::launch::async forces a thread of its own; the default policy could put the work off
    // until get() and run it on this thread.
    auto onWorker = std::async(std::launch::async, [&] { return api.generate(InvoiceFormat::a5).bytes; });
    const QString worker = pdf_probe::text(onWorker.get());
    EXPECT_EQ(worker, pdf_probe::text(api.generate(InvoiceFormat::a5).bytes));
    // Two empty texts would also be equal, so one known phrase has to be there.
    EXPECT_TRUE(pdf_probe::hasWords(worker, "چهارصد و پنجاه هزار"));
}

TEST(InvoicePdf, EveryFormatHasItsPageSizeEmbeddedFontsAndTheInvoiceText) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(invoiceFormatOf(c.key), c.format);
        const InvoicePdf pdf = make(ifx::twoLineBill(), c.format);
        EXPECT_TRUE(pdf.problems.empty());

        const std::vector<QSizeF> sizes = pdf_probe::pageSizes(pdf.bytes);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_TRUE(pdf_probe::sameSize(sizes[0], c.page)) << sizes[0].width() << " x " << sizes[0].height();

        const std::vector<pdf_probe::Font> fonts = pdf_probe::fonts(pdf.bytes);
        ASSERT_FALSE(fonts.empty());
        for (const pdf_probe::Font& font : fonts) {
            EXPECT_TRUE(font.embedded) << font.name.toStdString();
            // An embedded subset carries six capitals and a plus sign before its name, as in
            // ABCDEF+Nazli.
            EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(font.name).hasMatch()) << "subset tag: " << font.name.toStdString();
            EXPECT_FALSE(font.name.contains("Naskh") || font.name.contains("Kufi")) << font.name.toStdString();
        }

        const QString text = pdf_probe::text(pdf.bytes);
        // hasWords() looks for each word by itself, so a phrase may be wrapped or come out in
        // another order and still pass.
        for (const char16_t* expected :
             {u"فروشگاه تارو", u"لوازم خانگی و آشپزخانه", u"شماره فاکتور:", u"طرف حساب :", u"رضا کریمی (آقا رضا)",
              u"چای سبز", u"عسل طبیعی", u"جمع خرید", u"پرداخت شده", u"قابل پرداخت", u"چهارصد و پنجاه هزار",
              u"تهران، خیابان انقلاب، پلاک", u"آدرس فروشگاه:", u"شماره تلفن:"})
            EXPECT_TRUE(pdf_probe::hasWords(text, QString::fromUtf16(expected)))
                << QString::fromUtf16(expected).toStdString() << "\n" << text.toStdString();
        // The figures hang together: 250,000 and 720,000 make 970,000, and taking off 500,000 and
        // 20,000 leaves 450,000. A figure split by a blank or a line break would not be found.
        const std::set<QString> numbers = pdf_probe::numbers(text);
        // Bill number, dates, the phone and its further number, quantities, line sums, totals.
        for (const char* expected : {"1045", "1403/01/01", "14:05", "1403/01/11", "1.5", "250,000", "720,000", "970,000", "500,000",
                                     "20,000", "450,000", "02166554433"})
            EXPECT_TRUE(numbers.count(expected)) << expected << "\n" << text.toStdString();
        if (!c.narrow) {
            // Read as letters: a bracket beside a number may come out on the other side of a digit.
            EXPECT_TRUE(pdf_probe::hasWords(text, "09121234567 02188776655")) << text.toStdString();
        }
        // Only the sheets have to show the unit price; the rolls, with a height of 0, are not held
        // to it.
        if (c.page.height() > 0) {
            EXPECT_TRUE(numbers.count("125,000")) << "unit price";
        }
    }
}

namespace {

struct EdgeCase {
    const char* name;
    std::function<void(model::Bill&, InvoiceShop&)> change;
    std::vector<const char16_t*> words;    // must show, letters in order
    std::vector<const char*> numbers;      // must show
    std::vector<const char16_t*> absent;   // must not show
};

}  // namespace

TEST(InvoicePdf, EdgeCasesShowInEveryFormat) {
    const EdgeCase cases[] = {
        {"no lines",
         [](model::Bill& b, InvoiceShop&) {
             // Both lists are dereferenced, so the fixture must have set them. With no lines the
             // table's head still prints, and zero is expected both in words and as a figure.
             b.purchases->clear();
             b.payments->clear();
         },
         {u"نام کالا", u"جمع خرید", u"صفر"},
         {"0"},
         {u"چای"}},
        {"no due date", [](model::Bill& b, InvoiceShop&) { b.dueDate.reset(); }, {u"مشخص نشده"}, {}, {}},
        {"no nickname", [](model::Bill& b, InvoiceShop&) { b.customer->nickName.reset(); }, {u"رضا کریمی"}, {},
         {u"آقا"}},
        {"alternative currency", [](model::Bill&, InvoiceShop& s) { s.currencyLabel = "$"; }, {}, {"450,000"}, {}},
        {"negative payable",
         [](model::Bill& b, InvoiceShop&) { b.payments->push_back(ifx::payment("cash", 1'000'000)); },
         {u"پانصد و پنجاه هزار"},
         {"550,000"},
         {}},
        {"shop defaults",
         [](model::Bill&, InvoiceShop& s) {
             // These texts print as they stand; with the code cleared, its label has to go too.
             s.shopName = "نام فروشگاه";
             s.shopCode.clear();
             s.description = "توضیحات";
             s.address = "آدرس فروشگاه";
             s.phoneNumber = "شماره تلفن اول";
             s.phoneNumber2 = "شماره تلفن دوم";
         },
         {u"نام فروشگاه", u"توضیحات", u"شماره تلفن اول", u"شماره تلفن دوم"},
         {},
         {u"کد"}},
        {"purchase charged at cost", [](model::Bill& b, InvoiceShop&) { b = ifx::purchaseBill(); }, {u"برنج"},
         {"6,000,000"}, {u"1,850,000"}},
        {"english labels",
         [](model::Bill&, InvoiceShop& s) {
             s.shopAddressLabel = "Shop Address";
             s.phoneNumberLabel = "Phone Number";
             s.createdDateLabel = "Created Date";
         },
         {u"Shop Address", u"Phone Number", u"شماره فاکتور", u"قابل پرداخت"},
         {},
         {}},
    };
    for (const EdgeCase& c : cases) {
        // A fresh bill and shop for each case keep one change from reaching the next; the same
        // changed pair then goes through all five formats.
        model::Bill bill = ifx::twoLineBill();
        InvoiceShop shop = ifx::shop();
        c.change(bill, shop);
        for (const FormatCase& f : kFormats) {
            SCOPED_TRACE(std::string(c.name) + " " + f.key);
            const QString text = pdf_probe::text(make(bill, f.format, shop).bytes);
            for (const char16_t* word : c.words)
                EXPECT_TRUE(pdf_probe::hasWords(text, QString::fromUtf16(word))) << QString::fromUtf16(word).toStdString();
            const std::set<QString> numbers = pdf_probe::numbers(text);
            for (const char* number : c.numbers) EXPECT_TRUE(numbers.count(number)) << number;
            // letters() runs the whole text together, so an absent word may not turn up even
            // inside another word or across two of them. This makes the check strict for a short
            // one of two letters.
            for (const char16_t* word : c.absent)
                EXPECT_FALSE(pdf_probe::letters(text).contains(pdf_probe::letters(QString::fromUtf16(word))))
                    << QString::fromUtf16(word).toStdString();
        }
    }
}

TEST(InvoicePdf, NegativePayableShowsItsSignOnlyInTheFigure) {
    model::Bill bill = ifx::twoLineBill();
    // The fixture leaves 450,000 to pay, and a further 1,000,000 paid takes it to minus 550,000.
    bill.payments->push_back(ifx::payment("cash", 1'000'000));
    const QString text = pdf_probe::text(make(bill, InvoiceFormat::a4).bytes);
    // In right-to-left text the minus sign can be read out on either side of the number, so both
    // places are accepted.
    EXPECT_TRUE(text.contains("-550,000") || text.contains("550,000-")) << text.toStdString();
    EXPECT_FALSE(pdf_probe::letters(text).contains(pdf_probe::letters("منفی")));
}

TEST(InvoicePdf, EnglishLabelsChangeOnlyTheFooterAndTheCreationDate) {
    InvoiceShop english = ifx::shop();
    english.shopAddressLabel = "Shop Address";
    english.phoneNumberLabel = "Phone Number";
    english.createdDateLabel = "Created Date";
    QString persian = pdf_probe::text(make(ifx::twoLineBill(), InvoiceFormat::a4).bytes);
    QString other = pdf_probe::text(make(ifx::twoLineBill(), InvoiceFormat::a4, english).bytes);
    // The labels of both languages are cut from both texts, so whatever still differs is a change
    // outside the three labels. The strings are edited in place, and letters() then drops the
    // colons and blanks left behind.
    for (QString* text : {&persian, &other})
        for (const char* label : {"آدرس فروشگاه", "شماره تلفن", "تاریخ ایجاد", "Shop Address", "Phone Number",
                                  "Created Date"})
            text->remove(QString::fromUtf8(label));
    EXPECT_EQ(pdf_probe::letters(persian), pdf_probe::letters(other));
}

// A number broken in two reads as two other numbers; a label squeezed beside a long value loses its letters.
TEST(InvoicePdf, PhoneNumbersStayWholeAndLabelsKeepTheirWidth) {
    model::Bill bill = ifx::twoLineBill();
    bill.customer->phoneNumbers = std::vector<std::string>{"02188776655", "02144332211"};
    InvoiceShop shop = ifx::shop();
    // A long address, at most 176 characters, fills the value's cell and presses on the label
    // beside it.
    shop.address = QStringLiteral("تهران، خیابان انقلاب، کوچه‌ی بهار، ").repeated(5).left(176);
    for (const FormatCase& f : kFormats) {
        SCOPED_TRACE(f.key);
        const QByteArray pdf = make(bill, f.format, shop).bytes;
        const QString text = pdf_probe::text(pdf);
        const std::set<QString> numbers = pdf_probe::numbers(text);
        for (const char* phone : {"09121234567", "02188776655", "02144332211", "02166554433", "09350001122"})
            EXPECT_TRUE(numbers.count(phone)) << phone << "\n" << text.toStdString();
        // The long digit string is the first two phone numbers end to end. A number of 4 to 10
        // characters found inside it, such as 0912123, is a piece of a broken phone; shorter ones
        // can match by chance, and whole phone numbers have 11 digits.
        for (const QString& number : numbers)
            EXPECT_FALSE(number.size() >= 4 && number.size() < 11 && QString("0912123456702188776655").contains(number))
                << "a piece of a phone number: " << number.toStdString();
        EXPECT_TRUE(pdf_probe::letters(text).contains(pdf_probe::letters("آدرس فروشگاه:"))) << text.toStdString();
        // On one line: a label broken letter by letter comes out over several.
        EXPECT_TRUE(pdf_probe::copiedText(pdf).contains(QStringLiteral("آدرس فروشگاه"))) << text.toStdString();
    }
}

TEST(InvoicePdf, ARollStaysOnePageHoweverLongTheBill) {
    for (const InvoiceFormat format : {InvoiceFormat::roll80, InvoiceFormat::roll72, InvoiceFormat::roll57}) {
        const InvoicePdf pdf = make(ifx::billOfLines(300), format);
        const std::vector<QSizeF> sizes = pdf_probe::pageSizes(pdf.bytes);
        ASSERT_EQ(sizes.size(), 1u);
        // The 300 lines have to add more than 20 points each on average, so the height must pass
        // 6,000 points.
        EXPECT_GT(sizes[0].height(), 300 * 20);
        const QString text = pdf_probe::text(pdf.bytes);
        EXPECT_TRUE(pdf_probe::hasWords(text, "کالای شماره 300"));
        EXPECT_TRUE(pdf_probe::hasWords(text, "قابل پرداخت"));
    }
}

TEST(InvoicePdf, ASheetContinuesTheTableOnNewPagesEachWithItsHeadAndFooter) {
    // generate() fills the trace as it lays the invoice out; an entry carries a tag, a page
    // counted from 0 and a rectangle on that page.
    LayoutTrace trace;
    const QByteArray pdf = PdfInvoiceApi(ifx::billOfLines(80), ifx::shop()).generate(InvoiceFormat::a4, &trace).bytes;
    const std::vector<QSizeF> sizes = pdf_probe::pageSizes(pdf);
    ASSERT_GE(sizes.size(), 2u);
    for (const QSizeF& size : sizes) EXPECT_TRUE(pdf_probe::sameSize(size, pdf_probe::millimetres(210, 297)));

    // pdftotext ends each page with a form feed, so the last split part is empty and is skipped.
    const QStringList pages = pdf_probe::text(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), qsizetype(sizes.size()));
    for (qsizetype page = 0; page < qsizetype(sizes.size()); ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(pdf_probe::hasWords(pages[page], "آدرس فروشگاه تهران"));
        const auto on = [&](const char* tag) {
            return std::count_if(trace.begin(), trace.end(), [&](const TraceEntry& e) { return e.page == page && e.tag == tag; });
        };
        EXPECT_EQ(on("footer"), 1);
        // Every page the rows continue on starts with the head row.
        if (on("table-row") > 0) {
            EXPECT_EQ(on("table-header"), 1);
            EXPECT_TRUE(pdf_probe::hasWords(pages[page], "نام کالا"));
        }
    }
    // The totals follow the last row (on its page or the next), on the last page, above its footer.
    const auto last = [&](const char* tag) {
        // Searches from the end, and needs a tag that the trace holds, since the result is
        // dereferenced at once.
        return *std::find_if(trace.rbegin(), trace.rend(), [&](const TraceEntry& e) { return e.tag == tag; });
    };
    const TraceEntry totals = last("totals");
    const TraceEntry row = last("table-row");
    EXPECT_EQ(totals.page, int(sizes.size()) - 1);
    // Rectangles can be compared only within one page, with y growing downwards, hence the page
    // numbers are looked at first.
    EXPECT_TRUE(totals.page > row.page || (totals.page == row.page && totals.rect.top() >= row.rect.bottom()));
    EXPECT_LE(totals.rect.bottom(), last("footer").rect.top());
}

TEST(InvoicePdf, AMissingOrUnreadablePictureLeavesItsPlaceEmptyAndIsReported) {
    QTemporaryDir dir;
    const QString broken = dir.filePath("stamp.png");
    // The stamp exists but holds no picture, and the signature does not exist; the logo is a real
    // PNG, so exactly the other two must be reported, the stamp first.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ASSERT_TRUE(logo.save(dir.filePath("logo.png")));

    InvoiceShop shop = ifx::shop();
    shop.logoPath = dir.filePath("logo.png");
    shop.stampPath = broken;
    shop.signaturePath = dir.filePath("missing.png");
    const InvoicePdf sheet = make(ifx::twoLineBill(), InvoiceFormat::a4, shop);
    ASSERT_EQ(sheet.problems.size(), 2u);
    EXPECT_EQ(sheet.problems[0].path, broken);
    EXPECT_EQ(sheet.problems[1].path, dir.filePath("missing.png"));
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(sheet.bytes), "قابل پرداخت"));

    // The roll shows only the logo, so nothing goes wrong there.
    EXPECT_TRUE(make(ifx::twoLineBill(), InvoiceFormat::roll80, shop).problems.empty());
}

// A viewer's search finds a bill number, an amount or a name only when the
// copied text is the one printed.
TEST(InvoicePdf, CopiedTextIsThePrintedText) {
    model::Bill bill = ifx::twoLineBill();
    (*bill.purchases)[0].wareName = "کتاب‌های درسی";
    for (const FormatCase& f : kFormats) {
        SCOPED_TRACE(f.key);
        // copiedText() does no folding, so Persian digits, the decimal sign and the zero-width
        // non-joiner in the ware's name have to come out as printed.
        const QString copied = pdf_probe::copiedText(make(bill, f.format).bytes);
        for (const char16_t* printed : {u"۱۰۴۵", u"۹۷۰,۰۰۰", u"۴۵۰,۰۰۰", u"۱۴۰۳/۰۱/۰۱", u"۱٫۵", u"کتاب‌های درسی",
                                        u"عسل طبیعی", u"قابل پرداخت", u"چهارصد و پنجاه هزار"})
            EXPECT_TRUE(copied.contains(QString::fromUtf16(printed))) << QString::fromUtf16(printed).toStdString();
        EXPECT_EQ(pdf_probe::strangers(copied), QString());
    }
}

namespace {

// The invoice picture's layout as a document, so its text can be read back.
class PictureOnPaper final : public Block {
public:
    explicit PictureOnPaper(const InvoicePicture& picture) : picture_(picture) {}
    Laid lay(qreal width) const override { return picture_.lay(width); }
    qreal naturalWidth() const override { return 0; }

private:
    // A reference and no copy, so the picture must outlive this block and the document that holds
    // it.
    const InvoicePicture& picture_;
};

}  // namespace

// The picture form prices a purchase line as the paper forms do: price times quantity is its sum.
TEST(InvoicePicture, APurchaseLineIsPricedAtItsCost) {
    const InvoicePicture picture(ifx::purchaseBill(), ifx::shop());
    Document paper(PageFormat::sheet(210, 297, {}));
    paper.add(std::make_shared<PictureOnPaper>(picture));
    const std::set<QString> numbers = pdf_probe::numbers(pdf_probe::text(paper.render()));
    // 1,500,000 is the cost of one and 6,000,000 the sum of the line, four times as much;
    // 1,850,000 would mean that the line was priced by something other than its cost.
    EXPECT_TRUE(numbers.count("1,500,000"));
    EXPECT_TRUE(numbers.count("6,000,000"));
    EXPECT_FALSE(numbers.count("1,850,000"));
}
