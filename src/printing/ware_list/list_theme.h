#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <optional>

#include "model/print_settings.h"
#include "printing/invoice/picture_loader.h"
#include "printing/layout/document.h"
#include "printing/layout/page_format.h"

namespace printing {

// The look every ware-list document shares, read from the print settings:
// the page format, the colours, the document font and the page decoration.
class ListTheme {
public:
    explicit ListTheme(const model::PrintSettings& settings);

    // The ISO size the settings name ("A4", "A5", "A3"; anything else A4),
    // turned to landscape unless the orientation is "عمودی".
    PageFormat pageFormat() const;
    bool isLandscape() const;

    // The document font at `points` times the text scale.
    QFont scaledFont(qreal points) const;
    // The document font at exactly `points`.
    QFont font(qreal points) const;
    qreal textScale() const;

    QColor tableBorderColor() const;
    std::optional<QColor> tableBackgroundColor() const;
    std::optional<QColor> alternateRowColor() const;
    // White text in the header and footer instead of black.
    QColor headerTextColor() const;

    // The page background (colour and picture) and the watermark; pictures
    // that cannot be read are left out and told to the loader.
    void decorate(Document& document, PictureLoader& pictures) const;

    static QColor fromArgb(int64_t argb);

private:
    const model::PrintSettings& settings_;
};

// The picture at an optional path when the file is there: a path not set or
// naming no file leaves the picture out quietly, a file that is no picture
// is told to the loader.
QImage presentPicture(PictureLoader& pictures, const std::optional<std::string>& path);

// A picture scaled to cover `size` in proportion, its middle kept.
QImage coverCropped(const QImage& picture, QSizeF size);

}  // namespace printing
