/*
 * Shows a PDF file page by page and exports what the viewer shows as a picture. The navigator of
 * the PDF view leads: the buttons only ask it to jump, and its page change signal moves current_,
 * from which refresh() redraws the label and the buttons. current_ counts from 1 while the
 * navigator counts from 0. Sharing renders the view into a temporary PNG and then copies that into
 * a folder the user chooses.
 */
#include "pdf_preview_page.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/custom_app_bar.h"
#include "printing/output/pdf_api.h"
#include "screens/ware_screen/print/services/print_tools.h"
#include "screens/ware_screen/print_routes.h"
#include "services/files/whole_file.h"
#include "common/widgets/plain_label.h"

namespace print {

namespace {

const app::AppLocalizations& previewTexts() { return app::AppLocalizations::current(); }

// Codes without a text of their own end in the general unknown error.
QString loadError(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::FileNotFound: return previewTexts().pdfFileNotFound();
    case QPdfDocument::Error::InvalidFileFormat: return previewTexts().pdfInvalid();
    case QPdfDocument::Error::IncorrectPassword: return previewTexts().pdfHasPassword();
    case QPdfDocument::Error::UnsupportedSecurityScheme: return previewTexts().pdfSecurityUnsupported();
    case QPdfDocument::Error::DataNotYetAvailable: return previewTexts().pdfNotReady();
    default: return previewTexts().unknownError();
    }
}

}  // namespace

PdfPreviewPage::PdfPreviewPage(const QString& path, app::PathPicker chooseFolder, QWidget* parent)
    : Page(kPdfPreviewRoute.name(), parent),
      chooseFolder_(std::move(chooseFolder)),
      document_(new QPdfDocument(this)),
      view_(new QPdfView(this)),
      label_(new widgets::PlainLabel(this)),
      next_(new QPushButton(QStringLiteral("‹"), this)),
      previous_(new QPushButton(QStringLiteral("›"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Made before the bar, which takes it in its list of buttons; retranslate() later gives the
    // button its tooltip and the bar its title, so both must exist by then.
    share_ = new widgets::CustomIconButton(
        {.onTap = [this] { sharePage(); }, .icon = QStringLiteral("share"), .color = Qt::white});
    share_->setObjectName(QStringLiteral("sharePage"));
    bar_ = new widgets::CustomAppBar(QString(), {share_}, widgets::CustomAppBar::Corners::square, 60, this);
    layout->addWidget(bar_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setDocument(document_);
    layout->addWidget(view_, 1);

    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 8, 0, 20);
    label_->setStyleSheet(QStringLiteral("color: white; background: #37474F; border-radius: 8px; padding: 4px 12px;"));
    for (QPushButton* button : {next_, previous_}) button->setFixedSize(36, 36);
    row->addStretch(1);
    // In reading order: next, the label, previous.
    row->addWidget(next_);
    row->addWidget(label_);
    row->addWidget(previous_);
    row->addStretch(1);
    layout->addWidget(bar);

    QPdfPageNavigator* pages = view_->pageNavigator();
    // The navigator counts from 0, so the one-based current_ is already the index of the following
    // page: at page 3, jump(3) shows page 4. The zoom in use is passed along to keep it.
    connect(next_, &QPushButton::clicked, this, [this, pages] {
        pages->jump(current_, {}, pages->currentZoom());
    });
    // Two less for the same reason: at page 3, jump(1) shows page 2. refresh() disables the button
    // on page 1, where the index would be negative.
    connect(previous_, &QPushButton::clicked, this, [this, pages] {
        pages->jump(current_ - 2, {}, pages->currentZoom());
    });
    // Scrolling by hand moves the label too.
    connect(pages, &QPdfPageNavigator::currentPageChanged, this, [this](int page) {
        // The first page is current from the start, and a signal for the page already shown needs
        // no new label.
        if (page + 1 == current_) return;
        current_ = page + 1;
        refresh();
    });

    // When loading fails count_ stays empty, which gives the label its question mark and keeps the
    // next button disabled.
    const QPdfDocument::Error error = document_->load(path);
    if (error == QPdfDocument::Error::None) count_ = document_->pageCount();
    else queueSnackBar(previewTexts().pdfNotLoaded(loadError(error)), app::SnackType::error);
    // Sets the first texts and the first button states, so it has to follow both the building of
    // the widgets and the page count.
    retranslate();
}

void PdfPreviewPage::retranslate() {
    setLayoutDirection(app::LanguageSwitch::direction());
    bar_->setTitle(previewTexts().pdfPreview());
    share_->setToolTip(widgets::plainToolTip(previewTexts().shareCurrentPage()));
    refresh();
}

std::optional<QString> PdfPreviewPage::pagePicture() const {
    constexpr qreal kDensity = 3;
    // A view of 400 by 600 gives a picture of 1200 by 1800 pixels. A view without area gives a
    // null picture, which ends the method with no path.
    QImage picture(view_->size() * kDensity, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return std::nullopt;
    // Makes the painter work in the view's own coordinates. Without it the view would fill only a
    // third of the width and of the height.
    picture.setDevicePixelRatio(kDensity);
    picture.fill(Qt::white);
    view_->render(&picture);
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("pdf_page_%1.png").arg(current_));
    // A failed encoding is thrown from inside the writer, so that it reaches the caller as an
    // error and not as a path to a broken picture.
    services::writeWholeFile(path, [&](QIODevice& file) {
        if (!picture.save(&file, "PNG")) throw printing::DocumentFileError("cannot make the picture " + path.toStdString());
    });
    return path;
}

// The picture is made before the folder chooser opens, so it shows the page as it was at the tap.
// Closing the chooser copies nothing, and the temporary picture stays where it was written.
void PdfPreviewPage::sharePage() {
    app::guard(this, previewTexts().sharingFailed(), [this] {
        const std::optional<QString> picture = pagePicture();
        if (!picture) return;
        if (const std::optional<QString> folder = chooseFolder_()) PrintTools::copyInto(*picture, *folder);
    });
}

// Gives plain digits, such as 2/14; refresh() turns them into the digits of the language for the
// label alone.
QString PdfPreviewPage::pageLabel() const {
    return QStringLiteral("%1/%2").arg(current_).arg(count_ ? QString::number(*count_) : QStringLiteral("?"));
}

void PdfPreviewPage::refresh() {
    label_->setText(app::shownDigits(pageLabel()));
    // An unknown count disables the button, since there is no last page to compare with.
    next_->setEnabled(count_ && current_ < *count_);
    previous_->setEnabled(current_ >= 2);
}

}  // namespace print
