/*
 * Replaces the focus frame of push buttons with a double ring and leaves all other drawing to the
 * Fusion style it wraps.
 */
#include "focus_mark_style.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QStyleFactory>

#include "app/theme/brand.h"

namespace widgets {

FocusMarkStyle::FocusMarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (element != PE_FrameFocusRect || !button) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Focus without the keyboard state draws nothing at all, not even the base style's frame.
    if (!(option->state & State_KeyboardFocusChange)) return;
    // The pill's ends are half its height round; the mark runs along them.
    const QRectF edge(button->rect());
    const auto ring = [&edge](qreal inset) { return edge.adjusted(inset, inset, -inset, -inset); };
    painter->save();
    painter->setClipRect(button->rect());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    // Half the pen's width as inset puts the outer line on 0 to 2 from the edge. The inner one is
    // inset by 2 + 0.75 and covers 2 to 3.5, so the two touch without overlapping.
    const QRectF outer = ring(kOuterWidth / 2);
    painter->setPen(QPen(app::brand::kNavy, kOuterWidth));
    painter->drawRoundedRect(outer, outer.height() / 2, outer.height() / 2);
    const QRectF inner = ring(kOuterWidth + kInnerWidth / 2);
    painter->setPen(QPen(Qt::white, kInnerWidth));
    painter->drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    painter->restore();
}

void FocusMarkStyle::install() {
    // The application takes ownership of the style, so it must be on the heap.
    if (!qobject_cast<FocusMarkStyle*>(QApplication::style())) QApplication::setStyle(new FocusMarkStyle);
}

}  // namespace widgets
