#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace widgets {

// Reports a press of the pointer anywhere outside the given widgets (in any
// window of the application) while it is active: how floating panels close
// and how a field learns of a tap outside it.
class OutsideClickWatcher final : public QObject {
    Q_OBJECT
public:
    OutsideClickWatcher(std::vector<QWidget*> inside, std::function<void()> onOutside, QObject* parent = nullptr);
    ~OutsideClickWatcher() override;

    void setActive(bool active);
    bool isActive() const { return active_; }
    void addInside(QWidget* widget) { inside_.emplace_back(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInside(const QWidget* widget) const;

    std::vector<QPointer<QWidget>> inside_;
    std::function<void()> onOutside_;
    bool active_ = false;
    quint64 lastPress_ = 0;  // a press that travels up to the parents is one press
};

}  // namespace widgets
