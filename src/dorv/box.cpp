/*
 * Keeps a box's entries in memory and its file in step. Reads go straight to keystore_; writes
 * gather frames, which appendFrames checks, encodes in writer_, applies in memory and hands to
 * backend_, undoing the memory part when the file refuses. An unfinished commit is settled before
 * a write, a clear or a compaction switch touches the file. Compaction runs beside the box until
 * switchCompaction puts the new file in place. revision_ is renewed when entries change, so
 * readers can tell that a copy is out of date.
 */
#include "box.h"

#include "batch_mark.h"
#include "commit_shares.h"
#include "diagnostics.h"
#include "dorv_error.h"
#include "dorv_impl.h"
#include "piece_encoding.h"
#include "share_mark.h"

#include <atomic>
#include <unordered_set>

namespace dorv {

namespace {

// One counter serves all boxes of the process, so a reopened box cannot repeat a number; the first
// one given is 1.
uint64_t nextRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

BoxImpl::BoxImpl(DorvImpl& root, std::string name, std::type_index recordType, std::string recordTypeName,
                 std::shared_ptr<StorageBackend> backend)
    : root_(root),
      name_(std::move(name)),
      recordType_(recordType),
      recordTypeName_(std::move(recordTypeName)),
      backend_(std::move(backend)),
      notifier_(root.executor()),
      keystore_(this, notifier_),
      writer_(root),
      revision_(nextRevision()) {}

BoxImpl::~BoxImpl() {
    // Records that outlive the box must not point at it.
    if (open_) keystore_.clear();
}

void BoxImpl::initialize() {
    ShareHeads heads;
    auto report = backend_->initialize(
        root_,
        [&](Frame&& frame) {
            heads.see(frame);
            keystore_.loadFrame(std::move(frame));
        },
        root_.valuesSharedByOpens());
    keystore_.finishLoading();
    if (heads.last()) takeBackUnfinishedShare(*heads.last());
    revision_ = nextRevision();
    if (report.parts.empty()) return;
    BoxRecovery recovery{name_, std::move(report.parts), {}};
    std::unordered_set<Key> seen;
    // Reports a key once and only if the box still holds it: a, a, b with b gone gives just a. The
    // insert copies the key, so it can then be moved.
    for (auto& key : report.keys)
        if (keystore_.containsKey(key) && seen.insert(key).second) recovery.mayBeOlder.push_back(std::move(key));
    std::unordered_set<Key> listed;
    for (auto& key : report.following)
        if (keystore_.containsKey(key) && listed.insert(key).second) recovery.mayBeInconsistent.push_back(std::move(key));
    root_.noteRecovery(std::move(recovery));
}

// Only when the commit's journal was lost does a share of a commit that did
// not finish reach this far: the journal takes it back before any load.
void BoxImpl::takeBackUnfinishedShare(const ShareHead& head) {
    std::optional<int64_t> from;
    {
        // The read handle is closed and gone before takeBackTail cuts the same file.
        auto file = root_.fileSystem().open(backend_->path(), OpenMode::Read);
        from = CommitShares::shareToTakeBack(root_.fileSystem(), root_, backend_->paths().dir, name_, head, *file);
        file->close();
    }
    if (!from) return;
    CutTail cut = backend_->takeBackTail(*from);
    debugPrint("Took back the share of \"" + name_ + "\" in a commit that did not finish, whose journal was lost (" +
               std::to_string(cut.records) + ").");
    // Silent: nobody watches a box that is still opening.
    keystore_.clear();
    // Reloaded from the file, because a cut frame may have replaced an older value that memory no
    // longer holds.
    backend_->reload(root_, [this](Frame&& frame) { keystore_.loadFrame(std::move(frame)); },
                     root_.valuesSharedByOpens());
    keystore_.finishLoading();
    root_.noteRolledBack({{{name_, cut.records, std::move(cut.keptIn)}}, true});
}

void BoxImpl::checkOpen() const {
    if (!open_) throw DorvError("Box has already been closed.");
}

std::size_t BoxImpl::length() const {
    checkOpen();
    return keystore_.length();
}

bool BoxImpl::containsKey(const Key& key) const {
    checkOpen();
    return keystore_.containsKey(key);
}

Value BoxImpl::get(const Key& key) const {
    checkOpen();
    const Frame* frame = keystore_.frame(key);
    // A stored null and a missing key give the same result; containsKey tells them apart.
    return frame ? frame->value : Value{};
}

Value BoxImpl::getAt(int64_t index) const {
    checkOpen();
    return keystore_.frameAt(index).value;
}

Key BoxImpl::keyAt(int64_t index) const {
    checkOpen();
    return keystore_.keyAt(index);
}

std::vector<Value> BoxImpl::values() const {
    checkOpen();
    std::vector<Value> out;
    out.reserve(keystore_.length());
    for (const Frame& frame : keystore_.frames()) out.push_back(frame.value);
    return out;
}

void BoxImpl::forEach(const std::function<void(const Value&)>& visit) const {
    checkOpen();
    for (const Frame& frame : keystore_.frames()) visit(frame.value);
}

std::vector<Key> BoxImpl::keys() const {
    checkOpen();
    std::vector<Key> out;
    out.reserve(keystore_.length());
    for (const Frame& frame : keystore_.frames()) out.push_back(frame.key);
    return out;
}

void BoxImpl::put(const Key& key, Value value) {
    Frame frame = Frame::of(key, std::move(value));
    writeFrames({&frame, 1});
}

void BoxImpl::putAll(const std::vector<std::pair<Key, Value>>& entries) {
    std::vector<Frame> frames;
    frames.reserve(entries.size());
    for (const auto& [key, value] : entries) frames.push_back(Frame::of(key, value));
    writeFrames(frames);
}

void BoxImpl::putAt(int64_t index, Value value) { put(keyAt(index), std::move(value)); }

int64_t BoxImpl::add(Value value) {
    checkOpen();
    const int64_t key = keystore_.nextAutoIncrement();
    put(key, std::move(value));
    return key;
}

void BoxImpl::remove(const Key& key) { deleteAll({key}); }

void BoxImpl::deleteAll(const std::vector<Key>& keys) {
    checkOpen();
    std::vector<Frame> frames;
    frames.reserve(keys.size());
    // Absent keys are left out, so deleting them adds no frames to the file.
    for (const auto& key : keys)
        if (keystore_.containsKey(key)) frames.push_back(Frame::deletion(key));
    writeFrames(frames);
}

void BoxImpl::writeFrames(std::span<Frame> frames) {
    appendFrames(frames);
    performCompactionIfNeeded();
}

void BoxImpl::checkFrames(std::span<const Frame> frames) const {
    checkOpen();
    // On load, a deletion of a batch mark's key reads as the start of a batch, so entries may not
    // use such keys.
    for (const auto& frame : frames)
        if (BatchMark::isReserved(frame.key))
            throw DorvError("The key \"" + frame.key.toString() + "\" is reserved by the store.");
    keystore_.checkBindings(frames);
}

std::optional<KeyTransaction> BoxImpl::appendFrames(std::span<Frame> frames) {
    // A journal left behind may cut the file back to the length it names; settled later, it would
    // take the frames appended here with it.
    root_.settleUnfinishedCommit();
    // The whole batch is checked and encoded before any of it is applied, so
    // a refused entry leaves memory, events and file untouched.
    checkFrames(frames);
    writer_.clear();
    // A single frame is guarded by its own CRC; several need the mark, with which the loader holds
    // them back until the last has arrived whole.
    const bool marked = frames.size() > 1;
    if (marked) writer_.beginBatch();
    for (auto& frame : frames) frame.length = static_cast<int64_t>(writer_.writeFrame(frame));
    // The mark stands at 0 because writer_ was cleared just before it was written.
    if (marked) writer_.endBatch(0);
    auto undo = keystore_.beginTransaction(frames);
    if (!undo) return undo;
    revision_ = nextRevision();
    try {
        backend_->writeFrames(writer_.toBytes());
    } catch (...) {
        writer_.clear();
        keystore_.cancelTransaction(std::move(*undo));
        throw;
    }
    // A large batch gives its buffer back now rather than at the next write.
    writer_.clear();
    return undo;
}

std::optional<KeyTransaction> BoxImpl::appendShare(std::span<Frame> frames, uint64_t commit) {
    root_.settleUnfinishedCommit();
    checkFrames(frames);
    // File first and memory after, the reverse of appendFrames: a failed piece needs no undo in
    // memory, and writer_ stays out of it.
    encodeInPieces(root_, frames, {ShareMark::piece(commit), ShareMark::end(commit)},
                   [this](std::span<const uint8_t> piece) { backend_->writeFrames(piece); });
    auto undo = keystore_.beginTransaction(frames);
    if (undo) revision_ = nextRevision();
    return undo;
}

void BoxImpl::takeBack(std::optional<KeyTransaction> undo, int64_t fileLength) {
    // Empty when the share failed before it reached memory; then only the file is cut.
    if (undo) {
        keystore_.cancelTransaction(std::move(*undo));
        revision_ = nextRevision();
    }
    backend_->cutBack(fileLength);
}

bool BoxImpl::defaultCompactionStrategy(int64_t entries, int64_t deletedEntries) {
    // The entries passed in are the live ones. With 61 stale frames, 400 entries give 0.1525 and
    // compact, 500 give 0.122 and do not; with none left the floating division gives infinity,
    // which also compacts.
    return deletedEntries > 60 && static_cast<double>(deletedEntries) / static_cast<double>(entries) > 0.15;
}

void BoxImpl::performCompactionIfNeeded() {
    if (backend_->compactionRunning() ||
        !compactionStrategy_(static_cast<int64_t>(keystore_.length()), keystore_.deletedEntries()))
        return;
    // A write that was stored and committed never fails because of the
    // housekeeping after it; a later write tries again.
    const auto report = [name = name_](const std::exception& e) {
        debugPrint("Could not compact box \"" + name + "\": " + e.what());
    };
    try {
        // Taken before the start: if 70 frames are stale now and 5 more go stale meanwhile, only
        // 70 are forgotten at the switch.
        staleAtCompactionStart_ = keystore_.deletedEntries();
        // The weak pointer keeps a running compaction from prolonging the box's life.
        backend_->startCompaction([weak = weak_from_this(), report] {
            const auto self = weak.lock();
            if (!self || !self->open_) return;
            // Caught here as well, since the outer try no longer covers a callback run after this
            // method has returned.
            try {
                self->switchCompaction();
            } catch (const std::exception& e) {
                report(e);
            }
        });
    } catch (const std::exception& e) {
        report(e);
    }
}

void BoxImpl::switchCompaction() {
    // A journal left behind names lengths of the file as it stands: settled
    // first, it cannot cut the new file at them.
    root_.settleUnfinishedCommit();
    // Records do not know where their frames stand in the file, so the new
    // file changes nothing in memory but the count of stale frames.
    backend_->switchCompaction([this] { keystore_.forgetStaleEntries(staleAtCompactionStart_); });
}

void BoxImpl::compact() {
    checkOpen();
    if (backend_->compactionRunning()) switchCompaction();
    // Counted after the switch, since frames that went stale during the background run may still
    // be in the new file.
    if (keystore_.deletedEntries() == 0) return;
    staleAtCompactionStart_ = keystore_.deletedEntries();
    backend_->startCompaction(nullptr);
    switchCompaction();
}

std::size_t BoxImpl::clear() {
    checkOpen();
    root_.settleUnfinishedCommit();
    // File before memory: when this throws, the entries are still there.
    backend_->clear();
    revision_ = nextRevision();
    return keystore_.clear();
}

void BoxImpl::close() {
    if (!open_) return;
    const auto keepAlive = weak_from_this().lock();  // the root may hold the last reference
    // Set first, so that anything called back during the steps below finds the box closed and a
    // nested close returns at once.
    open_ = false;
    notifier_.close();
    root_.unregisterBox(name_);
    backend_->close();
}

ChangeNotifier::SubscriptionId BoxImpl::watch(ChangeNotifier::Listener listener, std::function<void()> onDone) {
    checkOpen();
    return notifier_.subscribe(std::move(listener), std::move(onDone));
}

ChangeNotifier::SubscriptionId BoxImpl::watchBatches(ChangeNotifier::BatchListener listener) {
    checkOpen();
    return notifier_.subscribeBatches(std::move(listener));
}

}  // namespace dorv
