#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace common {
class JalaliDatePicker;
}

namespace widgets {

class TitleButton;

// A titled Jalali date that opens the date picker when tapped; a picked day
// replaces it and is reported, a dismissed picker changes nothing. A row
// without a date shows `none` and opens the picker on today.
class DateRow final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        std::optional<QDateTime> date{};
        std::optional<QString> none{};  // none: "نامشخص", or "Not set" in English
        std::function<void(const QDateTime&)> onChosen{};
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    };

    explicit DateRow(Params params, QWidget* parent = nullptr);

    void setDate(const std::optional<QDateTime>& date);
    QString shownValue() const;
    TitleButton* button() const { return button_; }
    void choose();

private:
    Params params_;
    TitleButton* button_;
};

}  // namespace widgets
