#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace dorv {
class DorvImpl;
}

namespace app {

// A box whose damaged parts the store set aside while opening it, after
// keeping their bytes in side files.
struct RecoveredBox {
    QString box;          // the box's name, as the store folds it ("shop_db")
    QStringList keptIn;   // the side files holding the bytes set aside
    qint64 bytes = 0;
    qint64 records = 0;   // about how many records those bytes held
    // The reader's reasons for records whose content it could not read.
    QStringList causes;
    // Keys of records that may now stand as they were before a later
    // change (or a deletion) that was among what was set aside.
    QStringList mayBeOlder;
    // Keys of records read right after damage that may have hidden the mark
    // of the batch they were saved in: the rest of it may have been set aside.
    QStringList mayBeInconsistent;
};

// A box of a save across several boxes (a restore, a bill with its stock)
// that did not finish and was taken back at start-up.
struct RolledBackBox {
    QString box;
    qint64 records = 0;  // the unfinished save's records the box had received
    QString keptIn;      // the side file holding them, when it had any
};

// What opening the store repaired, to be told once.
struct StartupRecovery {
    std::vector<RecoveredBox> boxes;
    std::vector<RolledBackBox> rolledBack;
    // A save was taken back even when no box had received any of it.
    bool saveRolledBack = false;

    bool empty() const { return boxes.empty() && !saveRolledBack; }
};

// What the store reports it repaired while its boxes were opened.
StartupRecovery recoveryOf(const dorv::DorvImpl& store);

// What the user is told, in words: which data was affected, how much, and
// where its bytes were kept.
QString recoveredBoxesTitle(const StartupRecovery& recovery, QLocale::Language language);
QString recoveredBoxesMessage(const StartupRecovery& recovery, QLocale::Language language);

// One error entry per repaired box.
void recordRecoveredBoxes(const StartupRecovery& recovery);

}  // namespace app
