/*
 * Checks the plain-text invoice that invoiceText makes from a bill, a shop and a set of switches,
 * in Persian. Each test takes a bill from the fixtures, alters the part under test and renders it
 * through billText. Two tests compare the whole text, which pins the order of the blocks and the
 * blank lines; the others look for fragments or for their absence. The helper lines joins expected
 * rows the way the text does, so fragments can span several rows.
 */
#include <gtest/gtest.h>

#include "app/l10n/app_localizations.h"
#include "invoice_fixtures.h"
#include "printing/invoice/invoice_text.h"

using namespace printing;
namespace ifx = invoice_fixtures;

namespace {

// The rules are 27 characters wide, and headings are padded to the same width: the sale title has
// 8 spaces, 11 characters and 8 spaces.
const QString kDouble = QString(27, QChar(0x2550));
const QString kSingle = QString(27, QChar(0x2500));

// The shop is taken by value so that a test can pass an altered copy; with no switches given,
// their defaults apply.
QString billText(const model::Bill& bill, const InvoiceTextSwitches& switches = {}, InvoiceShop shop = ifx::shop()) {
    return invoiceText(bill, shop, switches, app::AppLocalizationsFa());
}

// The last row gets a line break too, so a fragment matches only if its last row ends there. Its
// first row may still match the tail of a longer one.
QString lines(const QStringList& all) { return all.join(u'\n') + u'\n'; }

}  // namespace

TEST(InvoiceText, HoldsEveryBlockInOrderWithTheStartSwitches) {
    const QString expected = lines({
        kDouble, "        فاکتور فروش        ", kDouble, "",
        "📍 فروشگاه تارو", "کد: کد ۱۲۳", "لوازم خانگی و آشپزخانه", "",
        "👤 مشتری: رضا کریمی (آقا رضا)", "📞 تماس: ۰۹۱۲۱۲۳۴۵۶۷", "🔢 شماره فاکتور: ۱۰۴۵",
        "📅 تاریخ: ۱۴۰۳/۰۱/۰۱ ۱۴:۰۵", "⏰ سررسید: ۱۴۰۳/۰۱/۱۱", "",
        kSingle, "           اقلام           ", kSingle,
        "", "۱. چای سبز", "   تعداد: ۲ عدد", "   قیمت واحد: ۱۲۵,۰۰۰ ﷼", "   جمع: ۲۵۰,۰۰۰ ﷼",
        "", "۲. عسل طبیعی", "   تعداد: ۱٫۵ عدد", "   قیمت واحد: ۴۸۰,۰۰۰ ﷼", "   جمع: ۷۲۰,۰۰۰ ﷼",
        "", kDouble,
        "💰 جمع خرید: ۹۷۰,۰۰۰ ﷼", "🎫 تخفیف: ۲۰,۰۰۰ ﷼", "✅ پرداخت شده: ۵۰۰,۰۰۰ ﷼", kSingle,
        "💳 قابل پرداخت: ۴۵۰,۰۰۰ ﷼", "به حروف: چهارصد و پنجاه هزار ﷼", kDouble,
        "", "📍 آدرس: تهران، خیابان انقلاب، پلاک ۱۲", "📞 02166554433",
        "", "تاریخ صدور: ۱۴۰۳/۰۱/۱۳ ۰۹:۳۰",
    });
    // Compared as std::string so that a failure prints readable UTF-8 text.
    EXPECT_EQ(billText(ifx::twoLineBill()).toStdString(), expected.toStdString());
}

// The payable is still worked out from the purchases and payments, 970,000 - 20,000 - 500,000,
// though none of them is printed.
TEST(InvoiceText, TotalOnlyLeavesTheTitlePayableAndIssueDate) {
    InvoiceTextSwitches switches;
    switches.totalOnly = true;
    const QString expected = lines({kDouble, "        فاکتور فروش        ", kDouble, "", kDouble,
                                    "💳 قابل پرداخت: ۴۵۰,۰۰۰ ﷼", "به حروف: چهارصد و پنجاه هزار ﷼", kDouble, "",
                                    "تاریخ صدور: ۱۴۰۳/۰۱/۱۳ ۰۹:۳۰"});
    EXPECT_EQ(billText(ifx::twoLineBill(), switches).toStdString(), expected.toStdString());
}

TEST(InvoiceText, LeavesOutWhatABillOrShopDoesNotHave) {
    model::Bill plain = ifx::twoLineBill();
    plain.payments->clear();
    plain.dueDate.reset();
    (*plain.purchases)[0].unit = "";
    plain.customer->nickName.reset();
    InvoiceShop noAddress = ifx::shop();
    noAddress.address.clear();
    const QString t = billText(plain, {}, noAddress);
    // The sum is followed directly by the rule and the payable, which proves that no discount or
    // paid row stands between them. With no payments both amounts are 970,000.
    EXPECT_TRUE(t.contains(lines({"💰 جمع خرید: ۹۷۰,۰۰۰ ﷼", kSingle, "💳 قابل پرداخت: ۹۷۰,۰۰۰ ﷼"})));
    EXPECT_FALSE(t.contains("⏰"));
    EXPECT_TRUE(t.contains("\n👤 مشتری: رضا کریمی\n"));  // no empty brackets
    EXPECT_TRUE(t.contains("\n   تعداد: ۲\n"));
    // Only the address was cleared, yet the shop's phone row has to go with it.
    EXPECT_FALSE(t.contains("آدرس") || t.contains("02166554433"));
}

// A purchase line prints the price it is charged at, so that price times quantity is its sum.
TEST(InvoiceText, APurchaseIsTitledAsOneAndPricedAtCost) {
    const QString t = billText(ifx::purchaseBill());
    EXPECT_TRUE(t.startsWith(lines({kDouble, "        فاکتور خرید        "})));
    EXPECT_TRUE(t.contains(lines({"۱. برنج", "   تعداد: ۴ عدد", "   قیمت واحد: ۱,۵۰۰,۰۰۰ ﷼", "   جمع: ۶,۰۰۰,۰۰۰ ﷼"})))
        << t.toStdString();
}

TEST(InvoiceText, ItemSwitchesCountOnlyWhileTheItemsAreShown) {
    InvoiceTextSwitches noItems;
    // The other item switches keep their defaults here, and must print nothing on their own.
    noItems.items = false;
    const QString t = billText(ifx::twoLineBill(), noItems);
    EXPECT_FALSE(t.contains("اقلام") || t.contains("چای"));

    InvoiceTextSwitches namesOnly;
    namesOnly.unitPrice = namesOnly.quantity = namesOnly.lineSum = false;
    const QString names = billText(ifx::twoLineBill(), namesOnly);
    // A blank row comes before each name and one more before the closing rule, so the spacing is
    // the same as with full items.
    EXPECT_TRUE(names.contains(lines({kSingle, "", "۱. چای سبز", "", "۲. عسل طبیعی", "", kDouble})));
}

TEST(InvoiceText, WordsFollowThePrintedPayableWithoutItsSign) {
    model::Bill over = ifx::twoLineBill();
    over.payments->push_back(ifx::payment("cash", 1'000'000));
    // The payable becomes 970,000.996 - 20,000 - 500,000 - 1,000,000 = -549,999.004. It is printed
    // as -549,999, and the words have to name that whole number, without the fraction or the
    // minus.
    over.purchases->push_back(ifx::line("ته‌مانده", 0.996, 1));
    const QString t = billText(over);
    EXPECT_TRUE(t.contains("💳 قابل پرداخت: -۵۴۹,۹۹۹ ﷼\n")) << t.toStdString();
    EXPECT_TRUE(t.contains("به حروف: پانصد و چهل و نه هزار و نهصد و نود و نه ﷼\n")) << t.toStdString();
}
