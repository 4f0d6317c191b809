#pragma once

class QWidget;

namespace widgets {

// What a page offers the back control of an app bar inside it: whether
// there is somewhere to go back to, and going there (a page with unsaved
// changes may ask first).
class BackTarget {
public:
    virtual bool canNavigateBack() const = 0;
    virtual void navigateBack() = 0;

protected:
    ~BackTarget() = default;
};

// The nearest widget holding `widget` that is a back target; none when no
// such widget holds it.
BackTarget* backTargetOf(QWidget* widget);

}  // namespace widgets
