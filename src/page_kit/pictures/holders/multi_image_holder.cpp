/*
 * Turns clicks on the large picture and on the strip into changes for the owner of the picture
 * list. An action ends in report(), which passes a change built by ImageListTools to
 * onImagesChanged; the screen follows when the owner answers with setParams(). Picking and editing
 * finish in callbacks that can run after this widget is gone, so those hold it through a QPointer.
 * Sharing reports no change and writes to the clipboard instead.
 */
#include "multi_image_holder.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/l10n/app_localizations.h"
#include "app/errors/error_handler.h"
#include "app/shell/page.h"
#include "page_kit/pictures/image_compression_dialog.h"
#include "common/widgets/message_bar.h"
#include "image_gallery_strip.h"
#include "main_image_display.h"
#include "services/regular_file.h"

namespace imaging {

namespace {

// The desktop has no share sheet: the picture goes to the clipboard as an
// image and as a file, so it can be pasted into a message or a folder.
void copyPictureToClipboard(const QString& path) {
    const QImage image(path);
    if (image.isNull()) throw std::runtime_error(("cannot read the picture " + path).toStdString());
    // Allocated after the check, so the throw above leaves nothing to free; setMimeData hands it
    // to the clipboard, which then owns it.
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setText(app::AppLocalizations::current().sharePictureText());
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

MultiImageHolder::MultiImageHolder(Params params, ImageServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), display_(new MainImageDisplay({}, this)),
      strip_(new ImageGalleryStrip({}, this)) {
    setObjectName(QStringLiteral("multiImageHolder"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(display_);
    column->addWidget(strip_);
    setParams(std::move(params));
}

// Both children get the same main path, so the panel and the strip's selection stay in step.
void MultiImageHolder::setParams(Params params) {
    params_ = std::move(params);
    display_->setParams({.imagePath = params_.mainImagePath,
                         .onEdit = [this] { _editImage(); },
                         .onDelete = [this] { _deleteImage(); },
                         .onShare = [this] { _shareImage(); }});
    strip_->setParams({.images = params_.images,
                       .selectedPath = params_.mainImagePath,
                       .onSelect = [this](const QString& path) { selectImage(path); },
                       .onAdd = [this] { _pickImage(); }});
}

// Leaves params_ alone, so a change the owner ignores has no effect here. An owner without a
// callback is allowed.
void MultiImageHolder::report(const ImagesChange& change) {
    if (params_.onImagesChanged) params_.onImagesChanged(change);
}

void MultiImageHolder::selectImage(const QString& path) { report(ImageListTools::makeMain(path)); }

void MultiImageHolder::_pickImage() {
    try {
        const std::optional<QString> picked = services_.pickFile();
        if (!picked) return;
        services::checkRegularFile(*picked);
        // The dialog hands its final file back by closing with it.
        auto dialogHandle = std::make_shared<QPointer<ImageCompressionDialog>>();
        // The constructor wants the callback before the dialog's address exists, so the callback
        // shares a QPointer that is filled right after; it turns null if the dialog is deleted.
        auto* dialog = new ImageCompressionDialog(
            *picked, [dialogHandle](const QString& finalPath) {
                if (*dialogHandle) (*dialogHandle)->closeWith(finalPath);
            },
            services_);
        *dialogHandle = dialog;
        dialog->setDismissible(false);
        QPointer<MultiImageHolder> self(this);
        dialog->open(this, [self](const widgets::DialogResult& result) {
            // The pointer form of any_cast gives null when the dialog closed without a QString, so
            // a dismissed dialog adds nothing.
            const QString* finalPath = std::any_cast<QString>(&result);
            if (!self || !finalPath) return;
            // Adds to the list as it is at closing time, so a setParams() call made during the
            // dialog is not undone.
            self->report(ImageListTools::add(self->params_.images, *finalPath));
        });
    } catch (...) {
        app::ErrorHandler::errorManger(pageOf(this), std::current_exception(),
                                       {.showSnackbar = true, .title = app::AppLocalizations::current().picturesNotPicked()});
    }
}

void MultiImageHolder::_editImage() {
    if (!params_.mainImagePath) return;
    // Copied because setParams() may change the main picture while the editor is open; the result
    // must replace the picture that was opened.
    const QString mainImage = *params_.mainImagePath;
    QPointer<MultiImageHolder> self(this);
    services_.editor(this, mainImage, [self, mainImage](const std::optional<QString>& edited) {
        if (!self || !edited) return;
        self->report(ImageListTools::edit(self->params_.images, mainImage, *edited));
    });
}

void MultiImageHolder::_deleteImage() {
    if (!params_.mainImagePath) return;
    report(ImageListTools::remove(params_.images, *params_.mainImagePath));
}

void MultiImageHolder::_shareImage() {
    if (!params_.mainImagePath) return;
    try {
        // An unreadable picture throws here, before the success message is shown.
        copyPictureToClipboard(*params_.mainImagePath);
        widgets::showSnackBar(this, app::AppLocalizations::current().pictureCopiedForSharing(), app::SnackType::success);
    } catch (...) {
        app::ErrorHandler::errorManger(pageOf(this), std::current_exception(),
                                       {.showSnackbar = true, .title = app::AppLocalizations::current().pictureNotShared()});
    }
}

}  // namespace imaging
