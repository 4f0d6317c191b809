#pragma once

#include <QString>
#include <optional>
#include <string>

namespace customer {

// The picture files of customers, in the customers' picture folder only.
class CustomerPictures {
public:
    struct Saved {
        std::optional<std::string> image{};  // what the record keeps
        std::optional<QString> newFile{};  // copied by this save: removed again if the write fails
        bool copyFailed = false;           // the picture shown could not be copied; the old one stays
    };

    // The picture a save keeps: the stored one while the page shows it, none
    // when the page shows none, else a fresh copy of the shown file named
    // after the customer. A copy that fails (recorded) keeps the stored one.
    static Saved save(const std::optional<QString>& shown, const std::optional<std::string>& stored,
                      const std::string& customerId);
    // Deletes the picture when it lies in the customers' picture folder; a
    // picture anywhere else (an older or restored record's) is left alone.
    static void deleteOwn(const std::optional<std::string>& image);
    static bool isInPictureFolder(const QString& path);
};

}  // namespace customer
