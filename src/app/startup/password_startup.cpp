/*
 * Starts the password migration and turns both ways it can fail, at the start or while running,
 * into a recorded error instead of an exception for the caller.
 */
#include "password_startup.h"

#include <QObject>

#include "app/errors/error_handler.h"
#include "services/password_migration.h"
#include "services/ready_futures.h"
#include "common/jobs/run_then_callback.h"

namespace app {

namespace {

// Call it only inside a catch block: std::current_exception is null anywhere else.
void recordFailure() {
    ErrorHandler::errorManger(nullptr, std::current_exception(),
                              {.title = QStringLiteral("PasswordMigration - migratePlainPasswords error")});
}

}  // namespace

QFuture<void> migratePlainPasswordsLater(QObject* context, const services::Boxes& boxes,
                                         const services::PasswordService& passwords) {
    try {
        return jobs::thenCallback(services::migratePlainPasswords(boxes, passwords, context), context,
                                      [](QFuture<int> done) {
                                          try {
                                              // Waiting on the future rethrows the exception
                                              // stored in it, which is how a background failure
                                              // reaches the catch.
                                              done.waitForFinished();
                                          } catch (...) {
                                              recordFailure();
                                          }
                                      });
    } catch (...) {
        recordFailure();
        // The caller still gets a usable future, though nothing was started.
        return services::readyFuture();
    }
}

}  // namespace app
