#include <gtest/gtest.h>

#include <functional>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/ware_list/custom_pdf_api.h"
#include "printing/ware_list/simple_pdf_api.h"
#include "printing/ware_list/ticket_pdf_api.h"
#include "ware_list_fixtures.h"

using namespace printing;

namespace {

using Make = std::function<QByteArray(const InvoiceShop&)>;

struct Paper {
    const char* name;
    Make make;
};

QByteArray invoice(InvoiceFormat format, const InvoiceShop& shop) {
    return PdfInvoiceApi(invoice_fixtures::twoLineBill(), shop).generate(format).bytes;
}

// Every document that prints the shop's address and phones.
std::vector<Paper> papers() {
    std::vector<Paper> all;
    const std::pair<InvoiceFormat, const char*> formats[] = {{InvoiceFormat::roll80, "roll 80"},
                                                             {InvoiceFormat::roll72, "roll 72"},
                                                             {InvoiceFormat::roll57, "roll 57"},
                                                             {InvoiceFormat::a5, "A5"},
                                                             {InvoiceFormat::a4, "A4"}};
    for (const auto& entry : formats) {
        const InvoiceFormat format = entry.first;
        all.push_back({entry.second, [format](const InvoiceShop& shop) { return invoice(format, shop); }});
    }
    const auto wares = ware_list_fixtures::wares(3);
    const auto settings = ware_list_fixtures::portraitA4();
    all.push_back({"simple list", [=](const InvoiceShop& shop) { return SimplePdfApi(wares, settings, shop).render(); }});
    all.push_back({"labels", [=](const InvoiceShop& shop) { return TicketPdfApi(wares, settings, shop).render(); }});
    all.push_back({"custom list", [=](const InvoiceShop& shop) { return CustomPdfApi(wares, settings, shop, {}).render(); }});
    return all;
}

}  // namespace

// Each run of text is laid out in its own direction: a Latin address keeps
// its house number in front, a Persian one reads as typed, and the first
// phone stays first, on every paper the shop's lines are printed on.
TEST(ShopLines, AddressesAndPhonesReadInTheirOwnOrder) {
    const struct {
        const char* name;
        QString address;
        QStringList runs;  // as a reader copies them out
    } cases[] = {
        {"latin", QStringLiteral("12 Azadi St, Tehran"), {QStringLiteral("12 Azadi St, Tehran")}},
        {"persian", QStringLiteral("تهران، خیابان انقلاب، پلاک ۱۲"), {QStringLiteral("تهران، خیابان انقلاب، پلاک ۱۲")}},
        {"mixed", QStringLiteral("تهران، برج Milad Tower 3"), {QStringLiteral("Milad Tower 3"), QStringLiteral("تهران")}},
    };
    for (const Paper& paper : papers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(paper.name) + ", " + c.name);
            InvoiceShop shop = invoice_fixtures::shop();
            shop.address = c.address;
            const QByteArray pdf = paper.make(shop);
            // A narrow roll may wrap a run over two lines.
            const QString copied = pdf_probe::copiedText(pdf).simplified();
            const QString letters = pdf_probe::letters(pdf_probe::text(pdf));
            for (const QString& run : c.runs)
                EXPECT_TRUE(run.isRightToLeft() ? letters.contains(pdf_probe::letters(run)) : copied.contains(run))
                    << copied.toStdString();
            // Where the phones wrap beside their label, a reader's tool reads the label's colon in between.
            EXPECT_TRUE(QString(copied).remove(u':').simplified().contains(QStringLiteral("02166554433 - 09350001122")))
                << copied.toStdString();
        }
    }
}

// A second phone left empty leaves no dash behind, on every paper.
TEST(ShopLines, OnePhoneHasNoDash) {
    for (const Paper& paper : papers()) {
        SCOPED_TRACE(paper.name);
        InvoiceShop shop = invoice_fixtures::shop();
        shop.phoneNumber2.clear();
        const QString copied = pdf_probe::copiedText(paper.make(shop)).simplified();
        EXPECT_TRUE(copied.contains(QStringLiteral("02166554433"))) << copied.toStdString();
        EXPECT_FALSE(copied.contains(QStringLiteral("- ")) || copied.contains(QStringLiteral(" -")))
            << copied.toStdString();
    }
}
