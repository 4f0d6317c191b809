#pragma once

#include <QString>
#include <QWidget>

#include "page_kit/inputs/field_rules.h"

class QToolButton;

namespace widgets {
class CustomTextField;
class TextController;
}  // namespace widgets

namespace user {

// A password field: one line of at most 35 characters, hidden until its eye
// button shows it. With a validator it is required; disabled it only shows
// its text.
class PassTextField final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 35;

    struct Params {
        widgets::TextController* controller = nullptr;
        QString label{};
        bool enabled = true;
        widgets::FieldValidator validator{};  // none: optional
    };

    explicit PassTextField(Params params, QWidget* parent = nullptr);

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    widgets::CustomTextField* field() const { return field_; }
    QToolButton* eyeButton() const { return eye_; }

private:
    void refreshEye();

    bool hidden_ = true;
    widgets::CustomTextField* field_;
    QToolButton* eye_;
};

}  // namespace user
