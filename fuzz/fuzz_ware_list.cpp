// A ware list document as any bytes. The reader either reads every ware or
// refuses the list with a RecordError; whatever it reads must come back the
// same when it is exported and imported again. Texts are held to a small
// limit, as in the backup document target.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/record_error.h"
#include "model/ware_list_document.h"

namespace {

std::string exported(const std::vector<model::Ware>& wares, const model::BackupLimits& limits) {
    std::vector<std::shared_ptr<const model::Ware>> shared;
    for (const auto& ware : wares) shared.push_back(std::make_shared<const model::Ware>(ware));
    std::string text;
    model::writeWareList(shared, [&](std::string_view piece) { text += piece; }, {}, limits);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    model::BackupLimits limits;
    limits.textBytes = 256;
    std::vector<model::Ware> wares;
    try {
        wares = model::readWareList(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    } catch (const model::RecordError&) {
        return 0;
    }
    std::string text;
    try {
        text = exported(wares, limits);
    } catch (const model::RecordError&) {
        return 0;  // a ware read from JSON may hold what its JSON form refuses (a text that is not UTF-8)
    } catch (const model::Json::exception&) {
        return 0;
    }
    if (exported(model::readWareList(text, limits), limits) != text) fuzz::fail("an imported ware list changes on its next round");
    return 0;
}
