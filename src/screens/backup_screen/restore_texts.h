#pragma once

#include <QString>

#include "app/l10n/app_localizations.h"
#include "services/restore_plan.h"

// The texts of the selective restore page built from its records, in the
// interface's language.
namespace backup::restore_texts {

// A kind's tab label, which also names it in the preview's header.
QString kindLabel(RestoreKind kind);

// What a restore would write, one line per kind that has something chosen:
// "کالاها: ۲ جدید، ۱ جایگزین".
QString planSummary(const RestorePlan& plan);

}  // namespace backup::restore_texts
