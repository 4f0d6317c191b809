#include "look_alike.h"

#include <memory>
#include <stdexcept>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>

namespace app {

namespace {

// Drawn as nothing, though Unicode gives them a letter's or a symbol's place.
bool isFiller(char32_t c) { return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800; }

bool unseen(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        break;
    }
    return c == 0x0640 || isFiller(c) || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The letter Persian writes for one written alike: the yeh, kaf and alef
// forms of Arabic and of the other languages of the script. Alefs with a
// hamza or madda come apart in the compatibility form, their marks unseen.
char32_t persianLetter(char32_t c) {
    switch (c) {
    case 0x0620: case 0x063D: case 0x063E: case 0x063F: case 0x0649: case 0x064A:
    case 0x06CD: case 0x06CE: case 0x06D0: case 0x06D1:
        return 0x06CC;
    case 0x0643: case 0x06AA: case 0x06AB: case 0x06AC: case 0x06AD: case 0x06AE:
        return 0x06A9;
    case 0x0671: case 0x0672: case 0x0673: case 0x0675:
        return 0x0627;
    default:
        return c;
    }
}

// The text without what is not seen, its letters as Persian writes them.
QString seen(const QString& text) {
    QString kept;
    for (const char32_t c : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (unseen(c)) continue;
        const char32_t letter = persianLetter(c);
        kept += QString::fromUcs4(&letter, 1);
    }
    return kept;
}

struct CheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One checker for every call: once opened, it is only read, which ICU allows
// from any thread.
const USpoofChecker& checker() {
    static const std::unique_ptr<USpoofChecker, CheckerClose> opened = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CheckerClose> made(uspoof_open(&status));
        if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU's spoof checker: ") + u_errorName(status));
        return made;
    }();
    return *opened;
}

QString skeleton(const QString& text) {
    if (text.isEmpty()) return {};
    const auto* in = reinterpret_cast<const UChar*>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t size = uspoof_getSkeleton(&checker(), 0, in, int32_t(text.size()), nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        throw std::runtime_error(std::string("ICU's confusable skeleton: ") + u_errorName(status));
    QString out(size, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(&checker(), 0, in, int32_t(text.size()), reinterpret_cast<UChar*>(out.data()), size, &status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU's confusable skeleton: ") + u_errorName(status));
    return out;
}

}  // namespace

QString lookAlikeForm(const QString& text) {
    // Seen again after the skeleton, which writes some letters as a base and a mark ("أ" as "l" and a hamza).
    return seen(skeleton(seen(text).toCaseFolded()));
}

}  // namespace app
