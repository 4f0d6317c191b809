#pragma once

#include <QString>

namespace backup_bench {

// The selective restore page over the open shop, as a user meets it: a
// backup file chosen until its first rows are painted (beside reading the
// document alone), "select all" and every tab switch until repainted. Rows
// are printed with their verdicts; true when every target is met. Needs a
// QApplication and the shop's boxes open in the store's root.
bool runRestorePageRows(const QString& backupPath);

}  // namespace backup_bench
