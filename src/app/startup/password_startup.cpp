#include "password_startup.h"

#include <QObject>

#include "app/errors/error_handler.h"
#include "services/password_migration.h"
#include "services/ready_futures.h"
#include "services/when_finished.h"

namespace app {

namespace {

void recordFailure() {
    ErrorHandler::errorManger(nullptr, std::current_exception(),
                              {.title = QStringLiteral("PasswordMigration - migratePlainPasswords error")});
}

}  // namespace

QFuture<void> migratePlainPasswordsLater(QObject* context, const services::Boxes& boxes,
                                         const services::PasswordService& passwords) {
    try {
        return services::whenFinished(services::migratePlainPasswords(boxes, passwords, context), context,
                                      [](QFuture<int> done) {
                                          try {
                                              done.waitForFinished();
                                          } catch (...) {
                                              recordFailure();
                                          }
                                      });
    } catch (...) {
        recordFailure();
        return services::readyFuture();
    }
}

}  // namespace app
