#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <vector>

#include "app/l10n/app_localizations.h"
#include "tour_overlay.h"
#include "tour_target.h"

namespace app {
class TutorialPreference;
}

namespace home {

// The guided tour of the home page: the customers, wares, book accounts and
// bills cards, and the reminders when a control carries their key. It runs
// once per installation, on the first visit after the intro slider.
class CoachMark final : public QObject {
    Q_OBJECT
public:
    struct TutorialEntry {
        QString identify;
        app::TextEntry title;
        ContentAlign align;
        app::TextEntry text;
    };
    // The steps in their order.
    static const std::vector<TutorialEntry>& tutorialData();

    // The control that carries a step's key, or none.
    using KeyLookup = std::function<QWidget*(const QString& identify)>;

    // The tour of `page`; kept with it.
    CoachMark(QWidget* page, KeyLookup lookup);

    // Builds the steps from the tutorial data and the controls that carry their keys.
    void initTarget();
    const std::vector<TourTarget>& targets() const { return targets_; }
    static TourTarget customTargetFocus(ContentAlign align, const QString& identify, QWidget* key,
                                        const QString& text, const QString& title);

    // After `wait`, when the preference "show-tutorial" holds false: builds
    // the steps again and, if the page is still shown, shows the tour. Then
    // stores true, whether the tour was shown or not, also when the page is
    // gone by then. Absent or true: nothing happens.
    void showTutorial(const app::TutorialPreference& preference, std::chrono::milliseconds wait);

    // Shows the tour over the page now; none when no step's control is on it.
    TourOverlay* show();
    TourOverlay* overlay() const { return overlay_; }

private:
    QWidget* page_;
    KeyLookup lookup_;
    std::vector<TourTarget> targets_;
    QPointer<TourOverlay> overlay_;
};

}  // namespace home
