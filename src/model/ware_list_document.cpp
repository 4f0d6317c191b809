#include "ware_list_document.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <string>

#include "backup_document_reader.h"
#include "backup_document_writer.h"
#include "backup_refusal.h"
#include "json_text_guard.h"
#include "keyed_record.h"
#include "record_error.h"

namespace model {

namespace {

constexpr const char* kList = "wares";

[[noreturn]] void fail(const std::string& what) { throw RecordError("WareList" + what); }

// A ware's text over its bound, named by its id when known.
[[noreturn]] void tooLarge(const BackupLimits& limits, std::string id) {
    throw BackupRefusal(BackupRefusal::Reason::recordTooLarge, kList, std::move(id), {}, limits.wareTextBytes >> 20);
}

// Parser events of the list: each text is read into its ware as soon as it
// is parsed, so only the wares are held. Anything but a flat array of texts
// is refused at its first event, before any of it is built.
class ListSax {
public:
    ListSax(const BackupLimits& limits, std::vector<Ware>& wares) : limits_(limits), wares_(wares) {}

    bool null() { return notAText(); }
    bool boolean(bool) { return notAText(); }
    bool number_integer(Json::number_integer_t) { return notAText(); }
    bool number_unsigned(Json::number_unsigned_t) { return notAText(); }
    bool number_float(Json::number_float_t, const std::string&) { return notAText(); }
    bool binary(Json::binary_t&) { return notAText(); }
    bool string(std::string& text) {
        if (!open_) fail(": expected a JSON array");
        if (wares_.size() >= limits_.records.wares)
            throw BackupRefusal(BackupRefusal::Reason::tooManyRecords, kList, {}, {}, limits_.records.wares);
        if (text.size() > limits_.wareTextBytes) tooLarge(limits_, {});
        const JsonTape element = readBackupElement(text, kList, limits_);
        const JsonView ware(element, 0);
        checkBackupRequired(ware, kList, wares_.size() + 1);
        wares_.push_back(readBackupRecord(ware, kList, [&] { return keyedRecord(ware, &Ware::wareID, {"wareID"}); }));
        return true;
    }

    bool start_object(std::size_t) { return open_ ? notAText() : notAList(); }
    bool start_array(std::size_t) {
        if (open_) notAText();
        open_ = true;
        return true;
    }
    bool end_object() { return notAList(); }
    bool end_array() { return true; }
    bool key(std::string&) { return notAList(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        fail(std::string(": not JSON text (") + e.what() + ")");
    }

private:
    [[noreturn]] bool notAText() const {
        if (!open_) fail(": expected a JSON array");
        fail("[" + std::to_string(wares_.size()) + "]: expected a ware's JSON text");
    }
    [[noreturn]] bool notAList() const { fail(": expected a JSON array"); }

    const BackupLimits& limits_;
    std::vector<Ware>& wares_;
    bool open_ = false;
};

}  // namespace

std::vector<Ware> readWareList(std::streambuf& document, const BackupLimits& limits) {
    std::vector<Ware> wares;
    ListSax sax(limits, wares);
    // Each element is one ware's whole text, held while it is read: cut as
    // it streams once it is longer than any ware's, and then refused.
    JsonTextGuard guard(document, limits.wareTextBytes, "WareList");
    std::istream guarded(&guard);
    Json::sax_parse(guarded, &sax);
    return wares;
}

std::vector<Ware> readWareList(std::string_view document, const BackupLimits& limits) {
    MemoryText text(document);
    return readWareList(text, limits);
}

void writeWareList(const std::vector<std::shared_ptr<const Ware>>& wares,
                   const std::function<void(std::string_view)>& piece, const std::function<void()>& step,
                   const BackupLimits& limits) {
    if (wares.size() > limits.records.wares)
        throw BackupRefusal(BackupRefusal::Reason::tooManyRecords, kList, {}, {}, limits.records.wares);
    piece("[");
    bool first = true;
    for (const auto& ware : wares) {
        if (!ware) fail(": a value that is not a Ware");
        if (!first) piece(",");
        const std::string text = backupRecordText(ware->toMap(), kList, limits);
        if (text.size() > limits.wareTextBytes) tooLarge(limits, ware->wareID.value_or(""));
        piece(Json(text).dump());
        first = false;
        if (step) step();
    }
    piece("]");
}

}  // namespace model
