#pragma once

#include <QWidget>
#include <functional>

namespace widgets {
class CounterTextfield;
}

namespace bill {

// The quick add menu's row of a chosen line: the ware's name and a counter
// "مقدار" whose every change (typing, minus, plus) is reported as the
// quantity it stands for; an empty or unreadable text stands for 1.
class QuickWareDorvTile final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString name{};
        double quantity = 0;
        std::function<void(double quantity)> onQuantity{};
    };

    explicit QuickWareDorvTile(Params params, QWidget* parent = nullptr);

    // The line's stored quantity shown, unless it is being typed in.
    void setQuantity(double quantity);
    widgets::CounterTextfield* counter() const { return counter_; }

private:
    Params params_;
    widgets::CounterTextfield* counter_;
};

}  // namespace bill
