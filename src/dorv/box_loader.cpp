#include "box_loader.h"

#include "batch_mark.h"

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

}  // namespace

BoxLoader::BoxLoader(RandomAccessFile& file, const TypeRegistryImpl& registry, FrameHelper::FrameSink sink,
                     SharedValues* shared)
    : file_(file),
      registry_(registry),
      sink_(std::move(sink)),
      shared_(shared),
      window_(file, file.length()),
      end_(file.length()) {}

std::vector<BoxLoader::Damage> BoxLoader::load() {
    std::vector<Damage> damage;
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
        Damage found;
        at = stop.at < 0 ? end_ : resume(stop.at, stop.error, found);
        if (stop.at < 0) found = {batch_->start, end_, {}};  // a batch the file ends inside
        batch_.reset();
        add(damage, std::move(found));
    }
    return damage;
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
        if (*length > 0) batch_ = Batch{at, next_ + static_cast<int64_t>(*length), {}};
        return;
    }
    if (!batch_) return sink_(std::move(frame));
    if (next_ > batch_->end) throw broken();
    batch_->held.push_back(std::move(frame));
    if (next_ < batch_->end) return;
    for (auto& held : batch_->held) sink_(std::move(held));
    batch_.reset();
}

int64_t BoxLoader::resume(int64_t at, const std::exception_ptr& error, Damage& damage) {
    damage.from = batch_ ? batch_->start : at;
    damage.cause = messageOf(error);
    if (batch_) {
        // A batch the file ends inside: nothing was written after it.
        if (batch_->end > end_) return damage.to = end_;
        return damage.to = resync(batch_->end, batch_->end + 1);
    }
    const auto head = window_.bytes(at, 4);
    const int64_t length = head.size() == 4 ? u32At(head.data()) : 0;
    // A sound frame the reader could not take: its bounds are sure.
    if (error) return damage.to = at + length;
    const bool fits = length >= 8 && length <= end_ - at;
    return damage.to = resync(fits ? std::optional<int64_t>(at + length) : std::nullopt, at + 1);
}

int64_t BoxLoader::resync(std::optional<int64_t> preferred, int64_t scanFrom) {
    if (preferred && (*preferred == end_ || window_.soundFrameAt(*preferred, end_))) return *preferred;
    std::optional<int64_t> firstSound;
    int64_t lookUntil = end_;
    for (int64_t at = scanFrom; at < std::min(end_, lookUntil); ++at) {
        if (!window_.mayStartFrame(at, end_)) continue;
        if (holdsOn(at)) return at;
        const int64_t chain = chainEnd(at);
        if (firstSound || chain == at) continue;
        firstSound = at;
        lookUntil = chain + std::min<int64_t>(chain - at, kLookPastBrokenChain);
    }
    return firstSound ? *firstSound : end_;
}

int64_t BoxLoader::chainEnd(int64_t at) {
    std::vector<int64_t> path;
    int64_t chain = at;
    for (;;) {
        if (chain == end_) break;
        if (const auto known = chainEnd_.find(chain); known != chainEnd_.end()) {
            chain = known->second;
            break;
        }
        const auto length = window_.soundFrameAt(chain, end_);
        if (!length) break;
        path.push_back(chain);
        chain += *length;
    }
    for (const int64_t p : path) chainEnd_[p] = chain;
    return chain;
}

bool BoxLoader::holdsOn(int64_t at) {
    for (;;) {
        const int64_t chain = chainEnd(at);
        if (chain == at) return false;
        if (chain == end_) return true;
        const auto head = window_.bytes(chain, 4);
        const int64_t length = head.size() == 4 ? u32At(head.data()) : 0;
        if (length < 8 || length > end_ - chain) return false;
        at = chain + length;
        if (at == end_) return true;
    }
}

void BoxLoader::add(std::vector<Damage>& all, Damage damage) const {
    if (!all.empty() && all.back().to == damage.from) {
        all.back().to = damage.to;
        if (all.back().cause.empty()) all.back().cause = std::move(damage.cause);
        return;
    }
    all.push_back(std::move(damage));
}

}  // namespace dorv
