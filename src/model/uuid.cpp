/*
 * Produces version 1 UUID text from a per-thread generator, which draws its node and clock
 * sequence once and then only moves its tick count forward. Threads share no generator state, so
 * no lock is needed, and their ids are kept apart by the random node and sequence.
 */
#include "uuid.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace model {

namespace {

struct Generator {
    uint64_t node;
    uint16_t clockSeq;
    uint64_t lastTicks = 0;

    Generator() {
        std::random_device rd;
        node = ((uint64_t{rd()} << 32) | rd()) & 0xFFFFFFFFFFFFull;
        node |= 0x010000000000ull;  // multicast bit: not a real hardware address
        // Fourteen bits, leaving the top two free for the variant that v1 sets with 0x8000.
        clockSeq = static_cast<uint16_t>(rd() & 0x3FFF);
    }

    uint64_t ticks() {
        // 100-nanosecond intervals since 1582-10-15, the UUID epoch.
        constexpr uint64_t kGregorianOffset = 0x01B21DD213814000ull;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        uint64_t t = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100) +
                     kGregorianOffset;
        // With lastTicks at 500, a reading of 500 or 480 gives 501.
        if (t <= lastTicks) t = lastTicks + 1;  // same tick, or the clock went back
        lastTicks = t;
        return t;
    }
};

}  // namespace

std::string Uuid::v1() {
    static thread_local Generator gen;
    const uint64_t t = gen.ticks();
    const uint32_t timeLow = static_cast<uint32_t>(t & 0xFFFFFFFF);
    const uint16_t timeMid = static_cast<uint16_t>((t >> 32) & 0xFFFF);
    // The version takes the top four bits, so twelve bits of the time remain here.
    const uint16_t timeHi = static_cast<uint16_t>(((t >> 48) & 0x0FFF) | 0x1000);
    const uint16_t seq = static_cast<uint16_t>(gen.clockSeq | 0x8000);
    char buf[37];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", timeLow, timeMid, timeHi, seq,
                  static_cast<unsigned long long>(gen.node));
    return buf;
}

}  // namespace model
