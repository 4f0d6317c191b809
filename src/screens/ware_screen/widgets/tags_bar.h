#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

namespace widgets {
class ActionButton;
}

namespace ware {

class TagsPanel;

// A ware's tags in a wrapping row behind one button, "افزودن تگ" while there
// are none and "مدیریت تگها" otherwise, which opens TagsPanel. A list saved
// there reaches the owner, which hands it back through setTags.
class TagsBar final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QStringList tags{};
        std::function<void(const QStringList&)> onChanged{};
        // The tags of the stored wares, asked for when the panel opens.
        std::function<QStringList()> suggestions{};
    };

    explicit TagsBar(Params params, QWidget* parent = nullptr);

    void setTags(const QStringList& tags);
    const QStringList& tags() const { return params_.tags; }
    widgets::ActionButton* button() const { return button_; }
    // Opens the panel over this bar's window; the panel is returned for tests.
    TagsPanel* openTagsPanel();

private:
    void rebuild();

    Params params_;
    widgets::ActionButton* button_;
};

}  // namespace ware
