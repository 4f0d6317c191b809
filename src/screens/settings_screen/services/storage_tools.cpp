/*
 * Ties each kind of deletable record to its shown name and its right, and turns picked days into
 * the span that record dates are tested against. A shown name leads back to its kind through the
 * same nameOf that produced it. A delete by days goes through rangeOf first, then inside for each
 * record's date.
 */
#include "storage_tools.h"

#include <array>

#include "app/l10n/app_localizations.h"

namespace settings {

namespace {

// This order is the order of the offered names, and the first entry is what firstKind returns. A
// kind missing here is neither offered nor found by name.
constexpr std::array kKinds{DataKind::wares, DataKind::ledgers, DataKind::bills};

}  // namespace

QStringList StorageTools::kindNames() {
    QStringList names;
    for (const DataKind kind : kKinds) names << nameOf(kind);
    return names;
}

std::optional<DataKind> StorageTools::kindNamed(const QString& name) {
    // Names are compared in the language current at this call, so a name kept from before a
    // language change may find no kind.
    for (const DataKind kind : kKinds)
        if (nameOf(kind) == name) return kind;
    return std::nullopt;
}

QString StorageTools::nameOf(DataKind kind) {
    const auto& texts = app::AppLocalizations::current();
    switch (kind) {
        case DataKind::wares: return texts.kindWares();
        case DataKind::ledgers: return texts.kindLedgers();
        case DataKind::bills: return texts.kindBills();
    }
    return {};
}

DataKind StorageTools::firstKind() { return kKinds.front(); }

QString StorageTools::permissionOf(DataKind kind) {
    switch (kind) {
        case DataKind::wares: return QStringLiteral("deleteWare");
        case DataKind::ledgers: return QStringLiteral("deleteLedger");
        case DataKind::bills: return QStringLiteral("deleteBill");
    }
    return {};
}

const QStringList& StorageTools::resetPermissions() {
    // Built on the first call and shared afterwards. When several rights are missing, this order
    // decides which one refused names.
    static const QStringList needed{QStringLiteral("deleteWare"), QStringLiteral("deleteBill"),
                                    QStringLiteral("deleteLedger"), QStringLiteral("deleteUser")};
    return needed;
}

std::optional<QString> StorageTools::refused(const QStringList& needed,
                                             const std::function<bool(const QString&)>& allowed) {
    // Asks in list order and stops at the first refusal; an empty list refuses nothing.
    for (const QString& permission : needed)
        if (!allowed(permission)) return permission;
    return std::nullopt;
}

std::optional<common::DateRange> StorageTools::rangeOf(const std::optional<QDate>& first,
                                                       const std::optional<QDate>& last) {
    if (!first || !last || !first->isValid() || !last->isValid()) return std::nullopt;
    // The same day picked twice gives that one whole day, from its start to its end.
    return common::DateRange{common::dayRange(first->startOfDay()).start, common::dayRange(last->startOfDay()).end};
}

// Both ends are left out: a range from 1000 to 2000 milliseconds takes 1001 to 1999.
bool StorageTools::inside(const std::optional<model::DateTime>& date, const common::DateRange& range) {
    if (!date) return false;
    // A stored date counts from the epoch whatever zone it is read in.
    return DeleteRange::of(range.start, range.end).contains(date->millis());
}

}  // namespace settings
