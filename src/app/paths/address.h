#pragma once

#include <QString>
#include <optional>

namespace app {

// The folders the application keeps. Everything lives under one root, the
// user's documents folder unless overridden (`tarvo --data-dir DIR`, tests).
class AppPaths {
public:
    // The folder that stands for the documents folder. A root set here is
    // made absolute against the folder the program is in at that moment.
    static QString documentsRoot();
    static void setDocumentsRoot(const QString& root);
    // The folder that stands for the downloads folder; none when the platform has none.
    static std::optional<QString> downloadsRoot();
    static void setDownloadsRoot(const std::optional<QString>& root);

    // True when the path lies inside one of the application's own folders:
    // the only places where the application deletes anything.
    static bool isInsideOwnFolders(const QString& path);
};

// The named folders, each created with its missing parents when asked for,
// for the owner alone.
class Address {
public:
    static QString appDirectory();         // tarvo
    static QString dorvDirectory();        // tarvo/db
    static QString waresDirectory();       // tarvo/wares
    static QString waresImage();           // tarvo/wares/images
    static QString customersDirectory();   // tarvo/customers
    static QString customersImage();       // tarvo/customers/images
    static QString profileDirectory();     // tarvo/users/profiles
    static QString pickedFileCache();      // cache/images, beside tarvo
    // tarvo/preferences.ini: kept with the data so that `--data-dir DIR` is a
    // whole installation of its own (a fresh folder shows the intro again).
    static QString preferencesFile();
    // downloads/tarvo-backup; none (and nothing made) without a downloads folder.
    static std::optional<QString> backupDirectory();
};

}  // namespace app
