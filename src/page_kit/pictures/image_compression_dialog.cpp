/*
 * Runs one picture through compression and optional editing and hands a final file to onConfirm.
 * It works on a copy beside the picked picture: settings or an edit start a run in the
 * PreviewCompressor, whose result lands in compressedBytes_, and confirm() writes those bytes to a
 * new file. The card is replaceable and steps aside for the editor, while the dialog object keeps
 * the state. Closing goes through finish(), which acts once, guarded by finished_, and removes the
 * working copy.
 */
#include "image_compression_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "image_compression_card.h"
#include "image_files.h"
#include "services/files/whole_file.h"

namespace imaging {

namespace {

const QString kCompressFailed = QStringLiteral("خطا در فشرده‌سازی تصویر");
const QString kConfirmFailed = QStringLiteral("خطا در ذخیره تغییرات نهایی");
const QString kRemoveFailed = QStringLiteral("ImageCompressionDialog - remove working copy error");

// False for a missing path and for a directory as well as for a file that is gone.
bool exists(const std::optional<QString>& path) { return path && QFileInfo(*path).isFile(); }

}  // namespace

// compressor_ is built from services_, so services_ must stay declared before it; members are
// initialised in declaration order.
ImageCompressionDialog::ImageCompressionDialog(QString imagePath, OnConfirm onConfirm, ImageServices services)
    : imagePath_(std::move(imagePath)), onConfirm_(std::move(onConfirm)), services_(std::move(services)),
      compressor_(new PreviewCompressor(services_.compress, this)) {
    connect(compressor_, &PreviewCompressor::finished, this, &ImageCompressionDialog::compressionFinished);
}

// Gone with its window while still open: nothing of it stays on disk.
ImageCompressionDialog::~ImageCompressionDialog() {
    if (finished_) return;
    // Set before the card is dismissed, so that the close callback finds the dialog finished and
    // does not run finish() during destruction.
    finished_ = true;
    removeWorkingCopy();
    if (card_) card_->dismiss();
}

// The dialog becomes a child of the window and so goes away with it. The card comes up before the
// preparation starts, to show the spinner meanwhile.
void ImageCompressionDialog::open(QWidget* context, widgets::DialogCallback onClosed) {
    if (context_ || finished_) return;
    context_ = context;
    onClosed_ = std::move(onClosed);
    setParent(context ? context->window() : nullptr);
    showCard();
    _initializeDialog();
}

void ImageCompressionDialog::setDismissible(bool dismissible) {
    dismissible_ = dismissible;
    if (card_) card_->setDismissible(dismissible);
}

app::UiContext* ImageCompressionDialog::context() const { return pageOf(context_); }

void ImageCompressionDialog::record(const QString& title, bool showBar) {
    app::ErrorHandler::errorManger(context(), std::current_exception(), {.showSnackbar = showBar, .title = title});
}

void ImageCompressionDialog::_initializeDialog() {
    try {
        const QString working = stampedPathBeside(imagePath_, kWorkingPrefix, services_.clock());
        services::copyWholeFile(imagePath_, working);
        // Stored after the copy succeeded, so a failed copy leaves no path behind for later steps.
        workingPath_ = working;
        _getOriginalImageSize();
        _compressImage();
        // The card leaves its spinner when the first run is over, so the preview is settled when
        // the controls appear.
        compressor_->whenIdle([this] {
            isReady_ = true;
            emit changed();
        });
    } catch (...) {
        record(app::AppLocalizations::current().pictureNotPrepared(), true);
        dismiss();
    }
}

void ImageCompressionDialog::_getOriginalImageSize() {
    if (!exists(workingPath_)) return;
    workingSize_ = QFileInfo(*workingPath_).size();
    // Read from the header alone: the picture is decoded by the compression run.
    const QSize picture = QImageReader(*workingPath_).size();
    settings_ = settings_.fittedTo(picture.width(), picture.height());
}

void ImageCompressionDialog::_compressImage() {
    if (!compressionEnabled_) {
        // The picture as it is; a run still under way was for settings no
        // longer shown.
        try {
            if (exists(workingPath_)) compressedBytes_ = readWholeFile(*workingPath_);
        } catch (...) {
            // Dropping the old bytes makes the card show the failure instead of a preview that no
            // longer matches the settings.
            compressedBytes_.reset();
            record(kCompressFailed, false);
        }
        compressor_->cancel();
        emit changed();
        return;
    }
    if (!exists(workingPath_)) return;
    QByteArray source;
    try {
        source = readWholeFile(*workingPath_);
    } catch (...) {
        compressionEnabled_ = false;
        compressor_->cancel();
        record(kCompressFailed, false);
        emit changed();
        return;
    }
    // The earlier bytes stay until compressionFinished() replaces them; the signal below lets the
    // card show that a run is under way.
    compressor_->request(std::move(source), settings_);
    emit changed();
}

void ImageCompressionDialog::compressionFinished(const PreviewCompressor::Result& bytes) {
    // A failed run overwrites the earlier bytes with an empty result, so an outdated preview
    // cannot be confirmed.
    compressedBytes_ = bytes;
    emit changed();
}

void ImageCompressionDialog::setCompressionEnabled(bool enabled) {
    if (enabled == compressionEnabled_) return;
    compressionEnabled_ = enabled;
    emit changed();
    _compressImage();
}

void ImageCompressionDialog::setQuality(int quality) {
    // A value outside the range is pulled in, so 120 becomes 100, before the comparison with the
    // current quality.
    quality = std::clamp(quality, 0, 100);
    if (quality == settings_.quality) return;
    settings_.quality = quality;
    emit changed();
    _compressImage();
}

void ImageCompressionDialog::setWidthText(const QString& text) {
    const std::optional<int> width = readDimension(text);
    // Text that gives no dimension keeps the last width. The height is not adjusted to a new
    // width.
    if (!width || *width == settings_.width) return;
    settings_.width = *width;
    emit changed();
    _compressImage();
}

void ImageCompressionDialog::setHeightText(const QString& text) {
    const std::optional<int> height = readDimension(text);
    if (!height || *height == settings_.height) return;
    settings_.height = *height;
    emit changed();
    _compressImage();
}

// The editor starts from the preview of the settings shown, so it waits for
// their run.
void ImageCompressionDialog::edit() {
    // Editing and confirming exclude each other: one rewrites the working copy, the other deletes
    // it.
    if (editing_ || confirming_ || finished_ || !workingPath_) return;
    editing_ = true;
    compressor_->whenIdle([this] { startEdit(); });
}

void ImageCompressionDialog::startEdit() {
    if (finished_) return;
    try {
        // The editor takes a path, so the preview is written over the working copy. Later
        // compression runs read that file too.
        if (compressedBytes_ && exists(workingPath_)) services::writeWholeFile(*workingPath_, *compressedBytes_);
    } catch (...) {
        editing_ = false;
        record(app::AppLocalizations::current().pictureNotEdited(), true);
        return;
    }
    // The card must be gone before the editor opens; editFinished() builds a new one.
    stepAside();
    QPointer<ImageCompressionDialog> self(this);
    services_.editor(context_, *workingPath_, [self](const std::optional<QString>& edited) {
        // An edit that comes back to a dialog already gone has no one to
        // use it.
        if (!self) {
            if (edited) QFile::remove(*edited);
            return;
        }
        self->editFinished(edited);
    });
}

void ImageCompressionDialog::editFinished(const std::optional<QString>& editedPath) {
    editing_ = false;
    if (finished_) {
        // The picked picture is spared even if the editor returned its path.
        if (editedPath && *editedPath != imagePath_) QFile::remove(*editedPath);
        return;
    }
    showCard();
    if (!editedPath) return;
    // An editor that saved to the same path has updated the working copy in place, and deleting it
    // would lose the edit.
    if (workingPath_ && *workingPath_ != *editedPath) removeWorkingCopy();
    workingPath_ = editedPath;
    emit changed();
    _getOriginalImageSize();
    _compressImage();
}

// What is confirmed is made from the settings shown: a run still waiting or
// under way is awaited first.
void ImageCompressionDialog::confirm() {
    if (confirming_ || editing_ || finished_) return;
    if (!compressor_->isBusy() && !compressedBytes_) return;
    confirming_ = true;
    // Sent before the wait, so the button shows its loading state until the run ends.
    emit changed();
    compressor_->whenIdle([this] {
        confirming_ = false;
        writeFinal();
        emit changed();
    });
}

void ImageCompressionDialog::writeFinal() {
    if (!compressedBytes_ || finished_) return;  // the newest run failed: its preview says so
    try {
        const QString finalPath = stampedPathBeside(workingPath_.value_or(imagePath_), kFinalPrefix, services_.clock());
        services::writeWholeFile(finalPath, *compressedBytes_);
        // Follows the write, so a failed write leaves the working copy for another try.
        removeWorkingCopy();
        onConfirm_(finalPath);
    } catch (...) {
        record(kConfirmFailed, false);
    }
}

void ImageCompressionDialog::removeWorkingCopy() {
    if (!workingPath_) return;
    const QString path = *workingPath_;
    // Forgotten before the deletion, so a second call does nothing even if the file could not be
    // deleted.
    workingPath_.reset();
    // The picked picture itself is the user's, never a working file.
    if (path == imagePath_ || !QFileInfo::exists(path)) return;
    if (!QFile::remove(path)) {
        app::ErrorHandler::errorManger(context(), nullptr,
                                       {.errorText = QStringLiteral("cannot delete ") + path, .title = kRemoveFailed});
    }
}

void ImageCompressionDialog::showCard() {
    if (card_ || finished_) return;
    auto* card = new ImageCompressionCard(*this);
    card->setDismissible(dismissible_);
    card_ = card;
    card->open(context_, [this, card](const widgets::DialogResult& result) {
        // Compared because card_ may already be empty or point to a newer card.
        if (card_ == card) card_ = nullptr;
        cardClosed(result);
    });
}

void ImageCompressionDialog::stepAside() {
    ImageCompressionCard* card = card_;
    if (!card) return;
    card_ = nullptr;
    // Tells cardClosed() that this close is not the end of the dialog. The flag covers just a
    // close callback that runs inside dismiss().
    steppingAside_ = true;
    card->dismiss();
    steppingAside_ = false;
}

void ImageCompressionDialog::cardClosed(const widgets::DialogResult& result) {
    if (steppingAside_) return;
    finish(result);
}

// With a card open, the result travels through the card; while the editor has replaced it, the
// dialog finishes directly.
void ImageCompressionDialog::closeWith(widgets::DialogResult result) {
    if (finished_) return;
    if (ImageCompressionCard* card = card_) {
        card->closeWith(std::move(result));  // comes back through cardClosed
        return;
    }
    finish(result);
}

// The flag goes up first, so a nested call returns at once. The callback is moved out and runs at
// most once. Deletion is deferred because the caller may be a method of this dialog, as when
// writeFinal() calls onConfirm_ and that closes the dialog.
void ImageCompressionDialog::finish(const widgets::DialogResult& result) {
    if (finished_) return;
    finished_ = true;
    compressor_->cancel();
    removeWorkingCopy();
    if (auto onClosed = std::move(onClosed_)) onClosed(result);
    deleteLater();
}

}  // namespace imaging
