#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "common/widgets/modal_card.h"
#include "image_compression_card.h"
#include "image_services.h"
#include "preview_compressor.h"

namespace app {
class UiContext;
}

namespace imaging {

// Prepares a picture the user has just picked: a working copy beside it, a
// compressed preview with its size, the compression settings, an edit in the
// image editor, and on confirmation a final file beside the picture, whose
// path goes to `onConfirm`. The dialog does not close itself on
// confirmation; its owner closes it (closeWith). Its close button closes it
// without a result.
//
// The dialog is shown as a card over its owner's window. While the image
// editor page is open the card steps aside, since a card lies above every
// page of its window, and comes back when the editor closes; the dialog, its
// settings and its result stay one throughout.
//
// No working file outlives the dialog: it is deleted on confirmation and
// whenever the dialog closes.
class ImageCompressionDialog final : public QObject {
    Q_OBJECT
public:
    using OnConfirm = std::function<void(const QString& finalPath)>;

    ImageCompressionDialog(QString imagePath, OnConfirm onConfirm, ImageServices services = {});
    ~ImageCompressionDialog() override;

    // Shows the card over the window of `context` and prepares the working
    // copy. `onClosed` hears the result the dialog closes with (none: closed
    // without one). From now on the dialog belongs to that window and
    // deletes itself after it closes.
    void open(QWidget* context, widgets::DialogCallback onClosed = {});
    void closeWith(widgets::DialogResult result);
    void dismiss() { closeWith({}); }
    // Whether a tap outside the card or Escape closes it; true unless changed.
    void setDismissible(bool dismissible);

    // The card shown now; none while the editor is open or after closing.
    ImageCompressionCard* card() const { return card_; }

    const QString& imagePath() const { return imagePath_; }
    int quality() const { return settings_.quality; }
    int width() const { return settings_.width; }
    int height() const { return settings_.height; }
    bool isCompressing() const { return compressor_->isBusy(); }
    bool isReady() const { return isReady_; }
    bool compressionEnabled() const { return compressionEnabled_; }
    const std::optional<QString>& workingPath() const { return workingPath_; }
    const std::optional<QByteArray>& compressedBytes() const { return compressedBytes_; }
    qint64 workingSize() const { return workingSize_; }
    // A confirmation waits for the run of the newest settings.
    bool isConfirming() const { return confirming_; }

    // The controls.
    void setCompressionEnabled(bool enabled);
    void setQuality(int quality);
    // A width or height typed into its field; text that is no whole number
    // above 0 changes nothing.
    void setWidthText(const QString& text);
    void setHeightText(const QString& text);
    void edit();     // "ویرایش"
    void confirm();  // "تأیید"

signals:
    // Any of the values above changed; the card shows them anew.
    void changed();

private:
    void _initializeDialog();
    void _getOriginalImageSize();
    void _compressImage();
    void compressionFinished(const PreviewCompressor::Result& bytes);
    void startEdit();
    void editFinished(const std::optional<QString>& editedPath);
    void writeFinal();
    void showCard();
    void stepAside();
    void cardClosed(const widgets::DialogResult& result);
    void finish(const widgets::DialogResult& result);
    void removeWorkingCopy();
    void record(const QString& title, bool showBar);
    app::UiContext* context() const;

    QString imagePath_;
    OnConfirm onConfirm_;
    ImageServices services_;
    PreviewCompressor* compressor_;
    CompressionSettings settings_;
    bool isReady_ = false;
    bool compressionEnabled_ = true;
    std::optional<QString> workingPath_;
    std::optional<QByteArray> compressedBytes_;
    qint64 workingSize_ = 0;

    QPointer<QWidget> context_;
    widgets::DialogCallback onClosed_;
    QPointer<ImageCompressionCard> card_;
    bool dismissible_ = true;
    bool editing_ = false;
    bool steppingAside_ = false;
    bool confirming_ = false;
    bool finished_ = false;
};

}  // namespace imaging
