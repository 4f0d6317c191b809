/*
 * Builds a round icon button whose hover, press and focus looks share one colour at rising
 * opacity, set in a style sheet at construction.
 */
#include "close_button.h"

namespace widgets {

namespace {

constexpr int kSide = 34;

}  // namespace

CloseButton::CloseButton(const QIcon& icon, const QColor& hover, QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("closeButton"));
    setAccessibleName(QStringLiteral("بستن"));
    setIcon(icon);
    setIconSize(QSize(24, 24));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Three values fill the colour and leave the last marker open for the opacity given below; the
    // alpha of hover itself is not used.
    const QString tint = QStringLiteral("rgba(%1, %2, %3, %4)").arg(hover.red()).arg(hover.green()).arg(hover.blue());
    // Half the side, 17 of 34, as the corner radius makes the square a circle.
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: %1px; background: transparent; }"
                                 "QToolButton:hover { background: %2; }"
                                 "QToolButton:pressed { background: %3; }"
                                 "QToolButton:focus { border: 2px solid %4; }")
                      .arg(kSide / 2)
                      .arg(tint.arg(0.10))
                      .arg(tint.arg(0.20))
                      .arg(tint.arg(0.45)));
}

}  // namespace widgets
