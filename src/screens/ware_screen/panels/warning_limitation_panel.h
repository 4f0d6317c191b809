#pragma once

#include <optional>

#include "common/widgets/custom_dialog.h"

class QLabel;

namespace widgets {
class CounterTextfield;
}

namespace ware {

// Asks for a ware's stock warning limit. "ذخیره" closes it with the typed
// number brought within 0 and 1,000,000 as a double, or without a result
// when nothing was entered; text that is no number stays with an error.
class WarningLimitationPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    static constexpr double kMaximum = 1'000'000;

    explicit WarningLimitationPanel(std::optional<double> limit, QWidget* parent = nullptr);

    widgets::CounterTextfield* field() const { return field_; }
    QLabel* errorLabel() const { return error_; }
    void save();

private:
    widgets::CounterTextfield* field_;
    QLabel* error_;
    // What the user typed or stepped: the field rewrites an empty text as
    // the lower bound when the pointer leaves it, yet an empty field means
    // "no limit given".
    QString entered_;
};

}  // namespace ware
