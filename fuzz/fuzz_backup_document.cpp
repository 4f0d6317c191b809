// A backup document as any bytes. The reader either reads it or refuses it
// with a RecordError; whatever it reads must come back the same when it is
// written and read again, the way a backup of a restored shop is. Texts are
// held to a small limit, so that inputs of a few hundred bytes meet the
// refusal of long texts as often as the texts they hold.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/backup_document_outline.h"
#include "model/backup_document_reader.h"
#include "model/record_error.h"

namespace {

// Where the outline of a document the reader takes is found, the wares read
// alone from where it puts them are those the document read. (Where none is
// found, the page waits for the whole read, as it does for any document.)
void checkOutline(std::string_view input, const model::DatabaseDorv& document, const model::BackupLimits& limits) {
    model::DocumentOutline outline;
    outline.feed(input);
    const auto entries = outline.entries();
    if (!entries) return;
    const auto wares = model::DocumentOutline::list(*entries, "wares");
    if (!wares) return;
    const std::string alone = "{\"wares\":" + std::string(input.substr(wares->begin, wares->end - wares->begin)) + "}";
    // A ware read without an id gets a new one on each read, and one without
    // its dates the moment of the read; the rest must be the same.
    const auto waresOf = [](const model::DatabaseDorv& d) {
        model::Json list = d.toMap()["wares"];
        for (auto& w : list)
            for (const char* key : {"wareID", "date", "modifiedDate"}) w.erase(key);
        return list;
    };
    try {
        if (waresOf(model::readBackupDocument(alone, limits)) != waresOf(document))
            fuzz::fail("the wares read alone differ from the document's");
    } catch (const model::RecordError&) {
        fuzz::fail("the wares read alone fail where the document's did not");
    } catch (const model::Json::exception&) {
    }
}

// The bulk reader of a document's stretches takes any bytes without harm:
// it reads them or refuses them with a RecordError (the whole document is
// then read again the slow way, which names the fault).
void readAsStretch(std::string_view input, const model::BackupLimits& limits) {
    std::istringstream in{std::string(input)};
    std::atomic<std::size_t> counted{0};
    try {
        model::readBackupStretch(in, limits, counted);
    } catch (const model::RecordError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    model::BackupLimits limits;
    limits.textBytes = 256;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    readAsStretch(input, limits);
    model::DatabaseDorv document;
    try {
        document = model::readBackupDocument(input, limits);
    } catch (const model::RecordError&) {
        return 0;
    }
    checkOutline(input, document, limits);
    std::string text;
    try {
        text = document.toJson();
    } catch (const model::RecordError&) {
        return 0;  // a record read from JSON may hold what its JSON form refuses (a text that is not UTF-8)
    } catch (const model::Json::exception&) {
        return 0;
    }
    if (model::readBackupDocument(text, limits).toJson() != text)
        fuzz::fail("a read document changes on its next round");
    // A document the reader wrote is read the same in bulk.
    std::istringstream written(text);
    std::atomic<std::size_t> counted{0};
    try {
        if (model::readBackupStretch(written, limits, counted).toJson() != text)
            fuzz::fail("the bulk reader reads a written document otherwise");
    } catch (const model::RecordError&) {
        fuzz::fail("the bulk reader refuses a written document");
    }
    return 0;
}
