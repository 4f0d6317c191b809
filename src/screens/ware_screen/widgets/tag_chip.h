#pragma once

#include <QPushButton>
#include <functional>

namespace ware {

// One tag as a small rounded chip. A removable chip (the tags being edited)
// is filled with the brand colour (grey when muted: tags already carried)
// and carries a red close mark; a suggestion
// is a light chip to tap; a plain one only shows the tag.
class TagChip final : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { removable, removableMuted, suggestion, plain };

    TagChip(const QString& tag, Kind kind, QWidget* parent = nullptr);

    const QString& tag() const { return tag_; }
    Kind kind() const { return kind_; }

private:
    QString tag_;
    Kind kind_;
};

}  // namespace ware
