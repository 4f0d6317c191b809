/*
 * Keeps an edit history over an unchanged source picture and renders it by replaying the
 * operations. apply() stores steps, done_ marks how many of them count, and undo and redo only
 * move that mark. Rendering starts from the source each time and passes one image through
 * applyOperation() in order, either at full size or on a reduced copy with a matching scale. The
 * file also reads pictures from disk and encodes them as JPEG.
 */
#include "edit_document.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "common/widgets/blur.h"
#include "layer_painter.h"
#include "picture_transform.h"

namespace image_editor {

namespace {

// The blur's sigma at full strength, as a share of the shorter side.
constexpr qreal kBlurShare = 0.03;

// Gives RGB32 for any picture that is not null; a null one is handed back as it is.
QImage opaqueOnWhite(const QImage& image) {
    if (image.isNull()) return image;
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

}  // namespace

EditDocument::EditDocument(const QImage& source) : source_(opaqueOnWhite(source)) {}

std::vector<Operation> EditDocument::operations() const {
    std::vector<Operation> all;
    // Steps from done_ onwards have been undone; they stay in steps_ for redo but do not count
    // here.
    for (std::size_t i = 0; i < done_; ++i) all.insert(all.end(), steps_[i].begin(), steps_[i].end());
    return all;
}

bool EditDocument::apply(const Operation& operation) { return apply(std::vector<Operation>{operation}); }

bool EditDocument::apply(const std::vector<Operation>& step) {
    std::vector<Operation> kept;
    std::copy_if(step.begin(), step.end(), std::back_inserter(kept),
                 [](const Operation& operation) { return !changesNothing(operation); });
    // Returns before the history is cut, so a step that changes nothing leaves the redo steps in
    // place.
    if (kept.empty()) return false;
    // Drops the undone steps: with three steps and two undone, done_ is 1, one step remains, and
    // the new one becomes the second.
    steps_.resize(done_);
    steps_.push_back(std::move(kept));
    ++done_;
    return true;
}

// The reference points into steps_, or to a shared empty list, so do not hold it across a call to
// apply().
const std::vector<Operation>& EditDocument::lastStep() const {
    static const std::vector<Operation> none;
    return canUndo() ? steps_[done_ - 1] : none;
}

void EditDocument::undo() {
    if (canUndo()) --done_;
}

void EditDocument::redo() {
    if (canRedo()) ++done_;
}

// Of all the operations only a Transform alters the size, so the answer comes without rendering.
QSize EditDocument::imageSize() const {
    QSize size = source_.size();
    for (const Operation& operation : operations())
        if (const auto* transform = std::get_if<Transform>(&operation)) size = transformedSize(size, *transform);
    return size;
}

QImage EditDocument::render() const { return renderOperations(source_, operations(), 1); }

QImage EditDocument::render(const QImage& scaledSource, qreal scale) const {
    return renderOperations(opaqueOnWhite(scaledSource), operations(), scale);
}

// `start` is taken by value, so the caller's image, such as source_, stays as it was.
QImage EditDocument::renderOperations(QImage start, const std::vector<Operation>& operations, qreal scale) {
    for (const Operation& operation : operations) applyOperation(start, operation, scale);
    return start;
}

void EditDocument::applyOperation(QImage& image, const Operation& operation, qreal scale) {
    if (image.isNull()) return;
    if (const auto* transform = std::get_if<Transform>(&operation)) {
        image = applyTransform(image, *transform, scale);
    } else if (const auto* filter = std::get_if<Filter>(&operation)) {
        // Written to the pixels at once, so rounding and clamping happen between successive
        // operations; two filters in a row are not folded into one matrix.
        colourFilterMatrix(filter->filter).applyTo(image);
    } else if (const auto* adjustment = std::get_if<Adjustment>(&operation)) {
        colourAdjustmentMatrix(adjustment->values).applyTo(image);
    } else if (const auto* blur = std::get_if<Blur>(&operation)) {
        // Taken from the image at hand, so it needs no `scale`: strength 0.5 gives sigma 12 on a
        // shorter side of 800 and 3 on a preview with 200.
        const qreal sigma = blur->strength * kBlurShare * std::min(image.width(), image.height());
        if (sigma > 0) image = widgets::gaussianBlur(image, sigma).convertToFormat(QImage::Format_RGB32);
    } else {
        QPainter painter(&image);
        // Layers are stored in full-resolution pixels; at scale 0.25 a point at x = 400 is painted
        // at 100, and widths shrink alike.
        painter.scale(scale, scale);
        paintLayer(painter, operation);
    }
}

// apply() uses this to filter a step. A stroke with a single point counts as a change, text made
// only of spaces does not.
bool EditDocument::changesNothing(const Operation& operation) {
    if (const auto* stroke = std::get_if<Stroke>(&operation)) return stroke->points.empty() || stroke->width <= 0;
    if (const auto* text = std::get_if<TextLayer>(&operation)) return text->text.trimmed().isEmpty();
    if (const auto* sticker = std::get_if<Sticker>(&operation)) return sticker->emoji.isEmpty() || sticker->size <= 0;
    if (const auto* transform = std::get_if<Transform>(&operation)) return transform->isIdentity();
    if (const auto* filter = std::get_if<Filter>(&operation)) return filter->filter == ColourFilter::none;
    if (const auto* adjustment = std::get_if<Adjustment>(&operation)) return adjustment->values.isNeutral();
    if (const auto* blur = std::get_if<Blur>(&operation)) return blur->strength <= 0;
    // A kind of operation with no line above ends here and is dropped by apply(), so a new kind
    // needs its own test.
    return true;
}

QImage loadPicture(const QString& path) {
    QImageReader reader(path);
    // QImageReader ignores the recorded orientation unless told otherwise, and this must be set
    // before read().
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A failed save also returns empty, so a partly written buffer is not handed out.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", quality)) return {};
    return bytes;
}

}  // namespace image_editor
