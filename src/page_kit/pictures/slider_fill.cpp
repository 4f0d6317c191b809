/*
 * Paints the filled part of a horizontal slider on the side where its minimum lies. An event
 * filter owned by the slider rebuilds the whole style sheet at the start and on each direction
 * change.
 */
#include "slider_fill.h"

#include <QEvent>
#include <QSlider>

namespace imaging {

namespace {

// Keeps the slider's style in step with its direction.
class SliderFill final : public QObject {
public:
    // The slider is the parent, so the filter is deleted with it and needs no other owner.
    SliderFill(QSlider* slider, QString rules, QColor fill, QColor track)
        : QObject(slider), slider_(slider), rules_(std::move(rules)), fill_(fill), track_(track) {
        slider->installEventFilter(this);
        restyle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == slider_ && event->type() == QEvent::LayoutDirectionChange) restyle();
        // The event is only observed; the slider still handles it.
        return false;
    }

private:
    void restyle() {
        // The minimum lies at the right when exactly one of the two is set. A right-to-left slider
        // with inverted appearance starts at the left again, so its fill goes to the sub-page.
        const bool rightToLeft = slider_->isRightToLeft() != slider_->invertedAppearance();
        const QColor& left = rightToLeft ? track_ : fill_;
        const QColor& right = rightToLeft ? fill_ : track_;
        // Setting a style sheet replaces the previous one, so the caller's rules are joined in
        // again each time.
        slider_->setStyleSheet(rules_ +
                               QStringLiteral("QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                                              "QSlider::add-page:horizontal { background: %2; border-radius: 2px; }")
                                   .arg(left.name(), right.name()));
    }

    QSlider* slider_;
    QString rules_;
    QColor fill_;
    QColor track_;
};

}  // namespace

void styleSliderFill(QSlider* slider, const QString& rules, const QColor& fill, const QColor& track) {
    new SliderFill(slider, rules, fill, track);
}

}  // namespace imaging
