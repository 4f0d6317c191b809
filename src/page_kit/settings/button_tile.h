#pragma once

#include "page_kit/settings/field.h"

namespace widgets {
class ActionButton;
}

namespace settings_kit {

// A settings row whose control is an outlined button: it opens another
// screen or a picker, or asks a question.
class ButtonTile final : public Field {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        QString buttonText{};
        std::function<void()> onPressed{};
    };
    static constexpr int kMinButtonWidth = 150;
    static constexpr int kButtonHeight = 35;

    explicit ButtonTile(Params params, QWidget* parent = nullptr);
    widgets::ActionButton* button() const { return button_; }
    // A picked printer's name, say.
    void setButtonText(const QString& text);

private:
    widgets::ActionButton* button_;
};

}  // namespace settings_kit
