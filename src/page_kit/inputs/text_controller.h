#pragma once

#include <QObject>
#include <QString>

namespace widgets {

// The text of a field, owned by the page that shows the field, so that the
// page reads and sets it without reaching into the editor. Fields bound to it
// follow every change; a change made here is not a user's edit, so it reaches
// no field's onChanged.
class TextController final : public QObject {
    Q_OBJECT
public:
    explicit TextController(QString text = {}, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    // False when the text was already this one (nothing is reported then).
    bool setText(const QString& text);
    void clear() { setText({}); }

signals:
    void textChanged(const QString& text);

private:
    QString text_;
};

}  // namespace widgets
