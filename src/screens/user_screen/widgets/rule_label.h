#pragma once

#include <QPushButton>
#include <functional>

namespace user {

// One user type in the column of the user types screen: its name, filled
// with the brand colour while it is the selected type.
class RuleLabel final : public QPushButton {
    Q_OBJECT
public:
    RuleLabel(const QString& name, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }

private:
    bool selected_;
};

}  // namespace user
