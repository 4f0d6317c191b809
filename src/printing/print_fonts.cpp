#include "print_fonts.h"

#include "app/theme/font_faces.h"

namespace printing {

QString PrintFonts::name(FontRole role) {
    switch (role) {
        case FontRole::base: return QStringLiteral("mitra");
        case FontRole::bold: return QStringLiteral("titr");
        case FontRole::italic: return QStringLiteral("ariali");
        case FontRole::boldItalic: return QStringLiteral("arialbi");
    }
    return QStringLiteral("mitra");
}

QString PrintFonts::family(FontRole role) { return app::FontFaces::face(name(role)).family; }

QFont PrintFonts::font(FontRole role, qreal points) { return named(name(role), points); }

QFont PrintFonts::named(const QString& name, qreal points) {
    QFont font = app::FontFaces::font(name, points);
    // Outlines as drawn, not as hinted for a screen: a PDF is measured in points.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

}  // namespace printing
