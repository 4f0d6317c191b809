#pragma once

#include "app/constants/enums.h"
#include "page_kit/settings/bound_controls.h"
#include "page_kit/settings/field.h"

namespace settings_kit {

// A settings row with a one-line text field: the field label inside it, at
// most 35 characters, right aligned. The number kind only asks for digits
// and lets any text through; the price kind groups thousands and names the
// currency after the field label.
class TextInputItem : public Field {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        QString fieldLabel{};
        Binding<QString> text{};
        app::TextFormatter kind = app::TextFormatter::normal;
        Edited onChanged{};  // after the text is set
    };
    static constexpr int kWidth = 150;
    static constexpr int kMaxLength = 35;

    explicit TextInputItem(Params params, QWidget* parent = nullptr);
    widgets::CustomTextField* field() const { return field_; }

protected:
    TextInputItem(const QString& label, Bound<widgets::CustomTextField> bound, QWidget* parent);
    static widgets::CustomTextField::Params fieldParams(const QString& fieldLabel, app::TextFormatter kind);

private:
    widgets::CustomTextField* field_;
};

// A settings row with an amount in a currency, whole numbers grouped by
// thousands; the field label names the currency.
class PriceInputItem final : public TextInputItem {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        QString fieldLabel{};
        Binding<QString> text{};
        QString currencyCode{};
        Edited onChanged{};
    };
    explicit PriceInputItem(Params params, QWidget* parent = nullptr);
};

}  // namespace settings_kit
