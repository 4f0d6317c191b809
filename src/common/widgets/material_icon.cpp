#include "material_icon.h"

#include <QFontDatabase>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "assets/bundled_assets.h"

namespace widgets {

namespace {

class MaterialIconEngine final : public QIconEngine {
public:
    MaterialIconEngine(QString name, QColor color) : name_(std::move(name)), color_(color) {}

    // On the screen the glyph is drawn once and copied after: shaping it
    // anew took a list row's icons a tenth of the row's paint. A printer or
    // a scaled painter gets the glyph itself, sharp at any size.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const bool onScreen = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
                              painter->transform().type() <= QTransform::TxTranslate;
        if (onScreen && !rect.isEmpty())
            painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatioF()));
        else
            drawGlyph(*painter, rect, mode);
    }

    // QIcon keeps no pixmaps for an engine of its own, and list rows and
    // buttons ask for the same glyph on every paint: each is drawn once.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("widgets-material-%1-%2-%3x%4-%5")
                                .arg(name_)
                                .arg(color_.rgba())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap)) return pixmap;
        pixmap = QPixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            drawGlyph(painter, QRect(QPoint(), size), mode);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap result = pixmap(size * scale, mode, state);
        result.setDevicePixelRatio(scale);
        return result;
    }

    QIconEngine* clone() const override { return new MaterialIconEngine(name_, color_); }

private:
    void drawGlyph(QPainter& painter, const QRect& rect, QIcon::Mode mode) const {
        QColor color = color_;
        if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.38f);
        paintMaterialIcon(painter, rect, name_, color);
    }

    QString name_;
    QColor color_;
};

}  // namespace

QString materialIconFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            assets::path(QStringLiteral("assets/fonts/material-icons/MaterialIcons-Regular.ttf")));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return family;
}

void paintMaterialIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    QFont font(materialIconFamily());
    font.setPixelSize(qMax(1, qRound(qMin(rect.width(), rect.height()))));
    font.setStyleStrategy(QFont::NoFontMerging);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    // The ligature is Latin text: shaping it right to left would reverse it.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, name);
    painter.restore();
}

QIcon materialIcon(const QString& name, const QColor& color) { return QIcon(new MaterialIconEngine(name, color)); }

}  // namespace widgets
