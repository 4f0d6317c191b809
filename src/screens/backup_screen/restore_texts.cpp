#include "restore_texts.h"

#include <QStringList>

#include "common/persian_digits.h"

namespace backup::restore_texts {

QString kindLabel(RestoreKind kind) {
    switch (kind) {
        case RestoreKind::wares: return said(QStringLiteral("کالاها"), QStringLiteral("Wares"));
        case RestoreKind::customers: return said(QStringLiteral("مشتری‌ها"), QStringLiteral("Customers"));
        case RestoreKind::bills: return said(QStringLiteral("فاکتورها"), QStringLiteral("Bills"));
        case RestoreKind::ledgers: return said(QStringLiteral("دفتر حساب‌ها"), QStringLiteral("Accounts"));
        case RestoreKind::expenses: return said(QStringLiteral("متفرقه"), QStringLiteral("Other expenses"));
    }
    return said(QStringLiteral("آیتم‌ها"), QStringLiteral("Items"));
}

QString planSummary(const RestorePlan& plan) {
    QStringList lines;
    for (std::size_t i = 0; i < kRestoreKinds; ++i) {
        const auto& counts = plan.kinds[i];
        if (counts.added + counts.replaced == 0) continue;
        const QString line = said(QStringLiteral("%1: %2 جدید، %3 جایگزین"), QStringLiteral("%1: %2 new, %3 replaced"))
                                 .arg(kindLabel(RestoreKind(i)))
                                 .arg(counts.added)
                                 .arg(counts.replaced);
        lines << said(common::toPersianDigits(line), line);
    }
    return lines.join(u'\n');
}

}  // namespace backup::restore_texts
