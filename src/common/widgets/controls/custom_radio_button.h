#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "app/provider/button_logic.h"

class QAbstractButton;

namespace widgets {

// The three-way balance filter of the book-account list: creditor, settled
// and unsettled side by side in the reading direction. The segment whose
// flag is set stands out; tapping it again shows all accounts. The owner
// stores the new choice and sets it back.
class CustomRadioButton final : public QWidget {
    Q_OBJECT
public:
    enum class Segment { creditor, settled, unsettled };  // in reading order
    static constexpr std::array kSegments{Segment::creditor, Segment::settled, Segment::unsettled};

    struct Params {
        std::function<void(app::ButtonLogic)> onChanged{};
        app::ButtonLogic value = app::ButtonLogic::setVal(false, false, false, true);
    };

    static QString label(Segment segment);
    static bool isActive(const app::ButtonLogic& logic, Segment segment);
    // The choice after a tap: only the tapped segment, or everything when
    // the tapped segment was the one chosen.
    static app::ButtonLogic tapped(const app::ButtonLogic& current, Segment segment);

    explicit CustomRadioButton(Params params, QWidget* parent = nullptr);

    void setValue(const app::ButtonLogic& value);
    const app::ButtonLogic& value() const { return params_.value; }
    // The segment's button; it is checked while it stands out.
    QAbstractButton* segment(Segment segment) const;

private:
    Params params_;
    std::array<QAbstractButton*, 3> segments_{};
};

}  // namespace widgets
