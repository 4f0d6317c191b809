#include "password_service.h"

namespace services {

PasswordService::PasswordService(PasswordHasher hasher)
    : hasher_(hasher), pool_(std::make_unique<QThreadPool>()) {
    pool_->setObjectName(QStringLiteral("passwords"));
}

// The pool, going with the service, waits for the work under way.
PasswordService::~PasswordService() { pool_->clear(); }

QFuture<QString> PasswordService::hash(const QString& password) const {
    return run([password](const PasswordHasher& hasher) { return hasher.hash(password); });
}

QFuture<PasswordHasher::Verdict> PasswordService::verify(const QString& password, const QString& stored) const {
    return run([password, stored](const PasswordHasher& hasher) { return hasher.verify(password, stored); });
}

}  // namespace services
