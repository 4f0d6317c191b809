#pragma once

#include "page_kit/settings/bound_controls.h"
#include "page_kit/settings/field.h"

namespace settings_kit {

// A settings row with a whole number between two bounds: typed (in Persian
// or ASCII digits) or stepped by one with the arrows.
class NumberInputItem final : public Field {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        QString fieldLabel{};
        Binding<QString> text{};
        int minimum = 0;
        int maximum = 100;
        Edited onChanged{};  // after the text is set
    };
    static constexpr int kWidth = 150;

    explicit NumberInputItem(Params params, QWidget* parent = nullptr);
    widgets::CounterTextfield* counter() const { return counter_; }

private:
    NumberInputItem(const QString& label, Bound<widgets::CounterTextfield> bound, QWidget* parent);
    widgets::CounterTextfield* counter_;
};

}  // namespace settings_kit
