/*
 * Keeps the table of open boxes and undoes half-finished commits before a folder's boxes load.
 * Opening returns a box already in the table; otherwise it settles any commit journal in the
 * folder, builds a backend with a box on it, and registers the box once it has initialized.
 * Settling cuts boxes back to the lengths the journal gives, through an open box's backend or
 * directly on a closed box's file, and removes the journal last.
 */
#include "dorv_impl.h"

#include "builtin_adapters.h"
#include "commit_journal.h"
#include "diagnostics.h"
#include "dorv_error.h"
#include "set_aside.h"

namespace dorv {

DorvImpl::DorvImpl()
    : executor_(std::make_shared<ManualExecutor>()),
      fileSystem_(&FileSystem::native()),
      runner_(std::make_shared<ThreadRunner>()) {
    registerBuiltinAdapters(*this);
}

DorvImpl::~DorvImpl() {
    // Close every box while the executor and file system are still here.
    auto boxes = std::move(boxes_);
    // The loop walks the moved-out table, so an unregisterBox call during a close cannot erase the
    // entry under the iterator.
    for (auto& [name, box] : boxes) {
        // A failed last flush is reported, never thrown out of a destructor.
        try {
            box->close();
        } catch (const std::exception& e) {
            debugPrint("Could not close box \"" + name + "\": " + e.what());
        }
    }
}

// A null argument keeps the current choice. Call it before the first box opens, because backends
// are given the bare objects rather than the shared pointers. The file system is borrowed, not
// owned.
void DorvImpl::init(std::shared_ptr<Executor> executor, FileSystem* fileSystem,
                    std::shared_ptr<BackgroundRunner> runner) {
    if (executor) executor_ = std::move(executor);
    if (fileSystem) fileSystem_ = fileSystem;
    if (runner) runner_ = std::move(runner);
}

// Folds ASCII letters only: "Orders" and "ORDERS" both become "orders", while the bytes of a UTF-8
// "Ä" stay as they are, so "Ä" and "ä" name two boxes.
std::string DorvImpl::foldName(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// owns_ is true only if no table existed yet, so a nested guard leaves the table for the outer one
// to drop.
DorvImpl::SharedOpens::SharedOpens(DorvImpl& root) : root_(root), owns_(!root.openingValues_) {
    if (owns_) root_.openingValues_ = std::make_unique<SharedValues>();
}

DorvImpl::SharedOpens::~SharedOpens() {
    if (owns_) root_.openingValues_.reset();
}

std::shared_ptr<BoxImpl> DorvImpl::openBoxImpl(const std::string& name, const std::string& dir,
                                               std::type_index type, const std::string& typeName) {
    const std::string n = foldName(name);
    // For a box already open, `dir` is ignored; only the record type must match.
    if (boxes_.count(n)) return boxImpl(n, type);
    // A commit journal names boxes by their file names: no name of another
    // kind may ever be written into one.
    if (!BoxPaths::isPlainName(n))
        throw DorvError("Cannot open box \"" + name + "\": a box name is one file name of at most " +
                        std::to_string(BoxPaths::kLongestName) +
                        " bytes, without folder separators, drive marks or control characters.");
    // A commit that a kill or a power cut interrupted is taken back before
    // any box of its folder loads.
    if (fileSystem_->fileExists(CommitJournal::pathIn(dir))) {
        auto report = settleJournal(BoxPaths::of(n, dir).dir);
        if (report && !unfinishedCommitDir_) rolledBack_.push_back(std::move(*report));
        unfinishedCommitDir_.reset();
    }
    // Opening is synchronous, so no second open of the name can start meanwhile.
    auto backend = std::make_shared<StorageBackend>(*fileSystem_, *executor_, *runner_, BoxPaths::of(n, dir),
                                                    failureListener_);
    auto box = std::make_shared<BoxImpl>(*this, n, type, typeName, backend);
    try {
        box->initialize();
    } catch (...) {
        // A failed open leaves no trace: the box file and its lock are released.
        try {
            // A second failure is swallowed here so that the caller gets the error that stopped
            // the open.
            box->close();
        } catch (...) {
        }
        throw;
    }
    boxes_.emplace(n, box);
    return box;
}

std::shared_ptr<BoxImpl> DorvImpl::boxImpl(const std::string& name, std::type_index type) const {
    const std::string n = foldName(name);
    auto it = boxes_.find(n);
    if (it == boxes_.end()) throw DorvError("Box not found. Did you forget to call Dorv.openBox()?");
    if (it->second->recordType() != type)
        throw DorvError("The box \"" + n + "\" is already open and of type Box<" + it->second->recordTypeName() +
                        ">.");
    return it->second;
}

// The mark is cleared only after settling returns, so a throw leaves it set and the next call
// tries again.
void DorvImpl::settleUnfinishedCommit() {
    if (!unfinishedCommitDir_) return;
    const std::string dir = *unfinishedCommitDir_;
    if (fileSystem_->fileExists(CommitJournal::pathIn(dir))) settleJournal(dir);
    unfinishedCommitDir_.reset();
}

// Because the journal goes last, a throw midway leaves it in place for another attempt. Repeating
// is harmless for closed boxes: with a journal length of 4096, a file of 5000 bytes is cut to
// 4096, and the next pass finds nothing longer to cut.
std::optional<RolledBackCommit> DorvImpl::settleJournal(const std::string& dir) {
    const CommitJournal::Contents journal = CommitJournal::read(*fileSystem_, dir);
    if (!journal.refusal.empty()) {
        // The boxes' shares tell whether the commit it was for finished.
        debugPrint("Refused the commit journal \"" + CommitJournal::pathIn(dir) + "\": " + journal.refusal + ".");
        refusedJournals_.push_back({CommitJournal::pathIn(dir), journal.refusal});
        CommitJournal::remove(*fileSystem_, dir);
        return std::nullopt;
    }
    RolledBackCommit report;
    for (const auto& entry : journal.entries) {
        // The folder is compared too, since a box of the same name may be open from elsewhere, and
        // that is a different file.
        const auto open = getBoxWithoutCheckInternal(entry.box);
        if (open && open->backend().paths().dir == dir)
            open->backend().cutBack(entry.length);
        else
            report.boxes.push_back(cutBoxFile(dir, entry.box, entry.length));
    }
    std::string names;
    for (const auto& box : report.boxes) names += " \"" + box.box + "\" (" + std::to_string(box.records) + ")";
    debugPrint("Took back an unfinished commit:" + names + ".");
    CommitJournal::remove(*fileSystem_, dir);
    return report;
}

RolledBackCommit::Box DorvImpl::cutBoxFile(const std::string& dir, const std::string& name, int64_t length) {
    RolledBackCommit::Box cut{name, 0, {}};
    const BoxPaths paths = BoxPaths::of(name, dir);
    auto lock = fileSystem_->tryLockExclusive(paths.lock);
    if (!lock)
        throw DorvError("The box file \"" + paths.box +
                        "\" is in use by another process. Close the other program and try again.");
    // A missing file or a link is left alone and reported with 0 records; the lock's destructor
    // lets go on this path.
    if (fileSystem_->entryKind(paths.box) != EntryKind::RegularFile) return cut;
    auto file = fileSystem_->open(paths.box, OpenMode::Read);
    if (file->length() > length) {
        auto write = fileSystem_->open(paths.box, OpenMode::WriteAppend);
        CutTail tail = cutAside(*fileSystem_, paths, *file, *write, length);
        write->close();
        cut.records = tail.records;
        cut.keptIn = std::move(tail.keptIn);
    }
    file->close();
    lock->release();
    return cut;
}

bool DorvImpl::isBoxOpen(const std::string& name) const { return boxes_.count(foldName(name)) > 0; }

void DorvImpl::unregisterBox(const std::string& name) { boxes_.erase(foldName(name)); }

std::shared_ptr<BoxImpl> DorvImpl::getBoxWithoutCheckInternal(const std::string& name) const {
    auto it = boxes_.find(foldName(name));
    return it == boxes_.end() ? nullptr : it->second;
}

// Built at the first call and destroyed at process exit, which closes the boxes still open.
DorvImpl& Dorv() {
    static DorvImpl root;
    return root;
}

}  // namespace dorv
