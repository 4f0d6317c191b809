/*
 * Shows a blurred copy of what lies behind the widget. Each paint renders the parent's background
 * and the lower siblings into an image of this widget's size, blurs it and draws it; nothing is
 * kept between paints.
 */
#include "glass_background.h"

#include <QPainter>
#include <QVBoxLayout>

#include "blur.h"

namespace widgets {

GlassBackground::GlassBackground(QWidget* child, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

QImage GlassBackground::backdrop() const {
    QWidget* parent = parentWidget();
    if (!parent || size().isEmpty()) return {};
    QImage behind(size(), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    {
        QPainter painter(&behind);
        // DrawChildren is left out because it would render this widget as well and so enter its
        // paintEvent again.
        parent->render(&painter, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        // Only the siblings stacked below: those made before this one.
        for (QObject* object : parent->children()) {
            // Stopping here also keeps this widget from rendering itself.
            if (object == this) break;
            auto* sibling = qobject_cast<QWidget*>(object);
            if (!sibling || !sibling->isVisible() || sibling->isWindow() || !sibling->geometry().intersects(geometry()))
                continue;
            // With the sibling at x 10 and this widget at x 30 it is drawn from -20, and the
            // image's edge cuts the rest.
            sibling->render(&painter, sibling->pos() - pos(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    return gaussianBlur(behind, kSigma);
}

void GlassBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop());
}

}  // namespace widgets
