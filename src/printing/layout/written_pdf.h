#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>
#include <vector>

namespace printing {

// A PDF as Qt's writer leaves it, read in place: a classic cross-reference
// table, every object written whole from its offset to the next object's,
// dictionaries written plainly. Enough to copy the file object by object and
// put a few objects in new forms, without parsing the rest (the pages'
// drawings, the fonts' files). Throws std::runtime_error when the bytes are
// not laid out so.
class WrittenPdf {
public:
    explicit WrittenPdf(QByteArrayView bytes);

    struct Object {
        int number = 0;
        QByteArrayView body;  // between "N 0 obj" and "endobj", blanks around taken off
    };

    // The objects in the order they stand in the file.
    const std::vector<Object>& objects() const { return objects_; }
    const Object* find(int number) const;
    // What stands before the first object: the header and its binary comment.
    QByteArrayView head() const { return head_; }
    // The trailer's dictionary; the size of the object numbers it counts.
    QByteArrayView trailer() const { return trailer_; }
    int size() const { return size_; }

    // The dictionary of an object (all of it but a stream's data).
    static QByteArrayView dictionary(const Object& object);
    // The value of a key of a dictionary as it is written: a name with its
    // slash, a number, a reference "N 0 R", an array with its brackets.
    static std::optional<QByteArrayView> value(QByteArrayView dictionary, QByteArrayView key);
    // The number an "N 0 R" reference names; 0 when it is none.
    static int referenced(QByteArrayView reference);
    // The name's text, its #xx escapes read.
    static QByteArray nameText(QByteArrayView name);
    // A stream's data as it is written, its filter not undone; none when it is no stream.
    std::optional<QByteArrayView> streamBytes(const Object& object) const;
    // A stream's data as its filter leaves it (a FlateDecode inflated); none when it is no stream or cannot be read.
    std::optional<QByteArray> streamData(const Object& object) const;

    // The body with the value a key of its dictionary holds put in the new value's place (the body as it is
    // when the key is absent).
    static QByteArray withValue(QByteArrayView body, QByteArrayView dictionary, QByteArrayView key,
                                QByteArrayView value);
    // The object's body with the number of every "N 0 R" reference outside strings and stream data mapped.
    static QByteArray renumbered(const Object& object, const std::function<int(int)>& number);

private:
    std::vector<Object> objects_;
    std::vector<int> byNumber_;  // where each object number stands in objects_, -1 when absent
    QByteArrayView head_;
    QByteArrayView trailer_;
    int size_ = 0;
};

}  // namespace printing
