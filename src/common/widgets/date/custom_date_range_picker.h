#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "date_clock.h"
#include "jalali_range_picker.h"

class QVariantAnimation;

namespace widgets {

class ToggleSwitch;

// A framed box that shows a span of days and opens the Jalali range picker on
// a tap. It keeps no state: it shows the values it is given and reports the
// picked span (or none, when the picker was dismissed); its owner gives it the
// new values. With `onActiveChanged` a small switch at the top end corner
// turns it on and off; while off it ignores taps and fades to half opacity.
class CustomDateRangePicker final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        std::optional<QDateTime> startDate{};
        std::optional<QDateTime> endDate{};
        std::function<void(std::optional<common::JalaliRange>)> onPicked{};
        std::function<void(bool)> onActiveChanged{};  // none: no switch
        bool isActive = true;
        DateClock now{};
        std::shared_ptr<common::JalaliRangePicker> picker{};  // none: the Jalali range picker dialog
    };

    static constexpr common::JalaliDate kFirstSelectableDay{1385, 8, 1};
    static constexpr common::JalaliDate kLastSelectableDay{1450, 9, 1};
    static constexpr int kFadeMilliseconds = 300;
    static constexpr qreal kSwitchScale = 0.7;

    explicit CustomDateRangePicker(Params params, QWidget* parent = nullptr);

    void setParams(Params params);

    // Both dates shown; else the date-range icon stands in their place.
    bool showsDates() const { return params_.startDate && params_.endDate; }
    QString startText() const;
    QString endText() const;
    // The titles over the dates in the interface language, in the row's
    // reading order: the start's, then the end's.
    QStringList captions() const;
    // Where the start's column stands: the reading start, the right in a
    // right-to-left box.
    QRectF startColumn() const;
    // The switch, while there is one.
    ToggleSwitch* activeSwitch() const { return switch_; }
    // The opacity the box is drawn at now; it moves over kFadeMilliseconds.
    qreal contentOpacity() const { return opacity_; }
    QVariantAnimation* fadeAnimation() const { return fade_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void openPicker();
    void placeSwitch();
    QRectF card() const;
    QRectF datesArea() const;  // the card less its padding and title
    void paintDates(QPainter& painter, const QRectF& area) const;

    Params params_;
    ToggleSwitch* switch_ = nullptr;
    QVariantAnimation* fade_;
    qreal opacity_ = 1;
    bool pressed_ = false;
};

}  // namespace widgets
