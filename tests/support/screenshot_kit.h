#pragma once

#include <QDir>
#include <QString>
#include <array>

class QWidget;

// What every screenshot program shares: the two languages it renders in,
// the application's own font, and where the pictures go.
namespace screenshots {

struct Language {
    QString tag;  // "fa" or "en", used in file names
    Qt::LayoutDirection direction;
    bool persian;
};

inline const std::array<Language, 2> kLanguages{{{QStringLiteral("fa"), Qt::RightToLeft, true},
                                                 {QStringLiteral("en"), Qt::LeftToRight, false}}};

// The window widths a page is looked at in: narrow, exactly where the wide
// layout starts, medium and wide.
inline constexpr std::array<int, 4> kWidths{450, 500, 700, 1200};

inline QString pick(const Language& language, const char* persian, const char* english) {
    return QString::fromUtf8(language.persian ? persian : english);
}

// The bundled Vazirmatn as the application font, as the application shows it.
void loadFonts();

// The output folder named on the command line (made when missing); exits
// with a usage line when none is given.
QDir outputFolder(int argc, char** argv, const char* program);

// Runs the event loop for a while, so that animations end and layouts settle.
void settle(int milliseconds);

// Grabs the widget as it is drawn now into OUT/<name>.png.
void save(QWidget& widget, const QDir& out, const QString& name);

}  // namespace screenshots
