#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace model {

// What a backup may hold, for the writer and the readers alike: a backup the
// writer makes is one the restore takes whole.
struct BackupLimits {
    // The longest text (in UTF-8 bytes) of a backup document, a key or a
    // value: far above any name, description or note a shop types, far below
    // what would make every later start-up slow or fail.
    std::size_t textBytes = std::size_t(1) << 20;
    // The most one record may take once laid out for reading: a value or key
    // 24 bytes (JsonTape's node), a text its own bytes. A book account
    // holding copies of some 25,000 bills stays under it, while a small file
    // of one value repeated millions of times cannot take gigabytes, nor can
    // a record of thousands of texts near their own limit.
    std::size_t recordBytes = std::size_t(256) << 20;
    // The longest JSON text of one ware in a ware list, which carries each
    // ware as one text, held whole while its ware is read: four times the
    // longest text a ware's field may hold, while a small file of a text
    // that unpacks to gigabytes is cut as it streams and refused.
    std::size_t wareTextBytes = std::size_t(4) << 20;
    // The largest picture a backup carries.
    std::int64_t pictureBytes = std::int64_t(50) << 20;
    // The largest document a backup file may unpack to.
    std::int64_t documentBytes = std::int64_t(2) << 30;
    // The most records one list of a document may hold ("wares", ...):
    // two and a half times the largest shop the application is built for
    // (100,000 wares and bills, 20,000 customers and expenses, 2,000 book
    // accounts, 5,000 notes) and more, so that no shop's backup comes near
    // it, while a small file of records as small as their readers take, with
    // every list at its bound, restores in well under 1 GB: such a record
    // costs about 1 KB on its way into the store.
    struct Records {
        std::size_t wares = 250'000;
        std::size_t bills = 250'000;
        std::size_t expenses = 100'000;
        std::size_t customers = 50'000;
        std::size_t ledgers = 50'000;  // one book account per counter-party, older "credits" alike
        std::size_t notes = 50'000;

        std::size_t of(std::string_view list) const {
            if (list == "wares") return wares;
            if (list == "bills") return bills;
            if (list == "expenses") return expenses;
            if (list == "customers") return customers;
            if (list == "ledgers" || list == "credits") return ledgers;
            return notes;
        }
    } records;
};

}  // namespace model
