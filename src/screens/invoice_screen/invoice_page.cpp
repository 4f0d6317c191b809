/*
 * Shows the invoice of one bill as a picture and writes it out as a PNG file. Sharing and viewing
 * both rely on generateInvoiceImage, which renders the picture, encodes it, saves it under a fresh
 * name and remembers the path. Viewing uses the remembered path when there is one, while sharing
 * saves anew and then copies that file into the chosen folder. Steps that fail throw, inside
 * app::guard, which is given the message for the user.
 */
#include "invoice_page.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "invoice_texts.h"
#include "app/print/invoice_shop_of.h"
#include "app/errors/error_handler.h"
#include "app/paths/address.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/custom_app_bar.h"
#include "invoice_routes.h"
#include "invoice_view.h"
#include "printing/invoice/invoice_shop.h"
#include "printing/output/picture_problems.h"

namespace invoice {

namespace {

const QString kSaveFailed = QStringLiteral("خطا در ذخیره تصویر فاکتور");
const QString kOpenFailed = QStringLiteral("خطا در باز کردن تصویر فاکتور");

// Throws when the encoding fails, so it belongs inside app::guard, where generateInvoiceImage
// calls it.
QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) throw std::runtime_error("the invoice picture could not be encoded as PNG");
    return bytes;
}

// "invoice_<ms>.png" after the moment of saving; two saves within one
// millisecond take the next free millisecond, so no save replaces another.
QString freshName() {
    const QDir documents(app::AppPaths::documentsRoot());
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    while (documents.exists(QStringLiteral("invoice_%1.png").arg(stamp))) ++stamp;
    return QStringLiteral("invoice_%1.png").arg(stamp);
}

}  // namespace

InvoicePage::InvoicePage(model::Bill bill, const app::UserProvider& users, printing::PdfApi::Opener open,
                         app::PathPicker chooseFolder, QWidget* parent)
    : Page(kInvoicePictureRoute.name(), parent),
      opener_(std::move(open)),
      chooseFolder_(std::move(chooseFolder)),
      view_(new InvoiceView(
          printing::InvoicePicture(std::move(bill), app::invoiceShopOf(users)))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    appBar_ = new widgets::CustomAppBar(texts().invoicePreview(), {}, widgets::CustomAppBar::Corners::square, 60, this);
    layout->addWidget(appBar_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the view, which was created without a parent.
    scroll->setWidget(view_);
    layout->addWidget(scroll, 1);

    auto* bar = new QWidget(this);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(12, 12, 12, 12);
    buttons->setSpacing(12);
    share_ = new widgets::CustomButton({.label = texts().share(), .onPressed = [this] { shareInvoice(); }, .icon = "share"}, bar);
    open_ = new widgets::CustomButton(
        {.label = texts().viewPicture(), .onPressed = [this] { openInvoice(); }, .color = QColor(0x37, 0x62, 0x81), .icon = "image"}, bar);
    buttons->addWidget(share_, 1);
    buttons->addWidget(open_, 1);
    layout->addWidget(bar);
}

// The parameters are copied, given the new label and set again, so each button keeps its handler,
// colour and icon.
void InvoicePage::retranslate() {
    appBar_->setTitle(texts().invoicePreview());
    for (const auto& [button, label] : {std::pair{share_, texts().share()}, std::pair{open_, texts().viewPicture()}}) {
        auto params = button->params();
        params.label = label;
        button->setParams(std::move(params));
    }
}

// The path is assigned by the last step of the guarded block, so a failure in any step before it
// leaves the result empty.
std::optional<QString> InvoicePage::generateInvoiceImage() {
    std::optional<QString> saved;
    app::guard(this, kSaveFailed, [&] {
        // The width is held to at least 1, so a view that has no width yet does not ask for a
        // picture of width zero.
        const QImage picture = view_->picture().render(std::max<qreal>(view_->invoiceWidth(), 1));
        printing::recordPictureProblems(view_->picture().problems(), app::reportTo(this));
        saved = printing::PdfApi::saveDocument(freshName(), pngBytes(picture));
    });
    // A failed save keeps the earlier path, and openInvoice can go on using that picture.
    if (saved) savedPath_ = saved;
    return saved;
}

// When nothing was saved before and saving fails now, openFile receives an empty path.
void InvoicePage::openInvoice() {
    const std::optional<QString> path = savedPath_ ? savedPath_ : generateInvoiceImage();
    printing::PdfApi::openFile(path, app::reportTo(this), opener_, kOpenFailed);
}

// The picture is saved before the folder is asked for. If the user cancels, the new file stays in
// the documents folder and savedPath_ already names it.
void InvoicePage::shareInvoice() {
    const std::optional<QString> path = generateInvoiceImage();
    if (!path) return;
    const std::optional<QString> folder = chooseFolder_();
    if (!folder) return;
    app::guard(this, kSaveFailed, [&] {
        QFile source(*path);
        // Turned into an exception so that a file that cannot be read ends up in app::guard like a
        // failed save.
        if (!source.open(QIODevice::ReadOnly)) throw std::runtime_error(source.errorString().toStdString());
        // The copy keeps the name of the saved file, for example invoice_1000.png in both folders.
        printing::PdfApi::saveDocumentAt(QDir(*folder).filePath(QFileInfo(*path).fileName()), source.readAll());
        // Reached only when nothing above has thrown.
        showSnackBar(*this, texts().invoiceReady(), app::SnackType::success);
    });
}

}  // namespace invoice
