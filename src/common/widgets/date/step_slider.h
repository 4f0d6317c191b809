#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/l10n/app_localizations.h"
#include "date_clock.h"

class QAbstractButton;

namespace common {
class JalaliDatePicker;
}

namespace widgets {

// The card of the day and month sliders. Its row reads right to left in every
// language: the previous button (an arrow pointing right and its caption) at
// the right, the tappable middle text, and the next button (its caption and
// an arrow pointing left) at the left. Its texts follow the interface
// language as it changes.
class StepSlider : public QWidget {
    Q_OBJECT
public:
    QString middleText() const;
    QAbstractButton* previousButton() const { return previous_; }
    QAbstractButton* nextButton() const { return next_; }
    QAbstractButton* middleButton() const { return middle_; }

    QSize sizeHint() const override;

protected:
    StepSlider(app::TextEntry previousCaption, app::TextEntry nextCaption, QWidget* parent);

    // Shows the step captions and the middle text in the language now in use.
    void showTexts();
    // The middle text for the date the slider shows now.
    virtual QString middleCaption() const = 0;

    // Opens the date picker of TimeTools::chooseDate on today (`picker`, or
    // the Jalali picker dialog over this window when none) and hands
    // `chosen` the start of the chosen local day. Nothing happens when the
    // picker is dismissed or this slider is gone by then.
    void chooseDay(const std::shared_ptr<common::JalaliDatePicker>& picker, const DateClock& clock,
                   std::function<void(const QDateTime&)> chosen);

    virtual void stepBack() = 0;
    virtual void stepForward() = 0;
    virtual void chooseInPicker() = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    app::TextEntry previousCaption_;
    app::TextEntry nextCaption_;
    QAbstractButton* previous_;
    QAbstractButton* middle_;
    QAbstractButton* next_;
};

}  // namespace widgets
