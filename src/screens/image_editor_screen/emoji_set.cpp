/*
 * Supplies the stickers on offer and a font to draw them with. The search for an installed emoji
 * face runs once and its answer is kept, so hasEmojiFace() and emojiFont() agree for the whole
 * run. It asks the font database, so the first call has to come after the application object
 * exists.
 */
#include "emoji_set.h"

#include <QFontDatabase>

namespace image_editor {

namespace {

const QString& emojiFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        // The order is the preference: the first installed name wins, whatever its case.
        for (const char* candidate : {"Noto Color Emoji", "Segoe UI Emoji", "Apple Color Emoji", "Twemoji",
                                      "Twitter Color Emoji", "JoyPixels", "EmojiOne Color", "Symbola"})
            if (families.contains(QLatin1String(candidate), Qt::CaseInsensitive)) return QString::fromLatin1(candidate);
        // An empty name records that none was found; a face installed later is not noticed.
        return QString();
    }();
    return family;
}

}  // namespace

const QStringList& builtInEmoji() {
    // Faces and signs that a shop's pictures call for, chosen so that the
    // common text faces have a glyph for each when no emoji face is installed.
    static const QStringList emoji{
        QStringLiteral("😀"),      QStringLiteral("😂"),      QStringLiteral("😍"),      QStringLiteral("😎"),
        QStringLiteral("😊"),      QStringLiteral("😘"),      QStringLiteral("😢"),      QStringLiteral("😮"),
        QStringLiteral("👍"),      QStringLiteral("👌"),      QStringLiteral("✌️"), QStringLiteral("❤️"),
        QStringLiteral("⭐"),      QStringLiteral("☀️"), QStringLiteral("⚡"),      QStringLiteral("❄️"),
        QStringLiteral("☕"),      QStringLiteral("💰"),      QStringLiteral("📦"),      QStringLiteral("🏷️"),
        QStringLiteral("✔️"), QStringLiteral("⚠️"), QStringLiteral("♻️"), QStringLiteral("☎️"),
    };
    return emoji;
}

bool hasEmojiFace() { return !emojiFamily().isEmpty(); }

QFont emojiFont(qreal pixelSize) {
    QFont font;
    QStringList families;
    if (hasEmojiFace()) families << emojiFamily();
    // The default families come last, so they serve only what the emoji face lacks.
    families << font.families() << font.family();
    font.setFamilies(families);
    // setPixelSize needs a positive size, so 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

}  // namespace image_editor
