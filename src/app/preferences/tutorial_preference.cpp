#include "tutorial_preference.h"

#include <QSettings>
#include <memory>

#include "app/paths/address.h"

namespace app {

namespace {

const QString kShowTutorial = QStringLiteral("show-tutorial");

std::unique_ptr<QSettings> open(const QString& iniFile) {
    // The file is found at each use, so a data folder chosen at start-up counts.
    return std::make_unique<QSettings>(iniFile.isEmpty() ? Address::preferencesFile() : iniFile, QSettings::IniFormat);
}

}  // namespace

std::optional<bool> TutorialPreference::read() const {
    const auto settings = open(iniFile_);
    if (!settings->contains(kShowTutorial)) return std::nullopt;
    return settings->value(kShowTutorial).toBool();
}

void TutorialPreference::write(bool show) const { open(iniFile_)->setValue(kShowTutorial, show); }

}  // namespace app
