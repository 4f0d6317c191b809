#pragma once

#include <cstddef>
#include <cstdint>

namespace model {

// What a backup may hold, for the writer and the readers alike: a backup the
// writer makes is one the restore takes whole.
struct BackupLimits {
    // The longest text (in UTF-8 bytes) of a backup document, a key or a
    // value: far above any name, description or note a shop types, far below
    // what would make every later start-up slow or fail.
    std::size_t textBytes = std::size_t(1) << 20;
    // The largest picture a backup carries.
    std::int64_t pictureBytes = std::int64_t(50) << 20;
    // The largest document a backup file may unpack to.
    std::int64_t documentBytes = std::int64_t(2) << 30;
};

}  // namespace model
