#pragma once

#include <QFont>
#include <QString>

namespace app {

// An installed face and whether the name asked for its bold weight.
struct FontFace {
    QString family;
    bool bold = false;
};

// The one table from the font names that records and pages give (display
// fonts such as "Shabnam" or "Titr", print fonts such as "mitra" or
// "sahel-Bold", and "persian" or "arial" for single labels) to the faces this
// application has. Names are matched without regard to case. The bundled
// Vazirmatn stands in for an unknown name and for a face that is not
// installed, so every name draws Persian text.
class FontFaces {
public:
    static const QString& bundledFamily();
    // Loads the bundled face from the resources once; false when it could not be read.
    static bool loadBundled();

    static FontFace face(const QString& name);
    static QFont font(const QString& name, qreal pointSize);
};

}  // namespace app
