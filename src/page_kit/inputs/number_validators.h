#pragma once

#include <QValidator>
#include <optional>

namespace widgets {

// A price field regroups the amount as it is typed, in the digits of the
// page's language, and refuses what the amount cannot hold (see
// formatAmount) or what would make it longer than the field allows.
class AmountValidator final : public QValidator {
    Q_OBJECT
public:
    AmountValidator(int decimalDigits, std::optional<int> maxLength, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    // Whether the last text refused was refused for its length alone.
    bool refusedForLength() const { return refusedForLength_; }

private:
    int decimalDigits_;
    std::optional<int> maxLength_;
    mutable bool refusedForLength_ = false;
};

}  // namespace widgets
