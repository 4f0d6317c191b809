#include "box_loader.h"

#include <algorithm>
#include <array>

#include "batch_mark.h"
#include "binary_reader_impl.h"
#include "crc32.h"
#include "dorv_error.h"

namespace dorv {

namespace {

// A batch that did not end where its mark said: a frame ran past its end, or
// another mark came first.
struct BrokenBatch {};

std::string messageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

// A mark is a deletion frame of a key of the prefix and sixteen digits.
constexpr int64_t kMarkBytes = 4 + 2 + static_cast<int64_t>(BatchMark::kPrefix.size() + BatchMark::kDigits) + 4;
// A chain followed to the end keeps where it ends at every so many frames,
// so that a chain joining it later stops within as many frames.
constexpr std::size_t kChainCheckpoint = 32;
// The first read of a damaged frame's value when looking for its true end;
// grown fourfold while the value runs on.
constexpr int64_t kFirstRepairRead = int64_t{1} << 16;

}  // namespace

BoxLoader::BoxLoader(RandomAccessFile& file, const TypeRegistryImpl& registry, FrameHelper::FrameSink sink,
                     SharedValues* shared)
    : file_(file),
      registry_(registry),
      sink_(std::move(sink)),
      shared_(shared),
      window_(file, file.length()),
      end_(file.length()),
      repairBudget_(4 * end_ + kLongestRepair) {}

std::vector<BoxLoader::Damage> BoxLoader::load() {
    const FrameHelper::ByteSource source = [&](uint8_t* into, std::size_t n) { return file_.read(into, n); };
    const FrameHelper::FrameSink take = [this](Frame&& frame) { this->take(std::move(frame)); };
    for (int64_t at = 0; at < end_;) {
        file_.setPosition(at);
        next_ = at;
        FrameHelper::Stop stop;
        try {
            stop = FrameHelper::scanSource(source, end_ - at, take, registry_, FrameHelper::kWindow, shared_);
            if (stop.at >= 0) stop.at += at;
        } catch (const BrokenBatch&) {
            stop = {next_, nullptr};
        }
        if (stop.at < 0 && !batch_) break;
        listing_ = false;
        Damage found;
        at = stop.at < 0 ? end_ : resume(stop.at, stop.error, found);
        if (stop.at < 0) {  // a batch the file ends inside
            found = Damage{};
            found.from = batch_->start;
            found.to = end_;
        }
        batch_.reset();
        add(std::move(found));
        // Records read next may be the rest of a batch whose mark it hid.
        const Damage& last = damage_.back();
        listing_ = last.mayHideMark && last.to - last.from >= kMarkBytes;
    }
    const double averageFrame = frames_ > 0 ? static_cast<double>(frameBytes_) / static_cast<double>(frames_) : 0;
    for (Damage& stretch : damage_) {
        FrameWindow::Walk walk = window_.walk(stretch.from, stretch.to, averageFrame);
        stretch.records = walk.records;
        stretch.keys = std::move(walk.keys);
    }
    return std::move(damage_);
}

void BoxLoader::take(Frame&& frame) {
    const int64_t at = next_;
    const auto broken = [&] {
        next_ = at;
        return BrokenBatch{};
    };
    next_ += frame.length;
    if (const auto length = BatchMark::lengthOf(frame)) {
        if (batch_) throw broken();
        listing_ = false;
        if (*length > 0) batch_ = Batch{at, next_ + static_cast<int64_t>(*length), {}};
        return;
    }
    ++frames_;
    frameBytes_ += frame.length;
    if (listing_) damage_.back().following.push_back(frame.key);
    if (!batch_) return sink_(std::move(frame));
    if (next_ > batch_->end) throw broken();
    batch_->held.push_back(std::move(frame));
    if (next_ < batch_->end) return;
    for (auto& held : batch_->held) sink_(std::move(held));
    batch_.reset();
}

int64_t BoxLoader::resume(int64_t at, const std::exception_ptr& error, Damage& damage) {
    damage.cause = messageOf(error);
    if (batch_) {
        damage.from = batch_->start;
        // A batch the file ends inside: nothing was written after it.
        if (batch_->end > end_) return damage.to = end_;
        return damage.to = from(batch_->end, damage.mayHideMark);
    }
    damage.from = at;
    // A sound frame the reader could not take: its bounds are sure.
    if (error) return damage.to = at + window_.headAt(at, end_).length;
    return damage.to = pastDamagedFrame(at, damage.mayHideMark);
}

int64_t BoxLoader::from(int64_t at, bool& mayHideMark) {
    if (at >= end_ || soundAt(at)) return std::min(at, end_);
    return pastDamagedFrame(at, mayHideMark);
}

int64_t BoxLoader::pastDamagedFrame(int64_t at, bool& mayHideMark) {
    const Head head = window_.headAt(at, end_);
    if (!head.legible) {
        mayHideMark = true;
        return resync(at + 1);
    }
    if (head.mark) {
        if (const auto batchEnd = markedEnd(at, head)) return from(*batchEnd, mayHideMark);
        // The batch it marked cannot be told.
        mayHideMark = true;
    }
    if (const auto end = sureEnd(at, head)) return from(*end, mayHideMark);
    const int64_t claimed = at + head.length;
    // A torn last write: whatever its value holds is still its value.
    if (claimed > end_) return end_;
    mayHideMark = true;
    return resync(claimed);
}

std::optional<int64_t> BoxLoader::markedEnd(int64_t at, const Head& head) {
    const auto key = window_.bytes(at + 6, head.keyBytes - 2);
    const auto length =
        BatchMark::lengthOf(Frame::deletion(Key(std::string(reinterpret_cast<const char*>(key.data()), key.size()))));
    // A mark whose damage may have hit its digits claims no batch past the
    // end of the file: a torn batch's mark is read whole before its frames.
    if (!length || *length > static_cast<uint64_t>(end_)) return std::nullopt;
    const int64_t batchEnd = at + kMarkBytes + static_cast<int64_t>(*length);
    if (batchEnd > end_) return std::nullopt;
    // The batch's frames lead to its end, or, damaged too, a frame starts there.
    int64_t frame = at + kMarkBytes;
    while (frame < batchEnd) {
        const auto sound = window_.soundFrameAt(frame, end_);
        if (!sound) break;
        frame += *sound;
    }
    if (frame == batchEnd || batchEnd == end_ || (frame < batchEnd && soundAt(batchEnd))) return batchEnd;
    return std::nullopt;
}

std::optional<int64_t> BoxLoader::sureEnd(int64_t at, const Head& head) {
    if (const auto known = sureEnd_.find(at); known != sureEnd_.end()) return known->second;
    std::optional<int64_t> end = trueEnd(at, head);
    const int64_t claimed = at + head.length;
    if (!end && claimed <= end_ && (claimed == end_ || soundAt(claimed))) end = claimed;
    sureEnd_[at] = end;
    return end;
}

std::optional<int64_t> BoxLoader::trueEnd(int64_t at, const Head& head) {
    const int64_t keyEnd = at + 4 + static_cast<int64_t>(head.keyBytes);
    // A deletion frame ends after its key.
    if (keyEnd + 4 <= end_ && checksumHolds(at, keyEnd + 4)) return keyEnd + 4;
    // A record's value is decoded far enough to know where it ends.
    const int64_t most = std::min(end_ - keyEnd, kLongestRepair);
    if (most <= 0) return std::nullopt;
    std::optional<int64_t> valueEnd;
    for (int64_t read = std::min(kFirstRepairRead, most);; read = std::min(read * 4, most)) {
        if (read > repairBudget_) return std::nullopt;
        repairBudget_ -= read;
        const auto value = window_.bytes(keyEnd, static_cast<std::size_t>(read));
        try {
            BinaryReaderImpl reader(value, registry_);
            reader.skipValue();
            valueEnd = keyEnd + static_cast<int64_t>(reader.position());
            break;
        } catch (const DorvRangeError&) {
            // Runs on past what was read; a value claiming more than can be, or
            // reading that far, is no frame's.
            if (read >= most) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (*valueEnd + 4 > end_ || !checksumHolds(at, *valueEnd + 4)) return std::nullopt;
    return *valueEnd + 4;
}

bool BoxLoader::checksumHolds(int64_t at, int64_t end) {
    const auto length = static_cast<uint32_t>(end - at);
    const std::array<uint8_t, 4> field{static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                       static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24)};
    const uint32_t crc = Crc32::combine(Crc32::extend(0, field.data(), field.size()),
                                        window_.crcOf(at + 4, end - 4), end - 4 - (at + 4));
    const auto stored = window_.bytes(end - 4, 4);
    return stored.size() == 4 && crc == u32At(stored.data());
}

bool BoxLoader::soundAt(int64_t at) {
    if (const auto known = chainEnd_.find(at); known != chainEnd_.end()) return known->second > at;
    return window_.soundFrameAt(at, end_).has_value();
}

int64_t BoxLoader::resync(int64_t at) {
    for (;; ++at) {
        at = nextSound(at);
        if (at >= end_ || holdsOn(at)) return std::min(at, end_);
    }
}

int64_t BoxLoader::nextSound(int64_t at) {
    if (at >= end_) return end_;
    auto after = noSoundFrom_.upper_bound(at);
    if (after != noSoundFrom_.begin()) {
        const auto known = std::prev(after);
        if (at <= known->second) return known->second;
    }
    const int64_t stop = after != noSoundFrom_.end() ? after->first : end_;
    int64_t found = at;
    while (found < stop && !(window_.mayStartFrame(found, end_) && window_.soundFrameAt(found, end_))) ++found;
    if (found == stop && after != noSoundFrom_.end()) found = after->second;
    noSoundFrom_[at] = found;
    return found;
}

int64_t BoxLoader::chainEnd(int64_t at) {
    std::vector<int64_t> path;
    int64_t chain = at;
    for (;;) {
        if (chain >= end_) break;
        if (const auto known = chainEnd_.find(chain); known != chainEnd_.end()) {
            chain = known->second;
            break;
        }
        const auto length = window_.soundFrameAt(chain, end_);
        if (!length) break;
        path.push_back(chain);
        chain += *length;
    }
    for (std::size_t i = 0; i < path.size(); ++i)
        if (i % kChainCheckpoint == 0) chainEnd_[path[i]] = chain;
    return chain;
}

bool BoxLoader::holdsOn(int64_t at) {
    if (chainEnd(at) == at) return false;
    for (;;) {
        const int64_t chain = chainEnd(at);
        if (chain >= end_) return true;
        const Head head = window_.headAt(chain, end_);
        // Zeros to the end: writes lost to a power cut. No value's bytes
        // after frames inside it are all zeros to the end of the file.
        if (!head.legible) return chain >= zeroTail();
        if (const auto end = sureEnd(chain, head)) {
            if (*end >= end_) return true;
            at = *end;
            continue;
        }
        // A torn last write holds no sound frame: after frames inside a
        // value, the frames after the value do.
        return chain + head.length > end_ && nextSound(chain + 1) >= end_;
    }
}

int64_t BoxLoader::zeroTail() {
    if (zeroTail_) return *zeroTail_;
    int64_t at = end_;
    while (at > 0) {
        const int64_t from = std::max<int64_t>(0, at - (int64_t{1} << 16));
        const auto block = window_.bytes(from, static_cast<std::size_t>(at - from));
        const auto nonzero = std::find_if(block.rbegin(), block.rend(), [](uint8_t b) { return b != 0; });
        if (nonzero != block.rend()) {
            at = from + static_cast<int64_t>(block.rend() - nonzero);
            break;
        }
        at = from;
    }
    return *(zeroTail_ = at);
}

void BoxLoader::add(Damage damage) {
    if (!damage_.empty() && damage_.back().to == damage.from) {
        Damage& last = damage_.back();
        last.to = damage.to;
        if (last.cause.empty()) last.cause = std::move(damage.cause);
        last.mayHideMark = last.mayHideMark || damage.mayHideMark;
        return;
    }
    damage_.push_back(std::move(damage));
}

}  // namespace dorv
