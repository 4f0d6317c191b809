#pragma once

#include <QLocale>
#include <QString>
#include <exception>

namespace app {

// Why the store could not be opened, in terms the user can act on.
enum class StoreFailureCause {
    inUse,          // another running copy holds the boxes
    noPermission,   // the folder (or a file in it) may not be written
    diskFull,
    damagedNotKept, // a damaged box whose damaged bytes could not be set aside
    other,
};

struct StoreFailure {
    StoreFailureCause cause = StoreFailureCause::other;
    QString folder;  // the folder concerned, as the user knows it
};

// Reads the cause out of what opening the store threw.
StoreFailure classifyStoreFailure(const std::exception& error, const QString& databaseFolder);

// A path set apart as a left-to-right island, so that a Persian sentence
// around it does not reorder its parts.
QString isolatedPath(const QString& path);

// The title and the text shown to the user, in the interface language.
QString storeFailureTitle(QLocale::Language language);
QString storeFailureMessage(const StoreFailure& failure, QLocale::Language language);

}  // namespace app
