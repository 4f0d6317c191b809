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
#include "model/backup_document_reader.h"
#include "model/record_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    model::BackupLimits limits;
    limits.textBytes = 256;
    model::DatabaseDorv document;
    try {
        document = model::readBackupDocument(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    } catch (const model::RecordError&) {
        return 0;
    }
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
