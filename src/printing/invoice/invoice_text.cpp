/*
 * Builds the message text from top to bottom: the title, the payable amount and the date of issue
 * are there whatever the switches say, and the blocks between them come and go with theirs. One
 * collector gathers the lines, so the order of the calls is the order in the message. The bill's
 * fields are turned into text by InvoiceForms, while amounts go through one local helper that
 * appends the shop's currency label.
 */
#include "invoice_text.h"

#include "app/l10n/labels.h"
#include "common/number_format.h"
#include "common/number_words.h"
#include "common/persian_digits.h"
#include "invoice_forms.h"

namespace printing {

namespace {

// Both rules are 27 characters long, the width the title and the items heading are padded to: 8
// spaces, 11 characters, 8 spaces for the title.
const QString kDoubleRule = QString(27, QChar(0x2550));
const QString kSingleRule = QString(27, QChar(0x2500));

class Lines {
public:
    // Called without an argument it adds just the line feed, which is how blank lines between
    // blocks are made.
    void add(const QString& line = {}) { text_ += line + u'\n'; }
    QString text() const { return text_; }

private:
    QString text_;
};

}  // namespace

QString invoiceText(const model::Bill& bill, const InvoiceShop& shop, const InvoiceTextSwitches& switches,
                    const app::AppLocalizations& texts) {
    const auto amount = [&](double value) { return common::addSeparator(value) + u' ' + shop.currencyLabel; };
    const bool blocks = !switches.totalOnly;
    Lines out;
    out.add(kDoubleRule);
    // A purchase is titled as one; the title keeps its width of 27 characters.
    out.add(bill.type.value_or("") == "cost" ? QStringLiteral("        فاکتور خرید        ")
                                             : QStringLiteral("        فاکتور فروش        "));
    out.add(kDoubleRule);
    out.add();

    if (blocks && switches.shop) {
        out.add(QStringLiteral("📍 ") + shop.shopName);
        if (!shop.shopCode.isEmpty()) out.add(QStringLiteral("کد: ") + shop.shopCode);
        if (!shop.description.isEmpty()) out.add(shop.description);
        out.add();
    }
    if (blocks && switches.customer) {
        out.add(QStringLiteral("👤 مشتری: ") + InvoiceForms::counterparty(bill));
        out.add(QStringLiteral("📞 تماس: ") + InvoiceForms::phone(bill));
        out.add(QStringLiteral("🔢 شماره فاکتور: ") + InvoiceForms::billNumber(bill));
        out.add(QStringLiteral("📅 تاریخ: ") + InvoiceForms::invoiceDate(bill));
        if (bill.dueDate) out.add(QStringLiteral("⏰ سررسید: ") + InvoiceForms::dueDate(bill));
        out.add();
    }
    if (blocks && switches.items) {
        out.add(kSingleRule);
        out.add(QStringLiteral("           اقلام           "));
        out.add(kSingleRule);
        // A bill without a purchase list falls back to this empty one, which must live as long as
        // the reference below. The items heading is then still written, with no lines under it.
        const std::vector<model::Purchase> none;
        const std::vector<model::Purchase>& lines = bill.purchases ? *bill.purchases : none;
        for (size_t i = 0; i < lines.size(); ++i) {
            const model::Purchase& line = lines[i];
            out.add();
            out.add(InvoiceForms::lineNumber(i) + QStringLiteral(". ") + QString::fromStdString(line.wareName.value_or("")));
            if (switches.quantity) {
                QString quantity = QStringLiteral("   تعداد: ") + InvoiceForms::quantity(line);
                const QString unit = QString::fromStdString(line.unit.value_or(""));
                if (!unit.isEmpty()) quantity += u' ' + app::unitTranslate(unit, texts);
                out.add(quantity);
            }
            if (switches.unitPrice) out.add(QStringLiteral("   قیمت واحد: ") + amount(line.price()));
            // The sum is worked out here from price and quantity: 500 times 3 gives 1500, and a
            // line without a quantity counts as 0.
            if (switches.lineSum)
                out.add(QStringLiteral("   جمع: ") + amount(line.price() * line.quantity.value_or(0).toDouble()));
        }
        out.add();
    }
    out.add(kDoubleRule);

    if (blocks && switches.payment) {
        out.add(QStringLiteral("💰 جمع خرید: ") + amount(bill.purchasesSum().toDouble()));
        // Discount, tax and payments get a line only when above zero; the purchases sum above is
        // written even when it is zero.
        if (bill.discountSum().toDouble() > 0) out.add(QStringLiteral("🎫 تخفیف: ") + amount(bill.discountSum().toDouble()));
        if (bill.taxSum().toDouble() > 0) out.add(QStringLiteral("📊 مالیات: ") + amount(bill.taxSum().toDouble()));
        if (bill.paymentsSum().toDouble() > 0)
            out.add(QStringLiteral("✅ پرداخت شده: ") + amount(bill.paymentsSum().toDouble()));
        out.add(kSingleRule);
    }
    // Figures and words are both made from this one value, so they describe the same amount.
    const double payable = bill.payable().toDouble();
    out.add(QStringLiteral("💳 قابل پرداخت: ") + amount(payable));
    out.add(QStringLiteral("به حروف: ") + common::amountInWords(payable) + u' ' + shop.currencyLabel);
    out.add(kDoubleRule);

    // The phone depends on the address: without an address the whole block is left out, even when
    // a phone is set.
    if (blocks && switches.address && !shop.address.isEmpty()) {
        out.add();
        out.add(QStringLiteral("📍 آدرس: ") + shop.address);
        if (!shop.phoneNumber.isEmpty()) out.add(QStringLiteral("📞 ") + shop.phoneNumber);
    }
    out.add();
    out.add(QStringLiteral("تاریخ صدور: ") + InvoiceForms::dateWithTime(shop.now));
    return out.text();
}

}  // namespace printing
