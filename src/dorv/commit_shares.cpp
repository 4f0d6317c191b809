#include "commit_shares.h"

#include <algorithm>
#include <set>

#include "batch_mark.h"
#include "binary_writer_impl.h"
#include "compaction.h"
#include "crc32.h"
#include "diagnostics.h"
#include "frame_window.h"

namespace dorv {

namespace {

std::vector<uint8_t> bytesOf(const TypeRegistryImpl& registry, const Frame& frame) {
    BinaryWriterImpl writer(registry);
    writer.writeFrame(frame);
    const auto bytes = writer.toBytes();
    return {bytes.begin(), bytes.end()};
}

// A box file read a few bytes at a time: the walks below touch a few dozen
// bytes per piece of a share, however large its pieces.
class FileBytes {
public:
    explicit FileBytes(RandomAccessFile& file) : file_(file), length_(file.length()) {}

    int64_t length() const { return length_; }
    std::vector<uint8_t> at(int64_t at, std::size_t n) {
        if (at < 0 || at > length_) return {};
        std::vector<uint8_t> bytes(static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), length_ - at)));
        file_.setPosition(at);
        bytes.resize(file_.read(bytes.data(), bytes.size()));
        return bytes;
    }
    bool holds(int64_t at, const std::vector<uint8_t>& expected) { return this->at(at, expected.size()) == expected; }
    // The length of the batch whose sound mark stands at `at`.
    std::optional<uint64_t> batchAt(int64_t at, std::size_t markLength) {
        const auto mark = this->at(at, markLength);
        if (mark.size() != markLength || u32At(mark.data()) != markLength || mark[4] != 1 ||
            std::size_t{mark[5]} != markLength - 10 || Crc32::compute(mark.data(), 0, markLength - 4) != u32At(mark.data() + markLength - 4))
            return std::nullopt;
        return BatchMark::lengthOf(Frame::deletion(Key(std::string(mark.begin() + 6, mark.end() - 4))));
    }

private:
    RandomAccessFile& file_;
    int64_t length_;
};

// The frames of one commit's shares, encoded once.
struct Expected {
    std::vector<uint8_t> head;
    std::vector<uint8_t> piece;
    std::vector<uint8_t> end;
    std::size_t markLength;

    Expected(const TypeRegistryImpl& registry, const ShareHead& head)
        : head(CommitShares::encode(registry, head)),
          piece(bytesOf(registry, ShareMark::piece(head.commit))),
          end(bytesOf(registry, ShareMark::end(head.commit))),
          markLength(bytesOf(registry, BatchMark::of(0)).size()) {}

    bool headBefore(FileBytes& file, int64_t start) const {
        return start <= file.length() && file.holds(start - static_cast<int64_t>(head.size()), head);
    }
};

// How far the whole pieces of a share that begins at `start` go (`stop`),
// and where the share ends when its last piece is among them.
struct ShareWalk {
    std::optional<int64_t> end;
    int64_t stop = 0;
};

ShareWalk walkShare(FileBytes& file, const Expected& expected, int64_t start) {
    // A share still at the end of its file ends with the end frame there.
    const int64_t tail = file.length() - static_cast<int64_t>(expected.end.size());
    if (tail > start && file.holds(tail, expected.end) && file.holds(start + static_cast<int64_t>(expected.markLength), expected.piece))
        return {file.length(), file.length()};
    for (int64_t at = start;;) {
        const auto batch = file.batchAt(at, expected.markLength);
        const int64_t from = at + static_cast<int64_t>(expected.markLength);
        if (!batch || *batch > static_cast<uint64_t>(file.length() - std::min(from, file.length())) ||
            !file.holds(from, expected.piece))
            return {std::nullopt, at};
        const int64_t to = from + static_cast<int64_t>(*batch);
        if (*batch >= expected.piece.size() + expected.end.size() &&
            file.holds(to - static_cast<int64_t>(expected.end.size()), expected.end))
            return {to, to};
        at = to;
    }
}

// Whether the box of `member` lacks its share although its file is the one
// the commit wrote to.
bool lacksItsShare(FileSystem& fs, const std::string& dir, const ShareMark::Member& member, const Expected& expected) {
    const BoxPaths paths = BoxPaths::of(member.box, dir);
    if (fs.entryKind(paths.box) != EntryKind::RegularFile) return false;
    auto file = fs.open(paths.box, OpenMode::Read);
    FileBytes bytes(*file);
    const bool lacks = expected.headBefore(bytes, member.start) && !walkShare(bytes, expected, member.start).end;
    file->close();
    return lacks;
}

// A head the store could have written: plain, distinct box names, this box among them.
const ShareMark::Member* selfIn(const ShareHead& head, const std::string& self) {
    std::set<std::string> names;
    const ShareMark::Member* found = nullptr;
    for (const auto& member : head.members) {
        if (!BoxPaths::isPlainName(member.box) || !names.insert(member.box).second) return nullptr;
        if (member.box == self) found = &member;
    }
    return found;
}

}  // namespace

void ShareHeads::see(const Frame& frame) {
    if (!frame.deleted || !BatchMark::isReserved(frame.key)) return;
    auto found = ShareMark::memberOf(frame);
    if (!found) return;
    auto& [commit, member] = *found;
    if (member.index == 0) pending_ = ShareHead{commit, {}};
    if (!pending_ || pending_->commit != commit || member.index != pending_->members.size() ||
        member.count != (pending_->members.empty() ? member.count : pending_->members.front().count)) {
        pending_.reset();
        return;
    }
    pending_->members.push_back(std::move(member));
    if (pending_->members.size() == pending_->members.front().count) {
        last_ = std::move(pending_);
        pending_.reset();
    }
}

ShareHead CommitShares::headFor(const TypeRegistryImpl& registry, uint64_t commit,
                                const std::vector<std::pair<std::string, int64_t>>& boxes) {
    ShareHead head{commit, {}};
    for (std::size_t i = 0; i < boxes.size(); ++i) head.members.push_back({i, boxes.size(), boxes[i].first, 0});
    // Every start takes the same number of digits, so the head's length is known before its starts are.
    const auto length = static_cast<int64_t>(encode(registry, head).size());
    for (std::size_t i = 0; i < boxes.size(); ++i) head.members[i].start = boxes[i].second + length;
    return head;
}

std::vector<uint8_t> CommitShares::encode(const TypeRegistryImpl& registry, const ShareHead& head) {
    BinaryWriterImpl writer(registry);
    const std::size_t mark = writer.beginBatch();
    for (const auto& member : head.members) writer.writeFrame(ShareMark::member(head.commit, member));
    writer.endBatch(mark);
    const auto bytes = writer.toBytes();
    return {bytes.begin(), bytes.end()};
}

std::optional<int64_t> CommitShares::shareToTakeBack(FileSystem& fs, const TypeRegistryImpl& registry,
                                                     const std::string& dir, const std::string& self,
                                                     const ShareHead& head, RandomAccessFile& file) {
    const ShareMark::Member* me = selfIn(head, self);
    if (!me) {
        debugPrint("Box \"" + self + "\" holds the head of a commit across boxes that names no boxes of its folder: "
                   "it is left as it is.");
        return std::nullopt;
    }
    const Expected expected(registry, head);
    FileBytes bytes(file);
    if (!expected.headBefore(bytes, me->start)) return std::nullopt;
    const ShareWalk walk = walkShare(bytes, expected, me->start);
    // Whole pieces and no end: the commit was cut short while it wrote this share.
    if (!walk.end) return walk.stop == bytes.length() && walk.stop > me->start ? std::optional(me->start) : std::nullopt;
    // Written after: the commit was settled before this box was written again.
    if (*walk.end != bytes.length()) return std::nullopt;
    for (const auto& member : head.members)
        if (&member != me && lacksItsShare(fs, dir, member, expected)) return me->start;
    return std::nullopt;
}

}  // namespace dorv
