// A backup document as any bytes. The reader either reads it or refuses it
// with a RecordError; whatever it reads must come back the same when it is
// written and read again, the way a backup of a restored shop is. Texts are
// held to a small limit, so that inputs of a few hundred bytes meet the
// refusal of long texts as often as the texts they hold.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    model::BackupLimits limits;
    limits.textBytes = 256;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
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
    return 0;
}
