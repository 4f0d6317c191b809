#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/json_fields.h"
#include "services/backup/backup_boxes.h"
#include "services/backup/backup_restore.h"

namespace backup_fixture {

// 2024-03-20T14:05:09.120 in Tehran.
inline const model::DateTime kDate{1710930909120000, false};

model::Ware ware(const std::string& id, std::optional<std::string> imagePath = {},
                 std::optional<std::vector<std::string>> images = {});
model::User customer(const std::string& id, std::optional<std::string> image = {});
// A bill with a line priced at cost, costs, taxes, two payments and its flags set.
model::Bill bill(const std::string& id);
model::Ledger ledger(const std::string& id);
model::NoteDorv note(const std::string& id);
model::Payment expense(const std::string& id);

// One of each record kind, keyed as the boxes key them.
model::DatabaseDorv sampleDocument();

// A shop in a folder of its own: the six boxes in "tarvo/db", the picture
// folders beside them.
class Shop {
public:
    Shop();
    ~Shop();
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    QString path(const QString& relative = {}) const;
    services::BackupBoxes& boxes() { return boxes_; }
    services::PictureFolders pictures() const;
    // Writes a file, making its folders.
    void writeFile(const QString& relative, const QByteArray& bytes) const;

    void put(const model::DatabaseDorv& document);
    // Closes the six boxes and opens them again from their files.
    void reopen();
    // Every record of every box as its JSON text, by box and key.
    std::map<std::string, std::map<std::string, std::string>> contents() const;

private:
    void open();
    void close();

    QTemporaryDir dir_;
    services::BackupBoxes boxes_;
};

// Writes the text as the whole file at the path.
void writeText(const QString& path, const std::string& text);
// The JSON list of the records' texts.
std::string listOf(const std::vector<std::string>& records);

// Every file under a folder with its bytes, by path relative to the folder.
std::map<QString, QByteArray> filesUnder(const QString& folder);

// The member names of a ZIP file in its order.
QStringList membersOf(const QString& zipPath);
QByteArray memberBytes(const QString& zipPath, const QString& name);

// A ZIP file made member by member, for backups that the application would
// never write.
class ZipMaker {
public:
    struct Member {
        Member(QByteArray name, QByteArray bytes) : name(std::move(name)), bytes(std::move(bytes)) {}
        QByteArray name;  // raw: NUL is written through a placeholder
        QByteArray bytes;
        bool symbolicLink = false;
        bool encrypted = false;
        std::optional<quint32> declaredSize;  // lies about the size it unpacks to
    };
    static void write(const QString& path, const std::vector<Member>& members);
};

}  // namespace backup_fixture
