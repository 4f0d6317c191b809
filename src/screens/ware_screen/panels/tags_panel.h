#pragma once

#include <QStringList>
#include <functional>

#include "common/widgets/custom_dialog.h"

class QLabel;
class QLineEdit;

namespace widgets {
class CustomTextField;
}

namespace ware {

// The dialog that edits one ware's tags (or the tags of a bulk change). It
// works on a copy: "ذخیره" closes it with the edited QStringList, anything
// else closes it without a result and leaves the caller's list as it was.
// The suggestions are the tags the stored wares carry, in order of first
// sight; those already in the list are left out.
class TagsPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    TagsPanel(QStringList tags, QStringList suggestions, QWidget* parent = nullptr);

    const QStringList& workingTags() const { return tags_; }
    QStringList shownSuggestions() const;

    // A tag joins the list unless it is empty or already there (exactly).
    void addTag(const QString& tag);
    void removeTag(const QString& tag);
    // What the plus button and Enter do: the typed text without its outer
    // blanks, then an empty field.
    void addTyped();
    void save();

    widgets::CustomTextField* newTagField() const { return field_; }
    QWidget* tagsArea() const { return tagsArea_; }
    QWidget* suggestionsArea() const { return suggestionsArea_; }

private:
    void redraw();

    QStringList tags_;
    const QStringList suggestions_;
    widgets::CustomTextField* field_;
    QWidget* tagsArea_;
    QWidget* suggestionsArea_;
};

}  // namespace ware
