#pragma once

// What a disk or a copy can do to a commit journal, for the tests that damage
// it: cut it short, zero its tail, change a digit of it, or lose it.

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "disk_model.h"

namespace dorv::test {

// The journal's bytes after the damage; nothing when it is lost.
using JournalDamage = std::optional<std::vector<uint8_t>> (*)(std::vector<uint8_t>, std::mt19937_64&);
inline const JournalDamage kJournalDamages[] = {
    [](std::vector<uint8_t> bytes, std::mt19937_64& rng) -> std::optional<std::vector<uint8_t>> {
        bytes.resize(rng() % bytes.size());
        return bytes;
    },
    [](std::vector<uint8_t> bytes, std::mt19937_64& rng) -> std::optional<std::vector<uint8_t>> {
        std::fill(bytes.begin() + static_cast<long>(rng() % bytes.size()), bytes.end(), 0);
        return bytes;
    },
    [](std::vector<uint8_t> bytes, std::mt19937_64& rng) -> std::optional<std::vector<uint8_t>> {
        std::vector<std::size_t> digits;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] >= '0' && bytes[i] <= '9') digits.push_back(i);
        uint8_t& digit = bytes[digits[rng() % digits.size()]];
        digit = static_cast<uint8_t>('0' + (digit - '0' + 1 + rng() % 9) % 10);
        return bytes;
    },
    [](std::vector<uint8_t>, std::mt19937_64&) -> std::optional<std::vector<uint8_t>> { return std::nullopt; },
};


// Damages the journal among a folder's files, when there is one.
inline void damageJournal(Image& files, JournalDamage damage, std::mt19937_64& rng) {
    const auto journal = files.find("commit.dorvj");
    if (journal == files.end()) return;
    if (auto bytes = damage(journal->second, rng))
        journal->second = std::move(*bytes);
    else
        files.erase(journal);
}

}  // namespace dorv::test
