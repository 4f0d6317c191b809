/*
 * Derives a light colour scheme from the brand's main colour and hands it to Qt in two forms, a
 * palette and a style sheet, both filled from the same tones so that they agree. The constructor
 * fixes the tones and the font; apply then sets them on the whole application. Because the
 * constructor reaches the font database, a QGuiApplication must exist before a Theme is made.
 */
#include "theme.h"

#include "brand.h"
#include "font_faces.h"

namespace app {

namespace {

constexpr qreal kBasePointSize = 10.5;

// The main colour's hue at another saturation and lightness: the tonal
// steps of a light colour scheme.
QColor tone(qreal saturationFactor, qreal lightness) {
    const QColor seed = brand::kMain.toHsl();
    // kMain has an HSL saturation of about 0.40, so a factor of 1.6 gives about 0.64. The product
    // must stay within 0 to 1, which caps the factor near 2.5; beyond that Qt returns an invalid
    // colour.
    return QColor::fromHslF(seed.hslHueF(), seed.hslSaturationF() * saturationFactor, lightness);
}

Theme::Tones tonesFromMainColour() {
    Theme::Tones t;
    t.primary = brand::kMain;
    t.onPrimary = Qt::white;
    // Containers are light (0.90) and the text on them dark (0.14); changing one lightness of such
    // a pair changes the contrast of the other.
    t.primaryContainer = tone(1.6, 0.90);
    t.onPrimaryContainer = tone(1.2, 0.14);
    t.surface = tone(0.6, 0.975);
    t.surfaceContainer = tone(0.6, 0.94);
    t.onSurface = tone(0.5, 0.12);
    t.onSurfaceVariant = tone(0.35, 0.36);
    t.outline = tone(0.25, 0.56);
    t.outlineVariant = tone(0.4, 0.84);
    t.disabled = tone(0.2, 0.66);
    return t;
}

// The plain name() form, #rrggbb, drops alpha, so a translucent colour is written as #aarrggbb,
// which Qt style sheets read alpha first.
QString css(const QColor& c) { return c.alpha() == 255 ? c.name() : c.name(QColor::HexArgb); }

}  // namespace

Theme::Theme(const QString& fontName)
    : tones_(tonesFromMainColour()), font_(FontFaces::font(fontName, kBasePointSize)) {}

QPalette Theme::palette() const {
    const Tones& t = tones_;
    QPalette p;
    p.setColor(QPalette::Window, t.surface);
    p.setColor(QPalette::WindowText, t.onSurface);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, t.surfaceContainer);
    p.setColor(QPalette::Text, t.onSurface);
    p.setColor(QPalette::PlaceholderText, t.outline);
    p.setColor(QPalette::Button, t.surfaceContainer);
    p.setColor(QPalette::ButtonText, t.primary);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, t.primary);
    p.setColor(QPalette::HighlightedText, t.onPrimary);
    p.setColor(QPalette::Link, t.primary);
    p.setColor(QPalette::LinkVisited, brand::kNavy);
    p.setColor(QPalette::ToolTipBase, brand::kNavy);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, t.outlineVariant);
    p.setColor(QPalette::Mid, t.outline);
    p.setColor(QPalette::Dark, t.onSurfaceVariant);
    p.setColor(QPalette::Shadow, t.onSurface);
    // The calls above set a role for every colour group, disabled included, so this loop must come
    // after them or its greyed text would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, t.disabled);
    return p;
}

QString Theme::styleSheet() const {
    const Tones& t = tones_;
    // The colours are matched to the placeholders by position and replaced in one pass, with %10
    // and %11 read as two-digit numbers; a new colour goes at the end of the list with the next
    // number. The pressed rule must follow the hover rule, since a pressed button is usually
    // hovered too and the later of two equally specific rules wins.
    return QStringLiteral(R"(
QToolTip { background: %1; color: white; border: none; border-radius: 8px; padding: 6px 10px; }
QPushButton { background: %2; color: %3; border: none; border-radius: 18px; padding: 8px 22px; font-weight: 500; }
QPushButton:hover { background: %4; }
QPushButton:pressed { background: %1; }
QPushButton:disabled { background: %5; color: %6; }
QPushButton:flat { background: transparent; color: %2; }
QPushButton:flat:hover { background: %7; }
QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QDoubleSpinBox {
  background: white; color: %8; border: 1px solid %9; border-radius: 10px; padding: 6px 10px;
  selection-background-color: %2; selection-color: white; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus { border: 2px solid %2; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QScrollBar::handle { background: %10; border-radius: 3px; min-height: 32px; min-width: 32px; }
QScrollBar::handle:hover { background: %11; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
*[appBar="true"] { background: %2; color: white; }
*[appBar="true"] QLabel, *[appBar="true"] QToolButton { color: white; background: transparent; }
)")
        .arg(css(brand::kNavy), css(t.primary), css(t.onPrimary), css(t.primary.lighter(115)),
             css(t.surfaceContainer), css(t.disabled), css(t.primaryContainer), css(t.onSurface), css(t.outlineVariant),
             css(t.outlineVariant), css(t.outline));
}

void Theme::apply(QGuiApplication& application) const {
    QGuiApplication::setPalette(palette());
    QGuiApplication::setFont(font_);
    // RootWindow::setLocale sets the direction for its locale, so applying a theme after it would
    // bring right-to-left back even for English.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // A widgets application takes the sheet through its "styleSheet"
    // property; reaching it so keeps this library free of the widgets module.
    if (application.metaObject()->indexOfProperty("styleSheet") >= 0)
        application.setProperty("styleSheet", styleSheet());
}

}  // namespace app
