/*
 * Turns the stored print settings into the values a ware list is drawn with, and hangs the page
 * decoration on a document. Each getter reads the settings anew and puts a default in place of an
 * unset value, or returns no colour where unset means no fill. The decoration has two layers: the
 * background colour and picture go under the content, the faint watermark grid over it. Pictures
 * are cropped and shrunk once, before the painting callbacks capture them.
 */
#include "list_theme.h"

#include <QFileInfo>
#include <QPainter>

#include "printing/print_fonts.h"

namespace printing {

namespace {

const QString kPortrait = QStringLiteral("عمودی");
constexpr qreal kListMargin = 10;
constexpr qreal kWatermarkBox = 50 * kPointsPerMm;
constexpr qreal kWatermarkStep = 150;
// Starting outside the content leaves no bare edge at the top and left. Steps from -100 give 10
// rows (up to 1250) and 7 columns (up to 800), 70 copies a page, many of them clipped away.
constexpr qreal kWatermarkStart = -100;
// The watermark grid covers the tallest portrait and widest landscape page
// but A3 landscape, the same on every page size.
constexpr qreal kWatermarkBottom = 1190.551181102362 + 100;
constexpr qreal kWatermarkRight = 841.8897637795275 + 100;
constexpr qreal kWatermarkOpacity = 0.1;
// Pictures are kept at about 300 dots per inch of the place they fill.
constexpr qreal kPixelsPerPoint = 300.0 / 72.0;

QString textOf(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QString();
}

void paintWatermark(QPainter& painter, const QImage& picture, const QRectF& content) {
    const QSizeF fitted = QSizeF(picture.size()).scaled(kWatermarkBox, kWatermarkBox, Qt::KeepAspectRatio);
    // The clip and opacity are set before the loop, so every restore inside it returns to them.
    painter.setClipRect(content);
    painter.setOpacity(kWatermarkOpacity);
    for (qreal top = kWatermarkStart; top < kWatermarkBottom; top += kWatermarkStep) {
        for (qreal left = kWatermarkStart; left < kWatermarkRight; left += kWatermarkStep) {
            const QPointF centre = content.topLeft() + QPointF(left, top) + QPointF(kWatermarkBox, kWatermarkBox) / 2;
            // Each copy's shift and turn are undone before the next; otherwise they would add up
            // across the grid.
            painter.save();
            painter.translate(centre);
            painter.rotate(-45);
            // Drawn around the origin, so the turn is about the picture's own middle.
            painter.drawImage(QRectF(QPointF(-fitted.width() / 2, -fitted.height() / 2), fitted), picture);
            painter.restore();
        }
    }
}

}  // namespace

QImage presentPicture(PictureLoader& pictures, const std::optional<std::string>& path) {
    if (!path || !QFileInfo(QString::fromStdString(*path)).isFile()) return {};
    return pictures.load(QString::fromStdString(*path));
}

QImage coverCropped(const QImage& picture, QSizeF size) {
    if (picture.isNull() || size.isEmpty()) return {};
    // The largest rectangle of the frame's shape that fits in the picture: for a 1000 x 1000
    // picture and a 200 x 100 frame it is 1000 x 500, taken from 250 pixels down. That part is
    // then shrunk to 833 x 417; a smaller part is never enlarged.
    const QSizeF cropped = size.scaled(QSizeF(picture.size()), Qt::KeepAspectRatio);
    const QRect middle(QPoint((picture.width() - cropped.width()) / 2, (picture.height() - cropped.height()) / 2),
                       cropped.toSize());
    const QImage part = picture.copy(middle);
    const QSize most = (size * kPixelsPerPoint).toSize();
    return part.width() > most.width() ? part.scaled(most, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : part;
}

// The settings are held by reference and must outlive the theme.
ListTheme::ListTheme(const model::PrintSettings& settings) : settings_(settings) {}

// An unset orientation counts as landscape too.
bool ListTheme::isLandscape() const { return textOf(settings_.pageOrientation) != kPortrait; }

PageFormat ListTheme::pageFormat() const {
    const QString name = textOf(settings_.pageSize);
    QSizeF mm = name == u"A5" ? QSizeF(148, 210) : name == u"A3" ? QSizeF(297, 420) : QSizeF(210, 297);
    if (isLandscape()) mm.transpose();
    return PageFormat::sheet(mm.width(), mm.height(), {kListMargin, kListMargin, kListMargin, kListMargin});
}

qreal ListTheme::textScale() const {
    const double scale = settings_.textScale.value_or(1.0);
    // A zero or negative scale falls back to 1, so it can't produce a font size of zero or less.
    return scale > 0 ? scale : 1.0;
}

QFont ListTheme::font(qreal points) const {
    return PrintFonts::named(QString::fromStdString(settings_.pdfFont.value_or("mitra")), points);
}

QFont ListTheme::scaledFont(qreal points) const { return font(points * textScale()); }

QColor ListTheme::fromArgb(int64_t argb) {
    // Only the low 32 bits count, so -16777216 and 0xFF000000 both give opaque black; the top byte
    // of those is the alpha.
    return QColor::fromRgba(static_cast<QRgb>(static_cast<uint32_t>(argb)));
}

QColor ListTheme::tableBorderColor() const { return fromArgb(settings_.tableBorderColor.value_or(0xFF000000)); }

std::optional<QColor> ListTheme::tableBackgroundColor() const {
    if (!settings_.tableBackgroundColor) return std::nullopt;
    return fromArgb(*settings_.tableBackgroundColor);
}

std::optional<QColor> ListTheme::alternateRowColor() const {
    if (!settings_.alternateRowColor) return std::nullopt;
    return fromArgb(*settings_.alternateRowColor);
}

QColor ListTheme::headerTextColor() const { return settings_.headerTextBright.value_or(false) ? Qt::white : Qt::black; }

void ListTheme::decorate(Document& document, PictureLoader& pictures) const {
    const std::optional<QColor> fill = tableBackgroundColor();
    const QImage background = presentPicture(pictures, settings_.backgroundImagePath);
    const QSizeF page = pageFormat().size;
    const QImage cover = coverCropped(background, page);
    if (fill || !cover.isNull()) {
        // The colour and picture are captured by value, since the callback outlives this call. The
        // colour goes first, so it shows through a picture's transparent parts.
        document.setUnderlay([fill, cover](QPainter& painter, const QRectF& rect, const QRectF&) {
            if (fill) painter.fillRect(rect, *fill);
            if (!cover.isNull()) painter.drawImage(rect, cover);
        });
    }
    QImage watermark = presentPicture(pictures, settings_.watermarkImagePath);
    if (watermark.isNull()) return;
    // About 591 pixels a side; shrinking here once spares each of the grid's copies the full
    // picture.
    const QSize most = QSizeF(kWatermarkBox * kPixelsPerPoint, kWatermarkBox * kPixelsPerPoint).toSize();
    if (watermark.width() > most.width() || watermark.height() > most.height())
        watermark = watermark.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    document.setOverlay([watermark](QPainter& painter, const QRectF&, const QRectF& content) {
        paintWatermark(painter, watermark, content);
    });
}

}  // namespace printing
