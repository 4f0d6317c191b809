#include "coach_mark.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/preferences/tutorial_preference.h"
#include "tour_overlay.h"

namespace home {

const std::vector<CoachMark::TutorialEntry>& CoachMark::tutorialData() {
    static const std::vector<TutorialEntry> kData = {
        {QStringLiteral("customers-key"), QStringLiteral("مشتری\u200cها"), ContentAlign::top,
         QStringLiteral("در این قسمت شما می\u200Cتوانید مشخصات مشتری را ثبت کنید و لیست مشتری\u200Cهای ثبت شده را مشاهده کنید")},
        {QStringLiteral("wares-key"), QStringLiteral("کالاها"), ContentAlign::top,
         QStringLiteral("در این قسمت شما می\u200Cتوانید کالا جدید  ثبت کنید و لیست کالاهای ثبت شده را مشاهده کنید")},
        {QStringLiteral("ledgers-key"), QStringLiteral("دفتر حساب"), ContentAlign::bottom,
         QStringLiteral("در این بخش شما می\u200Cتوانید برای مشتری مورد نظر حساب جدید افتتاح کنید و حساب\u200Cها را مشاهده کنید")},
        {QStringLiteral("bill-key"), QStringLiteral("فاکتورها"), ContentAlign::bottom,
         QStringLiteral("در این بخش شما می\u200Cتوانید فاکتور صادر کنید و فاکتورهای صادر شده را را مشاهده و ویرایش کنید")},
        {QStringLiteral("notes-key"), QStringLiteral("یادآوری\u200cها"), ContentAlign::bottom,
         QStringLiteral("در این بخش شما می\u200Cتوانید همه یادآوری\u200Cها را مشاهده کنید و یادآور اضافه کنید")},
    };
    return kData;
}

CoachMark::CoachMark(QWidget* page, KeyLookup lookup) : QObject(page), page_(page), lookup_(std::move(lookup)) {}

TourTarget CoachMark::customTargetFocus(ContentAlign align, const QString& identify, QWidget* key,
                                        const QString& text, const QString& title) {
    return {identify, title, text, align, key};
}

void CoachMark::initTarget() {
    targets_.clear();
    for (const auto& entry : tutorialData())
        targets_.push_back(customTargetFocus(entry.align, entry.identify, lookup_(entry.identify), entry.text, entry.title));
}

void CoachMark::showTutorial(const app::TutorialPreference& preference, std::chrono::milliseconds wait) {
    // The wait is not tied to the page: the flag is settled even when the
    // page is gone by then.
    QTimer::singleShot(wait, QCoreApplication::instance(), [self = QPointer<CoachMark>(this), preference] {
        const std::optional<bool> flag = preference.read();
        if (!flag || *flag) return;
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
    if (!overlay->start()) return nullptr;
    overlay_ = overlay;
    return overlay;
}

}  // namespace home
