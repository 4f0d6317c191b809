#include "font_faces.h"

#include <QFontDatabase>
#include <QHash>
#include <mutex>

#include "assets/bundled_assets.h"

namespace app {

namespace {

const char* const kBundledFiles[] = {
    "assets/fonts/vazirmatn/Vazirmatn-Regular.ttf",
    "assets/fonts/vazirmatn/Vazirmatn-Medium.ttf",
    "assets/fonts/vazirmatn/Vazirmatn-SemiBold.ttf",
    "assets/fonts/vazirmatn/Vazirmatn-Bold.ttf",
};

const QString kNazli = QStringLiteral("Nazli");          // fonts-farsiweb: a classic naskh
const QString kTitr = QStringLiteral("Titr");            // fonts-farsiweb: heavy headline face
const QString kHoma = QStringLiteral("Homa");            // fonts-farsiweb: rounded display face
const QString kFreeFarsi = QStringLiteral("FreeFarsi");  // fonts-freefarsi: book naskh
const QString kNotoSans = QStringLiteral("Noto Sans Arabic");

// Each name goes to the installed face closest in spirit: the Vazir family
// (Shabnam and Sahel are its siblings) to the bundled face, the naskh book
// faces to Nazli and FreeFarsi, the display faces to Homa and Titr, and the
// plain sans faces to Noto Sans Arabic.
const QHash<QString, FontFace>& table() {
    const QString& vazirmatn = FontFaces::bundledFamily();
    static const QHash<QString, FontFace> faces{
        {"shabnam", {vazirmatn}},  {"sahel", {vazirmatn}},       {"sahel-bold", {vazirmatn, true}},
        {"vazir", {vazirmatn}},    {"vazirmatn", {vazirmatn}},   {"persian", {vazirmatn}},
        {"mitra", {kNazli}},       {"roya", {kFreeFarsi}},       {"royab", {kFreeFarsi, true}},
        {"koodak", {kHoma}},       {"elham", {kHoma}},           {"titr", {kTitr}},
        {"lalezar", {kTitr}},      {"terafik", {kNotoSans}},     {"terafikb", {kNotoSans, true}},
        {"arial", {kNotoSans}},    {"arialbd", {kNotoSans, true}}, {"ariali", {kNotoSans}},
        {"arialbi", {kNotoSans, true}}, {"tahoma", {kNotoSans}}, {"tahomabd", {kNotoSans, true}},
    };
    return faces;
}

// Asking the font database whether a family is installed goes through
// fontconfig's substitution every time, which costs more than shaping a line;
// documents ask for every text, so each family's answer is kept. Documents
// are made on workers, hence the lock.
bool installed(const QString& family) {
    static std::mutex lock;
    static QHash<QString, bool> known;
    const std::lock_guard hold(lock);
    const auto found = known.constFind(family);
    if (found != known.cend()) return *found;
    return *known.insert(family, QFontDatabase::hasFamily(family));
}

}  // namespace

const QString& FontFaces::bundledFamily() {
    static const QString family = QStringLiteral("Vazirmatn");
    return family;
}

bool FontFaces::loadBundled() {
    static const bool loaded = [] {
        bool all = true;
        for (const char* file : kBundledFiles)
            all &= QFontDatabase::addApplicationFont(assets::path(QString::fromLatin1(file))) >= 0;
        return all;
    }();
    return loaded;
}

FontFace FontFaces::face(const QString& name) {
    loadBundled();
    FontFace found = table().value(name.trimmed().toLower(), FontFace{bundledFamily()});
    if (!installed(found.family)) found.family = bundledFamily();
    return found;
}

QFont FontFaces::font(const QString& name, qreal pointSize) {
    const FontFace chosen = face(name);
    QFont font(chosen.family);
    if (pointSize > 0) font.setPointSizeF(pointSize);
    if (chosen.bold) font.setWeight(QFont::Bold);
    // Letters a face lacks (Latin in Titr, say) come from the bundled face.
    font.setFamilies({chosen.family, bundledFamily()});
    return font;
}

}  // namespace app
