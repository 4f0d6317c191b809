#include "stretch_decoder.h"

#include <sched.h>

#include <algorithm>

#include "binary_reader_impl.h"

namespace dorv {

namespace {

// More decoding threads than this gain little: the caller's own work (the
// reading, and applying each frame in order) takes over.
constexpr std::size_t kMostStretchWorkers = 3;

}  // namespace

StretchDecoder::StretchDecoder(const TypeRegistryImpl& registry, std::size_t workers, SharedValues* shared)
    : registry_(registry),
      ownShared_(shared ? nullptr : std::make_unique<SharedValues>()),
      shared_(shared ? *shared : *ownShared_) {
    workers_.reserve(workers);
    try {
        for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
        // No thread to be had: the caller decodes what the others would have.
    }
}

StretchDecoder::~StretchDecoder() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    queued_.notify_all();
    for (auto& worker : workers_) worker.join();
}

std::size_t StretchDecoder::usefulWorkers() {
    // The cores this process may run on, which a computer's count overstates
    // when the process is held to a few of them.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    std::size_t count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores)
                                                                         : std::thread::hardware_concurrency();
    return std::min(std::max<std::size_t>(count, 1) - 1, kMostStretchWorkers);
}

void StretchDecoder::submit(FrameStretch stretch) {
    {
        const std::lock_guard lock(mutex_);
        slots_.push_back({std::move(stretch)});
    }
    queued_.notify_one();
}

std::size_t StretchDecoder::pending() const {
    const std::lock_guard lock(mutex_);
    return slots_.size();
}

FrameStretch StretchDecoder::next() {
    std::unique_lock lock(mutex_);
    // Helping with any stretch still queued, not only the earliest, keeps the
    // caller busy while a worker finishes the earliest.
    while (slots_.front().state != Slot::State::done)
        if (!decodeOne(lock, callerCache_)) decoded_.wait(lock);
    FrameStretch stretch = std::move(slots_.front().stretch);
    slots_.pop_front();
    return stretch;
}

void StretchDecoder::serve() {
    SharedValueCache cache(shared_);
    std::unique_lock lock(mutex_);
    while (!quitting_)
        if (!decodeOne(lock, cache)) queued_.wait(lock);
}

StretchDecoder::Slot* StretchDecoder::firstQueued() {
    for (Slot& slot : slots_)
        if (slot.state == Slot::State::queued) return &slot;
    return nullptr;
}

bool StretchDecoder::decodeOne(std::unique_lock<std::mutex>& lock, SharedValueCache& cache) {
    Slot* slot = firstQueued();
    if (!slot) return false;
    // The slot stays where it is: only the caller takes slots out, and only done ones.
    slot->state = Slot::State::decoding;
    lock.unlock();
    decode(slot->stretch, cache);
    lock.lock();
    slot->state = Slot::State::done;
    decoded_.notify_all();
    return true;
}

void StretchDecoder::decode(FrameStretch& stretch, SharedValueCache& cache) const {
    try {
        BinaryReaderImpl reader(std::span<const uint8_t>(stretch.bytes.data(), stretch.end), registry_, &cache);
        while (!reader.atEnd()) {
            const std::size_t at = reader.position();
            std::optional<Frame> frame;
            try {
                frame = reader.readFrame();
            } catch (...) {
                stretch.stopError = std::current_exception();
            }
            if (!frame) {
                stretch.stopAt = stretch.offset + static_cast<int64_t>(at);
                return;
            }
            stretch.frames.push_back(std::move(*frame));
        }
    } catch (...) {
        stretch.failure = std::current_exception();
    }
}

}  // namespace dorv
