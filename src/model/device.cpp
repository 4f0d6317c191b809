#include "device.h"

#include <QByteArray>
#include <QString>
#include <QSysInfo>

#include "json_values.h"

namespace model {

namespace {

std::string platformName() {
#if defined(Q_OS_WIN)
    return "Windows";
#elif defined(Q_OS_MACOS)
    return "macOS";
#elif defined(Q_OS_LINUX)
    return "Linux";
#else
    return QSysInfo::kernelType().toStdString();
#endif
}

}  // namespace

Device Device::thisMachine() {
    return {platformName(), QSysInfo::machineHostName().toStdString(), QSysInfo::prettyProductName().toStdString(),
            QString::fromLatin1(QSysInfo::machineUniqueId()).toStdString()};
}

Json Device::toMap() const {
    Json m = Json::object();
    m["platform"] = platform;
    m["name"] = name;
    m["brand"] = brand;
    m["id"] = id;
    return m;
}

}  // namespace model
