#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "edit_operation.h"

namespace image_editor {

// The picture being edited: the picture as opened and the operations made on
// it, in order. Each step the user takes (one or more operations) is undone
// and redone whole; a new step after an undo drops what could be redone.
class EditDocument {
public:
    // Transparent parts are laid on white, as a JPEG will show them.
    explicit EditDocument(const QImage& source);

    const QImage& source() const { return source_; }
    std::vector<Operation> operations() const;
    // Operations that change nothing (an empty drawing, a neutral filter) are
    // left out; false when nothing was left, so no step was taken.
    bool apply(const Operation& operation);
    bool apply(const std::vector<Operation>& step);
    // The newest step done; empty when there is none.
    const std::vector<Operation>& lastStep() const;

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    void undo();
    void redo();
    // Whether the picture differs from the one opened; undoing every step clears it.
    bool hasChanges() const { return canUndo(); }

    // Full-resolution size of the edited picture.
    QSize imageSize() const;
    // The edited picture at full resolution.
    QImage render() const;
    // The edited picture from a copy of the source reduced by `scale`: the
    // quick preview of a large picture.
    QImage render(const QImage& scaledSource, qreal scale) const;

    // The operations applied to `start`, which is `scale` times the size the
    // operations were made at.
    static QImage renderOperations(QImage start, const std::vector<Operation>& operations, qreal scale);
    static void applyOperation(QImage& image, const Operation& operation, qreal scale);
    static bool changesNothing(const Operation& operation);

private:
    QImage source_;
    std::vector<std::vector<Operation>> steps_;
    std::size_t done_ = 0;
};

// The picture in a file, turned upright as its camera recorded; a null
// picture when the file cannot be read as one.
QImage loadPicture(const QString& path);
// The picture as JPEG bytes; empty when it cannot be encoded.
QByteArray encodeJpeg(const QImage& image, int quality = 92);

}  // namespace image_editor
