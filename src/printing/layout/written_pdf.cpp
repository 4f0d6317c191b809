/*
 * Splits a finished PDF into its objects by following the cross-reference table from the end of
 * the file, and reads or rewrites single values in them as text. The constructor does all the
 * checking and fills the object list; the lookups then work on that list. Objects, head and
 * trailer are views into the caller's bytes, which must stay alive and unchanged as long as they
 * are used. The rewriting functions return new arrays and leave those bytes alone.
 */
#include "written_pdf.h"

#include <algorithm>
#include <stdexcept>

namespace printing {

namespace {

bool isPdfBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

// Tells where a name, number or keyword ends, so that a longer word is not taken for a shorter one
// it begins with.
bool isPdfDelimiter(char c) {
    return isPdfBlank(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' || c == ')';
}

bool isPdfDigit(char c) { return c >= '0' && c <= '9'; }

QByteArrayView withoutPdfBlanks(QByteArrayView text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isPdfBlank(text[from])) ++from;
    while (to > from && isPdfBlank(text[to - 1])) --to;
    return text.sliced(from, to - from);
}

[[noreturn]] void refuseWrittenPdf(const char* what) {
    throw std::runtime_error(std::string("the PDF writer's file is not as expected: ") + what);
}

// The unsigned whole number at the start of the text, and how many characters it took; -1 when none.
qint64 leadingPdfNumber(QByteArrayView text, qsizetype& used) {
    used = 0;
    // Reading stops after 18 digits, which always fit in a qint64. Callers that compare `used`
    // with the length of the text thereby turn longer numbers away.
    qint64 number = 0;
    while (used < text.size() && isPdfDigit(text[used]) && used < 18) number = number * 10 + (text[used++] - '0');
    return used ? number : -1;
}

// Where a string, hex string or dictionary that opens at `at` ends (just past it); -1 when it does not.
qsizetype pastPdfString(QByteArrayView text, qsizetype at) {
    int depth = 0;
    for (qsizetype i = at; i < text.size(); ++i) {
        // A backslash hides the character after it, and inner brackets must balance: "(a\)b(c))"
        // ends only at its last bracket, so the result is 9.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i + 1;
    }
    return -1;
}

// Strings and hex strings are stepped over whole, so a ">>" inside one does not close the
// dictionary. The double bracket is tested before the single one, otherwise "<<" would be read as
// the start of a hex string. Inner dictionaries are counted: "<</A<</B 1>>>>" gives 14, its full
// length.
qsizetype pastPdfDictionary(QByteArrayView text, qsizetype at) {
    int depth = 0;
    for (qsizetype i = at; i < text.size();) {
        if (text[i] == '(') {
            i = pastPdfString(text, i);
            if (i < 0) return -1;
        } else if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '<') {
            ++depth;
            i += 2;
        } else if (text[i] == '>' && i + 1 < text.size() && text[i + 1] == '>') {
            i += 2;
            if (--depth == 0) return i;
        } else if (text[i] == '<') {
            const qsizetype end = text.indexOf('>', i);
            if (end < 0) return -1;
            i = end + 1;
        } else {
            ++i;
        }
    }
    return -1;
}

}  // namespace

WrittenPdf::WrittenPdf(QByteArrayView bytes) {
    // The last one is taken, as it belongs to the end of the file; the same letters may stand
    // earlier in some object's data.
    const qsizetype start = bytes.lastIndexOf("startxref");
    if (start < 0) refuseWrittenPdf("no startxref");
    qsizetype used = 0;
    const qint64 xref = leadingPdfNumber(withoutPdfBlanks(bytes.sliced(start + 9)), used);
    // The offset must point before startxref and at the word itself, so the table is read only
    // from a place that really holds one.
    if (xref <= 0 || xref >= start || !bytes.sliced(xref).startsWith("xref")) refuseWrittenPdf("no cross-reference table");

    // The table's sections, each "first count" and then count entries of twenty bytes.
    std::vector<std::pair<qint64, int>> offsets;  // offset, object number
    qsizetype at = xref + 4;
    for (;;) {
        while (at < start && isPdfBlank(bytes[at])) ++at;
        if (at >= start) refuseWrittenPdf("no trailer");
        if (bytes.sliced(at).startsWith("trailer")) break;
        const qint64 first = leadingPdfNumber(bytes.sliced(at, start - at), used);
        at += used;
        while (at < start && bytes[at] == ' ') ++at;
        const qint64 count = leadingPdfNumber(bytes.sliced(at, start - at), used);
        at += used;
        // The limit keeps object numbers within int and bounds the product count * 20 in the next
        // check.
        if (first < 0 || count < 0 || first + count > 10'000'000) refuseWrittenPdf("a bad cross-reference section");
        while (at < start && isPdfBlank(bytes[at])) ++at;
        if (at + count * 20 > start) refuseWrittenPdf("a short cross-reference section");
        for (qint64 k = 0; k < count; ++k, at += 20) {
            // An entry is a ten-digit offset, a blank, a five-digit generation, a blank and a
            // letter at index 17. Entries not marked 'n' are not in use and are skipped. In a
            // section that starts at 3, the entry with k = 2 belongs to object 5.
            const QByteArrayView entry = bytes.sliced(at, 20);
            if (entry[17] != 'n') continue;
            const qint64 offset = leadingPdfNumber(entry, used);
            if (used != 10 || offset <= 0 || offset >= xref) refuseWrittenPdf("an object outside the file");
            offsets.emplace_back(offset, int(first + k));
        }
        // Above every number collected, so each of them is a valid index into byNumber_.
        size_ = std::max(size_, int(first + count));
    }
    const qsizetype trailerAt = bytes.indexOf("<<", at);
    const qsizetype trailerEnd = trailerAt < 0 ? -1 : pastPdfDictionary(bytes, trailerAt);
    if (trailerEnd < 0 || trailerEnd > start) refuseWrittenPdf("no trailer");
    trailer_ = bytes.sliced(trailerAt, trailerEnd - trailerAt);

    // The table goes by object number, not by place in the file. Once sorted, each object ends
    // where the next begins and the last one ends at the table: offsets 15 and 90 with the table
    // at 200 give 15 to 90 and 90 to 200.
    std::sort(offsets.begin(), offsets.end());
    if (offsets.empty()) refuseWrittenPdf("no objects");
    head_ = bytes.first(offsets.front().first);
    byNumber_.assign(size_t(size_), -1);
    for (size_t i = 0; i < offsets.size(); ++i) {
        const auto [offset, number] = offsets[i];
        const qint64 end = i + 1 < offsets.size() ? offsets[i + 1].first : xref;
        QByteArrayView text = withoutPdfBlanks(bytes.sliced(offset, end - offset));
        const qint64 written = leadingPdfNumber(text, used);
        // The number written at the offset must be the one the table gives, and no number may come
        // twice. Two entries with the same offset fail here too, since the first of them is left
        // with no text.
        if (written != number || byNumber_[size_t(number)] >= 0) refuseWrittenPdf("an object under another number");
        text = withoutPdfBlanks(text.sliced(used));
        if (!text.startsWith("0 obj") || !text.endsWith("endobj")) refuseWrittenPdf("an object not written whole");
        byNumber_[size_t(number)] = int(objects_.size());
        // Takes off the five characters of "0 obj" and the six of "endobj": "0 obj<<>>endobj"
        // leaves "<<>>".
        objects_.push_back({number, withoutPdfBlanks(text.sliced(5, text.size() - 5 - 6))});
    }
}

// Null for zero, negative, too large or absent numbers. The pointer leads into objects_, so it
// must not outlive this WrittenPdf.
const WrittenPdf::Object* WrittenPdf::find(int number) const {
    if (number <= 0 || number >= size_ || byNumber_[size_t(number)] < 0) return nullptr;
    return &objects_[size_t(byNumber_[size_t(number)])];
}

// Empty when the body is something else, such as an array or a number, or when the dictionary does
// not close. The view begins where the body does, which streamBytes, withValue and renumbered rely
// on for their positions.
QByteArrayView WrittenPdf::dictionary(const Object& object) {
    if (!object.body.startsWith("<<")) return {};
    const qsizetype end = pastPdfDictionary(object.body, 0);
    return end < 0 ? QByteArrayView() : object.body.first(end);
}

std::optional<QByteArrayView> WrittenPdf::value(QByteArrayView dictionary, QByteArrayView key) {
    for (qsizetype at = dictionary.indexOf(key); at >= 0; at = dictionary.indexOf(key, at + 1)) {
        qsizetype i = at + key.size();
        // The key must end here: "/Length" is also found at the start of "/Length1", and the
        // search then goes on.
        if (i < dictionary.size() && !isPdfDelimiter(dictionary[i])) continue;
        while (i < dictionary.size() && isPdfBlank(dictionary[i])) ++i;
        const qsizetype from = i;
        if (i >= dictionary.size()) return std::nullopt;
        if (dictionary[i] == '[') {
            const qsizetype end = dictionary.indexOf(']', i);
            if (end < 0) return std::nullopt;
            return dictionary.sliced(from, end + 1 - from);
        }
        // The slash is itself a delimiter, so it is stepped over first; otherwise a name would end
        // before its first letter.
        if (dictionary[i] == '/') ++i;
        while (i < dictionary.size() && !isPdfDelimiter(dictionary[i])) ++i;
        // A number may be the first of a reference: "12 0 R".
        qsizetype j = i, used = 0;
        while (j < dictionary.size() && dictionary[j] == ' ') ++j;
        // For "/Length 12 0 R" the second number and the R extend the value to "12 0 R". For
        // "/Length 12 /Filter" no number follows, and the value stays "12".
        if (isPdfDigit(dictionary[from]) && leadingPdfNumber(dictionary.sliced(j), used) >= 0) {
            qsizetype k = j + used;
            while (k < dictionary.size() && dictionary[k] == ' ') ++k;
            if (k < dictionary.size() && dictionary[k] == 'R' &&
                (k + 1 == dictionary.size() || isPdfDelimiter(dictionary[k + 1])))
                i = k + 1;
        }
        return dictionary.sliced(from, i - from);
    }
    return std::nullopt;
}

// An array around a single reference is accepted as well: "[7 0 R]" gives 7. Two references in an
// array give 0, because the first number and " 0 R" do not make up the whole text, and so does any
// generation other than 0.
int WrittenPdf::referenced(QByteArrayView reference) {
    reference = withoutPdfBlanks(reference);
    if (reference.startsWith('[') && reference.endsWith(']'))
        reference = withoutPdfBlanks(reference.sliced(1, reference.size() - 2));
    if (!reference.endsWith(" 0 R")) return 0;
    qsizetype used = 0;
    const qint64 number = leadingPdfNumber(reference, used);
    return used + 4 == reference.size() && number > 0 && number < 10'000'000 ? int(number) : 0;
}

QByteArray WrittenPdf::nameText(QByteArrayView name) {
    QByteArray text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // "/A#20B" becomes "/A B", the slash kept. A '#' without two hex digits after it stays as
        // it is written.
        if (name[i] == '#' && i + 2 < name.size()) {
            bool ok = false;
            const int code = QByteArray(name.sliced(i + 1, 2).data(), 2).toInt(&ok, 16);
            if (ok) {
                text += char(code);
                i += 2;
                continue;
            }
        }
        text += name[i];
    }
    return text;
}

std::optional<QByteArrayView> WrittenPdf::streamBytes(const Object& object) const {
    const QByteArrayView dict = dictionary(object);
    if (dict.isEmpty()) return std::nullopt;
    QByteArrayView rest = object.body.sliced(dict.size());
    qsizetype at = 0;
    while (at < rest.size() && isPdfBlank(rest[at]) && rest[at] != '\n' && rest[at] != '\r') ++at;
    while (at < rest.size() && (rest[at] == '\n' || rest[at] == '\r')) ++at;
    if (!rest.sliced(at).startsWith("stream")) return std::nullopt;
    // After the word "stream" comes a line feed, perhaps with a carriage return before it. Exactly
    // that much is skipped, as any further blank already belongs to the data.
    at += 6;
    if (at < rest.size() && rest[at] == '\r') ++at;
    if (at >= rest.size() || rest[at] != '\n') return std::nullopt;
    ++at;
    // The end is taken from the length and not by looking for "endstream", since the data may hold
    // any bytes.
    const std::optional<QByteArrayView> lengthValue = value(dict, "/Length");
    if (!lengthValue) return std::nullopt;
    qint64 length = -1;
    qsizetype used = 0;
    // The length may stand in an object of its own, whose body must then be the number and nothing
    // else.
    if (const int number = referenced(*lengthValue)) {
        const Object* lengthObject = find(number);
        if (lengthObject) length = leadingPdfNumber(lengthObject->body, used);
        if (lengthObject && used != lengthObject->body.size()) length = -1;
    } else {
        length = leadingPdfNumber(*lengthValue, used);
        if (used != lengthValue->size()) length = -1;
    }
    // A length that runs past the object's body gives no stream rather than a shortened one.
    if (length < 0 || at + length > rest.size()) return std::nullopt;
    return rest.sliced(at, length);
}

std::optional<QByteArray> WrittenPdf::streamData(const Object& object) const {
    const std::optional<QByteArrayView> bytes = streamBytes(object);
    if (!bytes) return std::nullopt;
    const QByteArrayView data = *bytes;
    const QByteArrayView dict = dictionary(object);
    const std::optional<QByteArrayView> filter = value(dict, "/Filter");
    if (!filter) return data.toByteArray();
    // Only a plain /FlateDecode is undone; any other filter, or an array of filters, gives none.
    if (*filter != "/FlateDecode") return std::nullopt;
    // Qt's own inflater, which reads the size it expects from four bytes before the data and grows past a wrong one.
    QByteArray framed("\0\0\0\x40", 4);
    framed += data;
    QByteArray inflated = qUncompress(framed);
    // qUncompress reports failure with an empty array, so an empty result from data that is not
    // empty counts as unreadable.
    if (inflated.isEmpty() && !data.isEmpty()) return std::nullopt;
    return inflated;
}

QByteArray WrittenPdf::withValue(QByteArrayView body, QByteArrayView dictionary, QByteArrayView key,
                                 QByteArrayView value) {
    const std::optional<QByteArrayView> old = WrittenPdf::value(dictionary, key);
    if (!old) return body.toByteArray();
    // The position is the distance between two pointers, so `dictionary` must be a view into
    // `body` itself and not into a copy. The new value may be longer or shorter than the old one.
    const qsizetype at = old->data() - body.data();
    QByteArray text = body.first(at).toByteArray();
    text += value;
    text += body.sliced(at + old->size());
    return text;
}

QByteArray WrittenPdf::renumbered(const Object& object, const std::function<int(int)>& number) {
    // A stream's data is copied as it is: only its dictionary is read.
    const QByteArrayView dict = dictionary(object);
    // An object that is no dictionary, such as an array of references, is read whole.
    const QByteArrayView text = dict.isEmpty() ? object.body : dict;
    QByteArray result;
    result.reserve(object.body.size() + 16);
    // Everything before this position is already in the result. Text is copied only when a
    // reference is met, and the rest in one go at the end.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '<' && i + 1 < text.size() && text[i + 1] == '<') {
            i += 2;
            continue;
        }
        if (c == '(' || c == '<') {
            // A string or hex string that does not close runs to the end of the text, so nothing
            // in it is renumbered.
            const qsizetype end = c == '(' ? pastPdfString(text, i) : text.indexOf('>', i) + 1;
            i = end > 0 ? end : text.size();
            continue;
        }
        // A digit inside a longer word, such as the 1 in "/F1", does not start a number.
        if (!isPdfDigit(c) || (i > 0 && !isPdfDelimiter(text[i - 1]))) {
            ++i;
            continue;
        }
        qsizetype used = 0;
        const qint64 referred = leadingPdfNumber(text.sliced(i), used);
        qsizetype k = i + used;
        qsizetype generationUsed = 0;
        if (k + 1 < text.size() && text[k] == ' ' && leadingPdfNumber(text.sliced(k + 1), generationUsed) >= 0) {
            const qsizetype r = k + 1 + generationUsed;
            if (r + 1 < text.size() && text[r] == ' ' && text[r + 1] == 'R' &&
                (r + 2 == text.size() || isPdfDelimiter(text[r + 2]))) {
                // Only the number's digits are replaced; " 0 R" is copied with the next stretch.
                // With 3 mapped to 13 and 4 to 14, "[3 0 R 4 0 R]" becomes "[13 0 R 14 0 R]".
                result += text.sliced(copied, i - copied);
                result += QByteArray::number(number(int(referred)));
                copied = i + used;
                i = r + 2;
                continue;
            }
        }
        // Only the first number is passed, because the second may begin a reference itself: in "[5
        // 3 0 R]" the 5 stays and the 3 is mapped.
        i = k;
    }
    // Taken from the whole body and not from `text`, so a stream's data follows its dictionary
    // unchanged.
    result += object.body.sliced(copied);
    return result;
}

}  // namespace printing
