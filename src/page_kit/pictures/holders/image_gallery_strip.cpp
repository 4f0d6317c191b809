/*
 * Draws a sideways-scrolling row of square picture tiles and reports clicks on them through the
 * owner's callbacks. The strip keeps its state in params_ and in the layout row_: setParams
 * rebuilds the thumbnails when needed and then marks the selected one, while each tile paints
 * itself from its path, picture and selection flag. A click does not move the frame by itself;
 * that happens when setParams brings a new selectedPath.
 */
#include "image_gallery_strip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/l10n/app_localizations.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "holder_look.h"

namespace imaging {

namespace {

constexpr qreal kRadius = 10;
constexpr int kGap = 8;
constexpr int kFrame = 3;

}  // namespace

// picture_ is read from the member path_, since the parameter has been moved from by then. This
// relies on path_ being declared before picture_.
GalleryTile::GalleryTile(std::optional<QString> path, QWidget* parent)
    : QAbstractButton(parent), path_(std::move(path)), picture_(path_ ? Picture::fromFile(*path_, 320) : Picture()) {
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(path_ ? *path_ : app::AppLocalizations::current().addPicture());
}

void GalleryTile::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

void GalleryTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(tile, kRadius, kRadius);
    if (!path_) {
        painter.fillPath(shape, underMouse() ? kPanelFill : QColor(Qt::white));
        painter.setPen(QPen(kBlueGrey, 1));
        painter.drawPath(shape);
        const QRectF plus(tile.center() - QPointF(16, 16), QSizeF(32, 32));
        widgets::paintMaterialIcon(painter, plus, QStringLiteral("add"), kBlueGrey.darker(120));
    } else {
        painter.fillPath(shape, kPanelFill);
        if (picture_.isNull()) {
            const QRectF mark(tile.center() - QPointF(14, 14), QSizeF(28, 28));
            widgets::paintMaterialIcon(painter, mark, QStringLiteral("broken_image"), QColor(0, 0, 0, 80));
        }
        picture_.paintCover(painter, tile, kRadius);
        if (selected_) {
            QColor veil = widgets::kBrandColor;
            veil.setAlphaF(0.5);
            painter.fillPath(shape, veil);
            const QRectF check(tile.center() - QPointF(15, 15), QSizeF(30, 30));
            widgets::paintMaterialIcon(painter, check, QStringLiteral("check_circle"), Qt::white);
            painter.setPen(QPen(widgets::kBrandColor, kFrame));
            painter.setBrush(Qt::NoBrush);
            // A pen is centred on its outline, so moving in by half its width (1.5 of 3) keeps the
            // frame's outer edge on the tile's edge; the radius shrinks equally, to 8.5.
            const qreal in = kFrame / 2.0;
            painter.drawRoundedRect(tile.adjusted(in, in, -in, -in), kRadius - in, kRadius - in);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(widgets::kBrandColor, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Four pixels in, the 1.5 wide dotted line covers 3.25 to 4.75, just clear of the 3 pixel
        // selection frame.
        painter.drawRoundedRect(tile.adjusted(4, 4, -4, -4), kRadius - 3, kRadius - 3);
    }
}

ImageGalleryStrip::ImageGalleryStrip(Params params, QWidget* parent)
    : QScrollArea(parent), row_(nullptr), addTile_(nullptr) {
    setObjectName(QStringLiteral("imageGalleryStrip"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFixedHeight(GalleryTile::kSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    row_ = new QHBoxLayout(content);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(kGap);
    // The stretch stays last, as tiles are inserted before it, and takes up the spare width so
    // that they keep together at the start of the row.
    row_->addStretch();
    setWidget(content);
    // setWidget turns the background fill on, so it has to be switched off again after that call.
    content->setAutoFillBackground(false);
    addTile_ = new GalleryTile(std::nullopt, content);
    connect(addTile_, &QAbstractButton::clicked, this, [this] { if (params_.onAdd) params_.onAdd(); });
    // Comes last: setParams counts the items of row_ and places addTile_, so both must exist.
    setParams(std::move(params));
}

// Thumbnails are made again only when the list changes; a new main picture
// just moves the frame.
void ImageGalleryStrip::setParams(Params params) {
    // The count tells whether the row was ever filled. On the first call an empty list equals the
    // default one, but row_ holds only the stretch (count 1); without this test the add tile would
    // never be laid out.
    const bool sameList = params.images == params_.images && row_->count() > 1;
    params_ = std::move(params);
    if (!sameList) {
        // Later, not now: the list may change from within a tile's own click.
        for (GalleryTile* tile : tiles()) {
            // The add tile leaves the row too, but is kept and put back after the new thumbnails.
            row_->removeWidget(tile);
            if (tile == addTile_) continue;
            tile->hide();
            tile->deleteLater();
        }
        int at = 0;
        for (const QString& path : params_.images) {
            auto* tile = new GalleryTile(path, widget());
            connect(tile, &QAbstractButton::clicked, this, [this, path] { if (params_.onSelect) params_.onSelect(path); });
            row_->insertWidget(at++, tile);
        }
        row_->insertWidget(at, addTile_);
    }
    // The first test keeps the add tile unmarked: with nothing selected, its missing path would
    // equal the missing selectedPath.
    for (GalleryTile* tile : tiles()) tile->setSelected(tile->path() && tile->path() == params_.selectedPath);
}

QList<GalleryTile*> ImageGalleryStrip::tiles() const {
    QList<GalleryTile*> tiles;
    // The stretch has no widget, so the cast gives null and it is skipped.
    for (int i = 0; i < row_->count(); ++i)
        if (auto* tile = qobject_cast<GalleryTile*>(row_->itemAt(i)->widget())) tiles << tile;
    return tiles;
}

// A plain wheel scrolls the row sideways.
void ImageGalleryStrip::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A sideways delta wins over an upright one. One usual wheel notch of 120 moves the row 60
    // pixels, and the bar clamps the value at both ends.
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    QScrollBar* bar = horizontalScrollBar();
    // Everything fits, so the event is left for a surrounding scroll area.
    if (bar->maximum() == 0) {
        event->ignore();
        return;
    }
    bar->setValue(bar->value() - step / 2);
    event->accept();
}

}  // namespace imaging
