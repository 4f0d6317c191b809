#pragma once

#include <QFuture>

class QObject;

namespace services {
class Boxes;
class PasswordService;
}

namespace app {

// Re-hashes the plain passwords older data kept in the open `boxes`
// (services::migratePlainPasswords), called once the window shows: the
// hashing runs off the window's thread and the window answers meanwhile; the
// boxes are written on `context`'s thread. A failure is recorded and start-up goes on. The
// future finishes once the hashes are stored or the failure recorded.
QFuture<void> migratePlainPasswordsLater(QObject* context, const services::Boxes& boxes,
                                         const services::PasswordService& passwords);

}  // namespace app
