#include "first_page.h"

#include <QSettings>
#include <memory>

#include "app/provider/user_provider.h"
#include "services/dorv_boxes.h"

namespace splash {

namespace {

const QString kShowTutorial = QStringLiteral("show-tutorial");

std::unique_ptr<QSettings> open(const QString& iniFile) {
    if (iniFile.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("brelmont"), QStringLiteral("tarvo"));
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

}  // namespace

std::optional<bool> TutorialPreference::read() const {
    const auto settings = open(iniFile_);
    if (!settings->contains(kShowTutorial)) return std::nullopt;
    return settings->value(kShowTutorial).toBool();
}

void TutorialPreference::write(bool show) const { open(iniFile_)->setValue(kShowTutorial, show); }

QString workingPageRoute(const app::UserProvider& users) {
    const bool someoneSignedIn = users.values().activeUser.has_value();
    return !someoneSignedIn && services::DorvBoxes::getUsers().isNotEmpty() ? kLoginRoute : kHomeRoute;
}

QString firstPageRoute(const TutorialPreference& preference, const app::UserProvider& users) {
    if (!preference.read()) {
        preference.write(false);
        return kSliderRoute;
    }
    return workingPageRoute(users);
}

}  // namespace splash
