/*
 * Turns a fixed table of steps into tour targets and shows them in an overlay, at once or after a
 * delay. initTarget() joins each table entry with the control the lookup finds and the texts of
 * the current language, and show() hands the resulting targets_ to a new overlay. So initTarget()
 * has to run before show(), as the delayed path in showTutorial() does.
 */
#include "coach_mark.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/l10n/app_localizations.h"
#include "app/preferences/tutorial_preference.h"
#include "tour_overlay.h"

namespace home {

const std::vector<CoachMark::TutorialEntry>& CoachMark::tutorialData() {
    using T = app::AppLocalizations;
    static const std::vector<TutorialEntry> kData = {
        {QStringLiteral("customers-key"), &T::kindCustomers, ContentAlign::top, &T::tourCustomers},
        {QStringLiteral("wares-key"), &T::wares, ContentAlign::top, &T::tourWares},
        {QStringLiteral("ledgers-key"), &T::accountBook, ContentAlign::bottom, &T::tourLedgers},
        {QStringLiteral("bill-key"), &T::kindBills, ContentAlign::bottom, &T::tourBills},
        {QStringLiteral("notes-key"), &T::reminders, ContentAlign::bottom, &T::tourReminders},
    };
    return kData;
}

CoachMark::CoachMark(QWidget* page, KeyLookup lookup) : QObject(page), page_(page), lookup_(std::move(lookup)) {}

TourTarget CoachMark::customTargetFocus(ContentAlign align, const QString& identify, QWidget* key,
                                        const QString& text, const QString& title) {
    return {identify, title, text, align, key};
}

void CoachMark::initTarget() {
    // This can run more than once, so the old steps go first; otherwise they would appear twice.
    targets_.clear();
    const auto& texts = app::AppLocalizations::current();
    for (const auto& entry : tutorialData())
        targets_.push_back(customTargetFocus(entry.align, entry.identify, lookup_(entry.identify), (texts.*entry.text)(),
                                             (texts.*entry.title)()));
}

void CoachMark::showTutorial(const app::TutorialPreference& preference, std::chrono::milliseconds wait) {
    // The wait is not tied to the page: the flag is settled even when the
    // page is gone by then.
    QTimer::singleShot(wait, QCoreApplication::instance(), [self = QPointer<CoachMark>(this), preference] {
        const std::optional<bool> flag = preference.read();
        // Only a stored false goes on; an absent value and true both leave the preference
        // untouched.
        if (!flag || *flag) return;
        // The guarded pointer is tested first, since the page may have taken this object with it
        // during the wait.
        if (self && self->page_->isVisible()) {
            self->initTarget();
            self->show();
        }
        preference.write(true);
    });
}

TourOverlay* CoachMark::show() {
    if (overlay_) return overlay_;
    auto* overlay = new TourOverlay(targets_, page_);
    // overlay_ is set only after a successful start, so a later call can try again.
    if (!overlay->start()) return nullptr;
    overlay_ = overlay;
    return overlay;
}

}  // namespace home
