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
//
// One table serves the records of one box. Records may be shared from
// several threads at once, each passing records of its own; a record
// already handed to readers must not be passed, as its fields are
// reassigned.
class AlikeValues {
public:
    AlikeValues();
    ~AlikeValues();
    AlikeValues(const AlikeValues&) = delete;
    AlikeValues& operator=(const AlikeValues&) = delete;

    // Every record of every list of the document.
    void share(DatabaseDorv& document);
    void share(Bill& bill);
    void share(Ledger& ledger);
    void share(Ware& ware);
    void share(Payment& payment);

private:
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

    void share(Purchase& line);
    void share(Shared<std::string>& field);
    void share(Shared<std::vector<std::string>>& field);
    void share(Shared<User>& field);
    Part& partOf(std::string_view key);

    std::array<Part, kParts> parts_;
};

// Shares alike values in each of the document's lists, a table per list, as
// the boxes they go to would share them at a load.
void shareAlike(DatabaseDorv& document);

}  // namespace model
