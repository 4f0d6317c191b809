#pragma once

#include <QFont>
#include <QString>
#include <utility>
#include <vector>

namespace printing {

// What laying text out asks of its fonts again and again: a font's key, which
// spells out every attribute (a few microseconds each time), and its leading,
// whose metrics look up a font engine. While a record is current on a thread,
// each font's facts are found once and kept with the font; the record lives
// as long as a document is laid out or drawn, so no font outlives it.
class FontFacts {
public:
    struct Facts {
        QString key;
        qreal leading = 0;
    };

    // The facts of the font on the print device, from the current record when there is one.
    static Facts of(const QFont& font);

    // Makes a record the current one for as long as it lives.
    class Scope {
    public:
        explicit Scope(FontFacts& record);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FontFacts* previous_;
    };

private:
    static Facts found(const QFont& font);

    // A document uses a handful of fonts: a short list searched in order.
    std::vector<std::pair<QFont, Facts>> known_;
};

}  // namespace printing
