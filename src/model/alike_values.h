#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database_dorv.h"

namespace model {

// Points the Shared fields of records that hold equal values at one value,
// as a load of a box shares what its records stored alike: records read
// from a backup document then take no more memory than the same records
// read from the store. Values are alike when they are equal texts, equal
// lists of texts, or persons whose stored forms are the same bytes.
class AlikeValues {
public:
    AlikeValues();
    ~AlikeValues();
    AlikeValues(const AlikeValues&) = delete;
    AlikeValues& operator=(const AlikeValues&) = delete;

    // Shares the values of every record of every list of the document with
    // those of the documents shared before. Several threads may share
    // documents of their own at once: each call meets a value in the table
    // once, so the threads seldom wait for each other even on the values
    // every record holds. The records must not have been handed to readers
    // yet, as their fields are reassigned.
    void share(DatabaseDorv& document);

private:
    class Pass;

    // Looks a key up by its view: a key met again makes no text of its own.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T>
    using Table = std::unordered_map<std::string, Shared<T>, KeyHash, std::equal_to<>>;
    // Threads sharing at once mostly take different locks.
    struct Part {
        std::mutex lock;
        std::unordered_map<std::string_view, Shared<std::string>> texts;
        Table<std::vector<std::string>> textLists;
        Table<User> people;
    };
    static constexpr std::size_t kParts = 64;

    // The table's value alike to `value`, which becomes it when the table has none.
    Shared<std::string> kept(const Shared<std::string>& value);
    Shared<std::vector<std::string>> kept(std::string_view key, const Shared<std::vector<std::string>>& value);
    Shared<User> kept(std::string_view key, const Shared<User>& value);
    Part& partOf(std::string_view key);

    std::array<Part, kParts> parts_;
};

// Shares alike values across the whole document.
void shareAlike(DatabaseDorv& document);

}  // namespace model
