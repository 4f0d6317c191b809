#pragma once

#include <QProxyStyle>

namespace widgets {

// Draws the keyboard focus mark of push buttons along their own rounded
// outline. The application's push buttons are pills, and the base style's
// square mark inside them read as a second, unrelated box. Other widgets keep
// the base style's mark, and, as there, none is drawn for focus that came
// from a click.
class FocusMarkStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // The navy outer line and the white inner one: one of them stands out on
    // a light page and on a dark button alike.
    static constexpr qreal kOuterWidth = 2;
    static constexpr qreal kInnerWidth = 1.5;

    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Makes it the application's style, once; a style sheet set before or
    // after draws over it.
    static void install();
};

}  // namespace widgets
