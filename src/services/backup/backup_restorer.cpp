#include "backup_restorer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>

#include "backup_error.h"
#include "backup_kind.h"
#include "dorv/dorv_error.h"
#include "dorv/key.h"

namespace services {

namespace {

using Entries = std::vector<std::pair<dorv::Key, dorv::Value>>;

void copyPicture(const ExtractedPicture& picture, const QString& folder) {
    if (!QDir().mkpath(folder)) failBackup(QStringLiteral("cannot make the folder %1").arg(folder));
    const QString target = QDir(folder).filePath(picture.fileName);
    // A link in the picture folder is replaced, never written through.
    if (QFileInfo(target).isSymLink() && !QFile::remove(target)) failBackup(QStringLiteral("cannot replace %1").arg(target));
    QFile in(picture.path);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        failBackup(QStringLiteral("cannot copy the picture %1 into %2").arg(picture.fileName, folder));
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0 || (n > 0 && out.write(chunk.constData(), n) != n))
            failBackup(QStringLiteral("cannot copy the picture %1 into %2").arg(picture.fileName, folder));
        if (n == 0) break;
    }
    if (!out.commit()) failBackup(QStringLiteral("cannot copy the picture %1 into %2").arg(picture.fileName, folder));
}

// The pictures now in a folder, by file name.
class PictureFolderIndex {
public:
    explicit PictureFolderIndex(const QString& folder) : folder_(QDir(folder).absolutePath()) {
        const auto names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        names_ = QSet<QString>(names.begin(), names.end());
    }

    // The path in this folder of the picture a stored path names, or none.
    std::optional<std::string> rebased(const std::string& path) const {
        const QString name = extractFileName(QString::fromStdString(path));
        if (name.isEmpty() || !names_.contains(name)) return std::nullopt;
        return (folder_ + u'/' + name).toStdString();
    }

private:
    QString folder_;
    QSet<QString> names_;
};

// An empty path is no picture; a present one is rebased or dropped. None
// when the path stays as it is.
std::optional<model::Apart<std::string>> rebasedMain(const model::Apart<std::string>& path,
                                                     const PictureFolderIndex& index) {
    if (!path || path->empty()) return std::nullopt;
    auto moved = index.rebased(*path);
    if (moved == *path) return std::nullopt;
    return model::Apart<std::string>(std::move(moved));
}

// Rebases a ware's pictures in place; true when any path changed. With
// `apply` false the ware is only asked, so that an unchanged ware is never
// copied.
bool rebaseWare(const model::Ware& ware, const PictureFolderIndex& index, model::Ware* apply) {
    bool changed = false;
    if (auto main = rebasedMain(ware.imagePath, index)) {
        changed = true;
        if (apply) apply->imagePath = std::move(*main);
    }
    if (ware.images && !ware.images->empty()) {
        std::vector<std::string> kept;
        for (const auto& path : *ware.images)
            if (auto moved = index.rebased(path)) kept.push_back(std::move(*moved));
        if (kept != *ware.images) {
            changed = true;
            if (apply) apply->images = std::move(kept);
        }
    }
    return changed;
}

bool rebaseCustomer(const model::User& customer, const PictureFolderIndex& index, model::User* apply) {
    auto main = rebasedMain(customer.image, index);
    if (main && apply) apply->image = std::move(*main);
    return main.has_value();
}

// Puts the records whose paths change, in one batch; a record that keeps
// its paths is neither copied nor written.
template <class T>
void putChanged(const dorv::Box<T>& box, const std::function<bool(const T&, T*)>& rebase) {
    Entries changed;
    const auto keys = box.keys();
    for (const auto& key : keys) {
        const auto stored = box.get(key);
        if (!stored || !rebase(*stored, nullptr)) continue;
        T copy = *stored;
        rebase(*stored, &copy);
        changed.emplace_back(key, dorv::Value(std::make_shared<const T>(std::move(copy))));
    }
    if (!changed.empty()) box.impl().putAll(changed);
}

}  // namespace

// One box's share of a restore, with what it held under the same keys when
// a later batch may still fail, so that it can be taken back.
struct DocumentBatches::BoxBatch {
    dorv::BoxImpl* box;
    Entries entries;
    Entries before;
    std::vector<dorv::Key> absentBefore;

    void put(bool undoable) {
        before.clear();
        absentBefore.clear();
        if (undoable) {
            for (const auto& [key, value] : entries) {
                dorv::Value old = box->get(key);
                if (old.isNull()) {
                    absentBefore.push_back(key);
                } else {
                    before.emplace_back(key, std::move(old));
                }
            }
        }
        box->putAll(entries);
    }

    void takeBack() {
        box->putAll(before);
        box->deleteAll(absentBefore);
    }
};

namespace {

template <class T, class Id>
void addBatch(std::vector<DocumentBatches::BoxBatch>& batches, const dorv::Box<T>& box,
              std::optional<std::vector<T>>& records, const Id T::*id) {
    if (!records || records->empty()) return;
    auto& batch = batches.emplace_back(DocumentBatches::BoxBatch{&box.impl(), {}, {}, {}});
    batch.entries.reserve(records->size());
    for (T& record : *records) {
        const auto& key = record.*id;
        try {
            if (!key || key->empty()) throw dorv::DorvError("no id");
            dorv::checkKeyEncodable(dorv::Key(*key));
        } catch (const dorv::DorvError&) {
            failBackup(QStringLiteral("a record of %1 has no id a box can keep: nothing was restored")
                           .arg(QString::fromStdString(box.name())));
        }
        dorv::Key k(*key);
        batch.entries.emplace_back(std::move(k), dorv::Value(std::make_shared<const T>(std::move(record))));
    }
    // Each list goes as soon as its batch holds it.
    records.reset();
}

}  // namespace

DocumentBatches::DocumentBatches(model::DatabaseDorv document, const BackupBoxes& boxes) {
    addBatch(batches_, boxes.bills, document.bills, &model::Bill::billId);
    addBatch(batches_, boxes.customers, document.customers, &model::User::userId);
    addBatch(batches_, boxes.wares, document.wares, &model::Ware::wareID);
    addBatch(batches_, boxes.ledgers, document.ledgers, &model::Ledger::ledgerId);
    addBatch(batches_, boxes.notes, document.notes, &model::NoteDorv::noteId);
    addBatch(batches_, boxes.expenses, document.expenses, &model::Payment::paymentId);
    // A box that refuses its batch is left as it was, so the last batch needs
    // nothing kept to undo it: the largest goes last, and what it replaces
    // is never held twice.
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const BoxBatch& a, const BoxBatch& b) { return a.entries.size() < b.entries.size(); });
}

DocumentBatches::DocumentBatches(DocumentBatches&&) noexcept = default;
DocumentBatches::~DocumentBatches() = default;

void DocumentBatches::put() {
    std::size_t written = 0;
    try {
        for (; written < batches_.size(); ++written) batches_[written].put(written + 1 < batches_.size());
    } catch (const std::exception& e) {
        const QString cause = QString::fromUtf8(e.what());
        try {
            while (written-- > 0) batches_[written].takeBack();
        } catch (const std::exception& undo) {
            failBackup(QStringLiteral("restoring the records failed (%1), and putting back the records already restored "
                                      "failed too (%2)")
                           .arg(cause, QString::fromUtf8(undo.what())));
        }
        failBackup(QStringLiteral("restoring the records failed (%1): nothing was restored").arg(cause));
    }
}

void putDocument(model::DatabaseDorv document, const BackupBoxes& boxes) {
    DocumentBatches(std::move(document), boxes).put();
}

void bringInPictures(const ExtractedBackup& backup, const QString& wareFolder, const QString& customerFolder) {
    for (const auto& picture : backup.warePictures) copyPicture(picture, wareFolder);
    for (const auto& picture : backup.customerPictures) copyPicture(picture, customerFolder);
}

void rebaseDocumentPictures(model::DatabaseDorv& document, const QString& wareFolder, const QString& customerFolder) {
    const PictureFolderIndex warePictures(wareFolder);
    const PictureFolderIndex customerPictures(customerFolder);
    if (document.wares)
        for (auto& ware : *document.wares) rebaseWare(ware, warePictures, &ware);
    if (document.customers)
        for (auto& customer : *document.customers) rebaseCustomer(customer, customerPictures, &customer);
}

void rebasePicturePaths(BackupBoxes& boxes, const QString& wareFolder, const QString& customerFolder) {
    const PictureFolderIndex warePictures(wareFolder);
    const PictureFolderIndex customerPictures(customerFolder);
    putChanged<model::Ware>(boxes.wares, [&](const model::Ware& ware, model::Ware* apply) {
        return rebaseWare(ware, warePictures, apply);
    });
    putChanged<model::User>(boxes.customers, [&](const model::User& customer, model::User* apply) {
        return rebaseCustomer(customer, customerPictures, apply);
    });
}

}  // namespace services
