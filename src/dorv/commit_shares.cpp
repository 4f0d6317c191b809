#include "commit_shares.h"

#include <algorithm>
#include <set>

#include "batch_mark.h"
#include "binary_writer_impl.h"
#include "compaction.h"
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

bool holdsAt(FrameWindow& window, int64_t at, const std::vector<uint8_t>& expected) {
    if (at < 0) return false;
    const auto bytes = window.bytes(at, expected.size());
    return std::equal(bytes.begin(), bytes.end(), expected.begin(), expected.end());
}

// The frames of one commit's shares, encoded once.
struct Expected {
    std::vector<uint8_t> head;
    std::vector<uint8_t> piece;
    std::vector<uint8_t> end;

    Expected(const TypeRegistryImpl& registry, const ShareHead& head)
        : head(CommitShares::encode(registry, head)),
          piece(bytesOf(registry, ShareMark::piece(head.commit))),
          end(bytesOf(registry, ShareMark::end(head.commit))) {}

    bool headBefore(FrameWindow& window, int64_t start) const {
        return start <= window.length() && holdsAt(window, start - static_cast<int64_t>(head.size()), head);
    }
};

// How far the whole pieces of a share that begins at `start` go (`stop`),
// and where the share ends when its last piece is among them.
struct ShareWalk {
    std::optional<int64_t> end;
    int64_t stop = 0;
};

ShareWalk walkShare(FrameWindow& window, const Expected& expected, int64_t start) {
    const int64_t length = window.length();
    for (int64_t at = start;;) {
        const auto markLength = window.soundFrameAt(at, length);
        const auto key = markLength ? window.keyAt(at, length) : std::nullopt;
        const auto batch = key ? BatchMark::lengthOf(Frame::deletion(*key)) : std::nullopt;
        const int64_t from = at + (markLength ? *markLength : 0);
        if (!batch || *batch > static_cast<uint64_t>(length - from) || !holdsAt(window, from, expected.piece))
            return {std::nullopt, at};
        const int64_t to = from + static_cast<int64_t>(*batch);
        if (*batch >= expected.piece.size() + expected.end.size() &&
            holdsAt(window, to - static_cast<int64_t>(expected.end.size()), expected.end))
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
    FrameWindow window(*file, file->length());
    const bool lacks = expected.headBefore(window, member.start) && !walkShare(window, expected, member.start).end;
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
    FrameWindow window(file, file.length());
    if (!expected.headBefore(window, me->start)) return std::nullopt;
    const ShareWalk walk = walkShare(window, expected, me->start);
    // Whole pieces and no end: the commit was cut short while it wrote this share.
    if (!walk.end) return walk.stop == window.length() && walk.stop > me->start ? std::optional(me->start) : std::nullopt;
    // Written after: the commit was settled before this box was written again.
    if (*walk.end != window.length()) return std::nullopt;
    for (const auto& member : head.members)
        if (&member != me && lacksItsShare(fs, dir, member, expected)) return me->start;
    return std::nullopt;
}

}  // namespace dorv
