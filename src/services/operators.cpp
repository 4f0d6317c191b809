#include "operators.h"

#include <QList>
#include <stdexcept>

#include "lists/search_fold.h"

namespace services {

namespace {

// What is seen of a name: its letters and digits, in the search fold.
QString seenForm(const QString& name) {
    QString kept;
    for (const char32_t c : name.normalized(QString::NormalizationForm_KC).toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
            category == QChar::Mark_SpacingCombining || category == QChar::Other_Control || c == 0x0640)
            continue;
        kept += QString::fromUcs4(&c, 1);
    }
    return lists::searchKey(kept);
}

}  // namespace

bool Operators::namesAdminType(const QString& name) {
    static const QString admin = seenForm(QString::fromUtf8(kAdminType));
    return seenForm(name) == admin;
}

std::optional<model::User> Operators::signedInNow(const std::optional<model::User>& remembered) const {
    if (!remembered || !any()) return remembered;
    const auto stored = byId(remembered->userId.value_or(""));
    if (!stored) return std::nullopt;
    return *stored;
}

void Operators::put(const model::User& user) {
    if (!user.userId || user.userId->empty()) throw std::invalid_argument("an operator needs an id to be stored");
    if (!user.name || user.name->empty()) throw std::invalid_argument("an operator needs a name to be stored");
    box_.put(dorv::Key(*user.userId), std::make_shared<const model::User>(user));
}

void Operators::remove(const std::string& id) {
    if (const auto stored = byId(id); stored && isAdmin(*stored))
        throw std::invalid_argument("the admin cannot be deleted");
    box_.remove(dorv::Key(id));
}

}  // namespace services
