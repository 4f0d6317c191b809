#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace widgets {
class CustomTextField;
class TextController;
}

namespace widgets {

class DescriptionBar;
struct SnippetStore;

// An optional description: a toggle "توضیحات" that opens and closes the
// saved snippets of the field's tag and the text field under them. The owner
// keeps the text and the open flag and flips the flag when told.
class DescriptionField final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        widgets::TextController* controller = nullptr;  // required
        QString label{};  // none: "توضیحات" in the page's language
        QString tag = QStringLiteral("public");
        bool open = false;
        bool showToggle = true;
        bool isPrivate = false;
        std::function<void()> onToggle{};
        int lines = 3;
    };

    static constexpr int kMaxLength = 300;

    DescriptionField(Params params, const SnippetStore& store, QWidget* parent = nullptr);

    // The owner's redraw after it flipped the flag.
    void setOpen(bool open);
    bool isOpen() const { return params_.open; }

    QToolButton* toggle() const { return toggle_; }
    DescriptionBar* bar() const { return bar_; }
    widgets::CustomTextField* textField() const { return field_; }

private:
    void apply();

    Params params_;
    QToolButton* toggle_ = nullptr;
    DescriptionBar* bar_;
    widgets::CustomTextField* field_;
};

}  // namespace widgets
