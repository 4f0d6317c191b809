/*
 * Encodes the marks of a commit across boxes as deletion frames whose string keys carry the data,
 * and reads member marks back. The builders share one key layout, and memberOf takes it apart by
 * fixed offsets, so a change to either side must be matched in the other. Piece and end marks
 * carry only the commit and a letter, and memberOf gives nothing for them.
 */
#include "share_mark.h"

#include <chrono>
#include <random>

#include "hex.h"

namespace dorv {

namespace {

constexpr std::size_t kCommitDigits = 16;
constexpr std::size_t kCountDigits = 2;
constexpr std::size_t kStartDigits = 16;

std::string keyOf(uint64_t commit, std::string_view rest) {
    return std::string(ShareMark::kPrefix) + hex::of(commit, kCommitDigits) + " " + std::string(rest);
}

}  // namespace

uint64_t ShareMark::newCommit() {
    // Seeded once, on the first call; later calls draw from the same generator.
    static std::mt19937_64 random{std::random_device{}() ^
                                  static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    return random();
}

Frame ShareMark::member(uint64_t commit, const Member& member) {
    return Frame::deletion(Key(keyOf(commit, "m " + hex::of(member.index, kCountDigits) +
                                                 hex::of(member.count, kCountDigits) + " " +
                                                 hex::of(static_cast<uint64_t>(member.start), kStartDigits) + " " +
                                                 member.box)));
}

Frame ShareMark::piece(uint64_t commit) { return Frame::deletion(Key(keyOf(commit, "p"))); }

Frame ShareMark::end(uint64_t commit) { return Frame::deletion(Key(keyOf(commit, "e"))); }

std::optional<std::pair<uint64_t, ShareMark::Member>> ShareMark::memberOf(const Frame& frame) {
    if (!frame.deleted || frame.key.isInt()) return std::nullopt;
    std::string_view text = frame.key.asString();
    if (!text.starts_with(kPrefix)) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    // "<commit> m <index><count> <start> <box>"
    constexpr std::size_t kFixed = kCommitDigits + 3 + 2 * kCountDigits + 1 + kStartDigits + 1;
    // The fixed part is 16 + 3 + 4 + 1 + 16 + 1 = 41 characters, so an empty box name is refused.
    // The size test must come first, as the indexing after it is unchecked.
    if (text.size() <= kFixed || text.substr(kCommitDigits, 3) != " m " ||
        text[kCommitDigits + 3 + 2 * kCountDigits] != ' ' || text[kFixed - 1] != ' ')
        return std::nullopt;
    const auto commit = hex::parse(text.substr(0, kCommitDigits));
    const auto index = hex::parse(text.substr(kCommitDigits + 3, kCountDigits));
    const auto count = hex::parse(text.substr(kCommitDigits + 3 + kCountDigits, kCountDigits));
    const auto start = hex::parse(text.substr(kCommitDigits + 3 + 2 * kCountDigits + 1, kStartDigits));
    // Index 2 of count 2 is refused, and so is a count of 0; a start above INT64_MAX would not fit
    // the signed field.
    if (!commit || !index || !count || !start || *index >= *count || *start > INT64_MAX) return std::nullopt;
    return std::make_pair(*commit, Member{*index, *count, std::string(text.substr(kFixed)), static_cast<int64_t>(*start)});
}

}  // namespace dorv
