/*
 * Shows the invoice of one bill as read-only text that can be copied, sent by mail or narrowed
 * with a filter. The text is made anew by generateInvoiceText whenever it is needed, from the
 * bill, the shop, the switches and the current language. The filter dialog edits the page's
 * switches, and redraw then refreshes the editor. Copying and sharing take the generated text, not
 * the editor's, which lacks the last line feed.
 */
#include "invoice_text_page.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include "invoice_texts.h"
#include "app/print/invoice_shop_of.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/theme/font_faces.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/custom_app_bar.h"
#include "invoice_routes.h"
#include "invoice_text_filter.h"
#include "common/widgets/plain_label.h"

namespace invoice {

namespace {

const QString kShareFailed = QStringLiteral("خطا در اشتراک‌گذاری فاکتور");

// A fixed-width face that joins Persian letters: the system's fixed face
// draws them apart. The application's own face stands in where neither
// fixed-width face is installed.
QFont monospace() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("FreeFarsi Monospace"), QStringLiteral("DejaVu Sans Mono"),
                      app::FontFaces::bundledFamily()});
    font.setPixelSize(14);
    return font;
}

}  // namespace

// The shop's details are read once, here, and stay the same for the life of the page.
InvoiceTextPage::InvoiceTextPage(model::Bill bill, const app::UserProvider& users, printing::PdfApi::Opener open,
                                 QWidget* parent)
    : Page(kInvoiceTextRoute.name(), parent),
      bill_(std::move(bill)),
      shop_(app::invoiceShopOf(users)),
      opener_(std::move(open)),
      text_(new QPlainTextEdit(this)) {
    auto* filter = new widgets::CustomIconButton(
        {.onTap = [this] { showFilterDialog(); }, .icon = "filter_list", .color = QColor(Qt::white)});
    filter->setToolTip(widgets::plainToolTip(InvoiceTextFilter::title()));
    filter->setAccessibleName(InvoiceTextFilter::title());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    appBar_ = new widgets::CustomAppBar(texts().invoiceAsText(), {filter}, widgets::CustomAppBar::Corners::square, 60, this);
    layout->addWidget(appBar_);

    // Lines that begin with a rule or an emoji are right to left all the same.
    QTextOption direction = text_->document()->defaultTextOption();
    direction.setTextDirection(Qt::RightToLeft);
    // Without AlignAbsolute Qt would mirror AlignRight in right-to-left text and push the lines to
    // the left edge.
    direction.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    // The option above is a copy, so it takes effect only once it is set back on the document.
    text_->document()->setDefaultTextOption(direction);
    text_->setReadOnly(true);
    text_->setFont(monospace());
    text_->setFrameShape(QFrame::NoFrame);
    text_->setContentsMargins(16, 16, 16, 16);
    // Comes after setReadOnly, which chooses interaction flags of its own and would replace these.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(text_, 1);

    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(12, 12, 12, 12);
    buttons->setSpacing(12);
    share_ = new widgets::CustomButton(
        {.label = texts().share(), .onPressed = [this] { shareInvoice(); }, .height = 48, .icon = "share"});
    copy_ = new widgets::CustomButton({.label = texts().copyInvoiceText(),
                                       .onPressed = [this] { copyToClipboard(); },
                                       .height = 48,
                                       .color = QColor(0x37, 0x62, 0x81),
                                       .icon = "content_copy"});
    buttons->addWidget(share_, 1);
    buttons->addWidget(copy_, 1);
    layout->addWidget(bar);
    redraw();
}

QString InvoiceTextPage::generateInvoiceText() const {
    return printing::invoiceText(bill_, shop_, switches_, app::AppLocalizations::current());
}

// Puts back the line feed that redraw cuts off: "a" and "b" on two lines are held as "a\nb" and
// returned as "a\nb\n".
QString InvoiceTextPage::shownText() const { return text_->toPlainText() + u'\n'; }

// The invoice text is in the current language too, so changing the title and the labels is not
// enough.
void InvoiceTextPage::retranslate() {
    appBar_->setTitle(texts().invoiceAsText());
    for (const auto& [button, label] : {std::pair{share_, texts().share()}, std::pair{copy_, texts().copyInvoiceText()}}) {
        auto params = button->params();
        params.label = label;
        button->setParams(std::move(params));
    }
    redraw();
}

// chop removes the last character whatever it is, so this relies on the generated text ending in a
// line feed.
void InvoiceTextPage::redraw() {
    QString text = generateInvoiceText();
    text.chop(1);  // the editor shows the last line feed as an empty line
    text_->setPlainText(text);
}

void InvoiceTextPage::copyToClipboard() {
    QGuiApplication::clipboard()->setText(generateInvoiceText());
    showSnackBar(*this, texts().invoiceTextCopied(), app::SnackType::normal);
}

// A bill without a number gets a subject that ends after the fixed words.
void InvoiceTextPage::shareInvoice() {
    const QString subject =
        QStringLiteral("فاکتور شماره ") + (bill_.billNumber ? QString::number(*bill_.billNumber) : QString());
    // Subject and body are encoded separately, so that an "&" in the invoice becomes %26 and does
    // not start a new mail field, and a line feed becomes %0A. fromEncoded takes the result as it
    // is.
    const QUrl mail = QUrl::fromEncoded("mailto:?subject=" + QUrl::toPercentEncoding(subject) +
                                        "&body=" + QUrl::toPercentEncoding(generateInvoiceText()));
    app::guard(this, kShareFailed, [&] {
        // The opener reports failure by returning false; throwing brings it to app::guard with the
        // sharing message.
        if (!opener_(mail)) throw std::runtime_error("the system has no program for mailto links");
    });
}

// The dialog holds a reference to this page's switches, so the page must outlive it. The result is
// ignored because the switches have changed already: the text is redrawn whatever the answer was.
InvoiceTextFilter* InvoiceTextPage::showFilterDialog() {
    auto* dialog = new InvoiceTextFilter(switches_);
    dialog->open(this, [this](const widgets::DialogResult&) { redraw(); });
    return dialog;
}

}  // namespace invoice
