#pragma once

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

namespace app {

// The application's look, grown from the main colour: a light tonal palette,
// a style sheet for the common controls and the display font. App bars are
// widgets with the property appBar=true: the main colour with white text.
class Theme {
public:
    // Colours derived from the main colour, light scheme.
    struct Tones {
        QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
        QColor surface, surfaceContainer, onSurface, onSurfaceVariant;
        QColor outline, outlineVariant, disabled;
    };

    // `fontName` as the shop record names it ("Shabnam" when it names none).
    explicit Theme(const QString& fontName = QStringLiteral("Shabnam"));

    const Tones& tones() const { return tones_; }
    const QFont& font() const { return font_; }
    QPalette palette() const;
    QString styleSheet() const;

    // Palette, font and right-to-left direction for the whole application,
    // and the style sheet when it is a widgets application.
    void apply(QGuiApplication& application) const;

private:
    Tones tones_;
    QFont font_;
};

}  // namespace app
