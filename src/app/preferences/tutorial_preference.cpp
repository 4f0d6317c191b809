#include "tutorial_preference.h"

#include <QSettings>
#include <memory>

namespace app {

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

}  // namespace app
