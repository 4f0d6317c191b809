#include "backup_restorer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "backup_error.h"
#include "backup_kind.h"
#include "dorv/commit.h"
#include "dorv/dorv_error.h"
#include "dorv/key.h"
#include "services/files/own_folder.h"
#include "services/files/whole_file.h"
#include "services/write_batch.h"

namespace services {

namespace {

void copyPicture(const ExtractedPicture& picture, const QString& folder) {
    if (!makeOwnFolder(folder)) failBackup(QStringLiteral("cannot make the folder %1").arg(folder));
    const QString target = QDir(folder).filePath(picture.fileName);
    // A link in the picture folder is replaced, never written through.
    if (QFileInfo(target).isSymLink() && !QFile::remove(target)) failBackup(QStringLiteral("cannot replace %1").arg(target));
    try {
        copyWholeFile(picture.path, target);
    } catch (const std::exception&) {
        // A failure to write keeps its cause (a full disk) nested, for the user to be told.
        std::throw_with_nested(BackupError(
            QStringLiteral("cannot copy the picture %1 into %2").arg(picture.fileName, folder).toStdString()));
    }
}

// The pictures in a folder, by file name, as they were when it was last
// walked.
class PictureFolderIndex {
public:
    explicit PictureFolderIndex(const QString& folder)
        : folder_(QDir(folder).absolutePath()), prefix_((folder_ + u'/').toStdString()) {
        walk();
    }

    // Walks the folder again when it changed since: a picture added or
    // taken away changes the folder's own time.
    void refresh() {
        if (changedAt() != walkedAt_) walk();
    }

    // The path in this folder of the picture a stored path names, or none.
    // A name the last walk did not meet is looked for once more on the disk:
    // a picture written within the folder time's last tick is not yet known
    // to the walk, and a path dropped for it would be lost.
    std::optional<std::string> rebased(const std::string& path) const {
        if (isInFolder(path)) return path;
        const QString name = extractFileName(QString::fromStdString(path));
        if (name.isEmpty()) return std::nullopt;
        const QString inFolder = folder_ + u'/' + name;
        if (!names_.contains(name.toStdString()) && !QFileInfo(inFolder).isFile()) return std::nullopt;
        return inFolder.toStdString();
    }

private:
    // Whether a path already names a picture of this folder, as a path
    // rebased here reads: what nearly every stored path is, told without
    // converting it.
    bool isInFolder(const std::string& path) const {
        if (!path.starts_with(prefix_)) return false;
        const std::string_view name = std::string_view(path).substr(prefix_.size());
        return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && names_.contains(name);
    }

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // When the folder last changed; the least time when it is not there.
    std::filesystem::file_time_type changedAt() const {
        std::error_code error;
        const auto at = std::filesystem::last_write_time(folder_.toStdString(), error);
        return error ? std::filesystem::file_time_type::min() : at;
    }

    void walk() {
        // Taken first: a change during the walk walks it again next time.
        walkedAt_ = changedAt();
        names_.clear();
        // Walked, not listed: a list of a large shop's pictures takes seconds to make.
        QDirIterator pictures(folder_, QDir::Files | QDir::Hidden);
        while (pictures.hasNext()) {
            pictures.next();
            names_.insert(pictures.fileName().toStdString());
        }
    }

    QString folder_;
    std::string prefix_;
    std::filesystem::file_time_type walkedAt_;
    // The pictures' names, in the stored paths' encoding.
    std::unordered_set<std::string, NameHash, std::equal_to<>> names_;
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

// Adds the records whose paths change to the batch; a record that keeps its
// paths is neither copied nor written.
template <class T>
void putChanged(WriteBatch& batch, const dorv::Box<T>& box, const std::function<bool(const T&, T*)>& rebase) {
    // Read in place: the batch writes nothing before its commit.
    box.forEach([&](const T& stored) {
        if (!rebase(stored, nullptr)) return;
        T copy = stored;
        rebase(stored, &copy);
        batch.put(box, *stored.key(), std::make_shared<const T>(std::move(copy)));
    });
}

template <class T, class Id>
void addBatch(std::vector<dorv::BoxWrites>& batches, const dorv::Box<T>& box,
              std::optional<std::vector<T>>& records, const Id T::*id) {
    if (!records || records->empty()) return;
    auto& batch = batches.emplace_back(dorv::BoxWrites{&box.impl(), {}, {}});
    batch.puts.reserve(records->size());
    // The keys first, then the records, each in a run of its own: the keys
    // go with the commit and the records stay, so that no key is left
    // between two records as a gap the allocator cannot give back.
    for (const T& record : *records) {
        std::optional<dorv::Key> key;
        try {
            if (const auto& stored = record.*id; stored) key.emplace(*stored);
            if (!key || key->asString().empty()) throw dorv::DorvError("no id");
            dorv::checkKeyEncodable(*key);
        } catch (const dorv::DorvError&) {
            failBackup(QStringLiteral("a record of %1 has no id a box can keep: nothing was restored")
                           .arg(QString::fromStdString(box.name())),
                       BackupError::Fault::keylessRecord);
        }
        batch.puts.emplace_back(std::move(*key), dorv::Value());
    }
    for (std::size_t i = 0; i < records->size(); ++i)
        batch.puts[i].second = dorv::Value(std::make_shared<const T>(std::move((*records)[i])));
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
}

DocumentBatches::DocumentBatches(DocumentBatches&&) noexcept = default;
DocumentBatches::~DocumentBatches() = default;

void DocumentBatches::put() {
    if (batches_.empty()) return;
    try {
        // Handed over, not copied: a large shop's records are held once.
        dorv::commitAcross(std::exchange(batches_, {}));
    } catch (const std::exception& e) {
        // The store's failure stays inside, so that its cause (a full disk)
        // can still be told.
        std::throw_with_nested(BackupError(
            QStringLiteral("restoring the records failed (%1): nothing was restored").arg(QString::fromUtf8(e.what())).toStdString(),
            BackupError::Fault::notStored));
    }
}

void putDocument(model::DatabaseDorv document, const BackupBoxes& boxes) {
    DocumentBatches(std::move(document), boxes).put();
}

void bringInPictures(const ExtractedBackup& backup, const QString& wareFolder, const QString& customerFolder) {
    for (const auto& picture : backup.warePictures) copyPicture(picture, wareFolder);
    for (const auto& picture : backup.customerPictures) copyPicture(picture, customerFolder);
}

struct PicturesInFolders::Folders {
    PictureFolderIndex wares;
    PictureFolderIndex customers;
};

PicturesInFolders::PicturesInFolders(const QString& wareFolder, const QString& customerFolder)
    : folders_(std::make_unique<Folders>(Folders{PictureFolderIndex(wareFolder), PictureFolderIndex(customerFolder)})) {}
PicturesInFolders::PicturesInFolders(PicturesInFolders&&) noexcept = default;
PicturesInFolders& PicturesInFolders::operator=(PicturesInFolders&&) noexcept = default;
PicturesInFolders::~PicturesInFolders() = default;

void rebaseDocumentPictures(model::DatabaseDorv& document, const PicturesInFolders& pictures) {
    const PictureFolderIndex& warePictures = pictures.folders_->wares;
    const PictureFolderIndex& customerPictures = pictures.folders_->customers;
    if (document.wares)
        for (auto& ware : *document.wares) rebaseWare(ware, warePictures, &ware);
    if (document.customers)
        for (auto& customer : *document.customers) rebaseCustomer(customer, customerPictures, &customer);
}

void rebaseDocumentPictures(model::DatabaseDorv& document, const QString& wareFolder, const QString& customerFolder) {
    rebaseDocumentPictures(document, PicturesInFolders(wareFolder, customerFolder));
}

void rebasePicturePaths(BackupBoxes& boxes, const QString& wareFolder, const QString& customerFolder) {
    PicturesInFolders pictures(wareFolder, customerFolder);
    rebasePicturePaths(boxes, pictures);
}

void rebasePicturePaths(BackupBoxes& boxes, PicturesInFolders& pictures) {
    pictures.folders_->wares.refresh();
    pictures.folders_->customers.refresh();
    const PictureFolderIndex& warePictures = pictures.folders_->wares;
    const PictureFolderIndex& customerPictures = pictures.folders_->customers;
    WriteBatch batch;
    putChanged<model::Ware>(batch, boxes.wares, [&](const model::Ware& ware, model::Ware* apply) {
        return rebaseWare(ware, warePictures, apply);
    });
    putChanged<model::User>(batch, boxes.customers, [&](const model::User& customer, model::User* apply) {
        return rebaseCustomer(customer, customerPictures, apply);
    });
    batch.commit();
}

}  // namespace services
