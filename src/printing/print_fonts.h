#pragma once

#include <QFont>
#include <QString>

namespace printing {

// The four faces of the printed documents, named as the settings name them.
enum class FontRole { base, bold, italic, boldItalic };

// The faces of printed documents, through the application's one font table:
// each role's name goes to an installed face whose text can be copied back out
// of a PDF, with the bundled Vazirmatn behind it for any letter it lacks.
class PrintFonts {
public:
    static QString name(FontRole role);      // "mitra", "titr", ...
    static QString family(FontRole role);    // the installed family it resolves to
    static QFont font(FontRole role, qreal points);
    // The face a document's settings name by its stem ("mitra", "nazanin"...).
    static QFont named(const QString& name, qreal points);
};

}  // namespace printing
