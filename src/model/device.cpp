#include "device.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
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

// Fixed for the application, so that one computer keeps one id across
// exports while the id says nothing to any other program.
constexpr char kIdKey[] = "tarvo error export machine id";

}  // namespace

Device Device::thisMachine() {
    return {platformName(), {}, QSysInfo::prettyProductName().toStdString(), keyedId(QSysInfo::machineUniqueId())};
}

std::string Device::keyedId(const QByteArray& machineId) {
    if (machineId.isEmpty()) return {};
    return QMessageAuthenticationCode::hash(machineId, QByteArray(kIdKey), QCryptographicHash::Sha256)
        .toHex()
        .left(32)
        .toStdString();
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
