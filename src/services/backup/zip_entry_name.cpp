/*
 * Decides from a ZIP member's raw name alone what it may be restored as. classifyEntryName checks
 * the bytes, decodes them and turns backslashes into slashes before it judges the parts, so that
 * both separators meet the same rules. A name that passes is matched against the few fixed paths
 * of the layout, and picture then checks the file's own name.
 */
#include "zip_entry_name.h"

#include <QStringDecoder>
#include <QStringList>

namespace services {

namespace {

constexpr qsizetype kMaxNameBytes = 255;

EntryVerdict skipped(const char* reason) { return {EntryRole::skipped, {}, QString::fromLatin1(reason)}; }

bool hasControlCharacter(const QByteArray& raw) {
    // char may be signed; without the cast the bytes of non-ASCII letters would be negative and
    // count as control characters.
    for (const char c : raw)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// Device names and trailing dots or blanks would name something else than
// a plain file on Windows.
bool windowsRefuses(const QString& name) {
    if (name.endsWith(u'.') || name.endsWith(u' ')) return true;
    for (const QChar c : name)
        if (QStringLiteral("<>\"|?*").contains(c)) return true;
    // Only the part before the first dot counts: "con.tar.gz" gives "CON" and is refused,
    // "console.png" passes.
    const QString base = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices{"CON", "PRN", "AUX", "NUL"};
    if (devices.contains(base)) return true;
    // Exactly one digit may follow, so "lpt1.png" is refused and "COM10" is not.
    return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base[3].isDigit();
}

EntryVerdict picture(EntryRole role, const QString& name) {
    // Measured in UTF-8 bytes, so 128 two-byte letters make 256 and are too long.
    if (name.toUtf8().size() > kMaxNameBytes) return skipped("picture name too long");
    if (windowsRefuses(name)) return skipped("picture name not usable as a file name");
    return {role, name, {}};
}

}  // namespace

EntryVerdict classifyEntryName(const QByteArray& rawName, ArchiveLayout layout) {
    if (rawName.isEmpty()) return skipped("empty name");
    if (hasControlCharacter(rawName)) return skipped("control character in name");
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the assignment to a QString, so hasError tells nothing before it.
    QString name = decode(rawName);
    if (decode.hasError()) return skipped("name not UTF-8");
    name.replace(u'\\', u'/');
    if (name.contains(u':')) return skipped("drive or stream name");
    if (name.startsWith(u'/')) return skipped("absolute name");
    const bool isFolder = name.endsWith(u'/');
    // Drops one slash only: "wares//" still leaves an empty part and is skipped.
    if (isFolder) name.chop(1);
    const QStringList parts = name.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == u"." || part == u"..") return skipped("empty, \".\" or \"..\" part in name");
    // Answered before the document test, so a folder called "data-file.brm/" is not taken for the
    // document.
    if (isFolder) return {EntryRole::folder, {}, {}};
    if (name == u"data-file.brm") return {EntryRole::document, {}, {}};
    if (layout == ArchiveLayout::wareList) {
        if (parts.size() == 2 && parts[0] == u"images") return picture(EntryRole::warePicture, parts[1]);
        return skipped("not part of a ware list");
    }
    if (parts.size() == 3 && parts[1] == u"images") {
        if (parts[0] == u"wares") return picture(EntryRole::warePicture, parts[2]);
        if (parts[0] == u"customers") return picture(EntryRole::customerPicture, parts[2]);
    }
    return skipped("not part of a backup");
}

}  // namespace services
