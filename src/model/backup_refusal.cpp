/*
 * Turns a backup record that breaks a rule into one exception that carries both a technical
 * message and the parts it was made from. The writer has checkBackupRecord measure each record
 * before its text is made, while readBackupRecord hands a ValueOutOfRange to refuseOutOfRange.
 * Each check looks up the record's id by its list's own key names, so the refusal can point at the
 * record. Apart from constant tables nothing is shared between calls.
 */
#include "backup_refusal.h"

#include <cmath>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <vector>

namespace model {

namespace {

// Ids and keys are named in messages; a hostile one is not repeated whole.
std::string shortened(std::string text) {
    constexpr std::size_t kShown = 64;
    if (text.size() <= kShown) return text;
    // Steps back over UTF-8 continuation bytes so that no character is split: with a three-byte
    // character at bytes 62 to 64, the cut moves from 64 to 62 and the whole character is dropped.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "\u2026";
}

// What `number` means depends on the reason: a count of records, a size in MB, or a place in the
// list. Only missingField without an id prints it as a place, as in "DatabaseDorv.wares[3]".
std::string describe(BackupRefusal::Reason reason, const std::string& list, const std::string& recordId,
                     const std::string& key, std::size_t number) {
    std::string text = "DatabaseDorv";
    if (!list.empty()) text += "." + list;
    if (!recordId.empty()) text += " (id " + recordId + ")";
    if (recordId.empty() && number > 0 && reason == BackupRefusal::Reason::missingField)
        text += "[" + std::to_string(number) + "]";
    switch (reason) {
    case BackupRefusal::Reason::textTooLong:
        return text + ": a text" + (key.empty() ? std::string() : " under \"" + key + "\"") +
               " is longer than a backup may hold: the document is refused";
    case BackupRefusal::Reason::duplicateKey:
        return text + ": the key \"" + key + "\" is given twice in one object: the document is refused";
    case BackupRefusal::Reason::tooManyRecords:
        return text + ": more than " + std::to_string(number) + " records, more than a shop keeps: the document is refused";
    case BackupRefusal::Reason::missingField:
        return text + ": a record without \"" + key + "\": the document is refused";
    case BackupRefusal::Reason::recordTooLarge:
        return text + ": a record takes more than " + std::to_string(number) +
               " MB once read, more than a backup may hold: the document is refused";
    case BackupRefusal::Reason::amountOutOfRange:
        return text + ": the number of \"" + key +
               "\" is not finite or beyond 10^12 either way, which no shop's amount is: the document is refused";
    case BackupRefusal::Reason::impossibleDate:
        return text + ": the date of \"" + key +
               "\" names no day or time a calendar has, or a year outside 1 to 9999: the document is refused";
    }
    return text;
}

// Where the records of each list keep their id, as their readers look for it.
const std::vector<const char*>& idKeys(const std::string& list) {
    // The order within an entry counts, as backupRecordId takes the first key that holds a value:
    // "userId" goes before "customerId".
    static const std::map<std::string, std::vector<const char*>> keys{
        {"bills", {"billId"}},     {"customers", {"userId", "customerId"}}, {"wares", {"wareID"}},
        {"ledgers", {"ledgerId"}}, {"credits", {"ledgerId"}},               {"notes", {"noteId"}},
        {"expenses", {"paymentId"}},
    };
    static const std::vector<const char*> none;
    const auto it = keys.find(list);
    return it == keys.end() ? none : it->second;
}

// Walks a record as the restore lays it out: the first text or key over the
// limit, as the key it stands under, and what the whole takes (JsonTape::bytes).
struct RecordWalk {
    explicit RecordWalk(std::size_t textLimit) : textLimit(textLimit) {}

    std::size_t textLimit;
    std::size_t bytes = 0;
    // Optional because an empty string is a real finding here: a long key, or a text under no key.
    // Only the first finding is kept.
    std::optional<std::string> longText;
    std::optional<std::string> outOfRange;  // the key of a number beyond kMostAmount

    // Counts keys and text values alike. With values of 24 bytes, {"a":"xy"} takes 24 for the map,
    // 25 for the key and 26 for the text, 75 in all.
    void text(std::size_t size, const std::string& under) {
        bytes += JsonTape::kValueBytes + size;
        if (size > textLimit && !longText) longText = under;
    }
    void walk(const Json& value, const std::string& under) {
        if (value.is_string()) return text(value.get_ref<const std::string&>().size(), under);
        bytes += JsonTape::kValueBytes;
        // The comparison is negated so that NaN, which compares false with everything, is caught
        // as well.
        if (value.is_number() && !outOfRange && !(std::abs(value.get<double>()) <= kMostAmount)) outOfRange = under;
        if (value.is_object()) {
            for (const auto& [key, item] : value.items()) {
                text(key.size(), {});
                walk(item, key);
            }
        } else if (value.is_array()) {
            // Elements have no key of their own, so a finding in an array is named by the key the
            // array stands under.
            for (const auto& item : value) walk(item, under);
        }
    }
};

}  // namespace

// The base is built first, from copies, so the arguments are still whole when the members move
// from them.
BackupRefusal::BackupRefusal(Reason reason, std::string list, std::string recordId, std::string key,
                             std::size_t number)
    : RecordError(describe(reason, shortened(list), shortened(recordId), shortened(key), number)), reason_(reason),
      list_(shortened(std::move(list))), recordId_(shortened(std::move(recordId))), key_(shortened(std::move(key))),
      number_(number) {}

std::string backupRecordId(JsonView record, const std::string& list) {
    if (!record.isMap()) return {};
    for (const char* key : idKeys(list)) {
        const auto id = record.find(key);
        // A null id counts as none and the next key is tried: {"userId":null,"customerId":7} gives
        // "7".
        if (!id || id->isNull()) continue;
        return id->isText() ? std::string(id->text()) : id->toJson().dump();
    }
    return {};
}

void refuseOutOfRange(const ValueOutOfRange& outOfRange, JsonView record, const std::string& list) {
    const auto reason = outOfRange.kind() == ValueOutOfRange::Kind::amount ? BackupRefusal::Reason::amountOutOfRange
                                                                            : BackupRefusal::Reason::impossibleDate;
    throw BackupRefusal(reason, list, backupRecordId(record, list), outOfRange.field());
}

void checkBackupRequired(JsonView record, const std::string& list, std::size_t place) {
    // Only the ware's name: every other kind's reader already refuses a map
    // without what it needs, or reads the record its form allows.
    if (list != "wares") return;
    const auto name = record.isMap() ? record.find("wareName") : std::nullopt;
    // A record that is not a map is refused here too; an empty text passes as a name.
    if (!name || !name->isText())
        throw BackupRefusal(BackupRefusal::Reason::missingField, list, backupRecordId(record, list), "wareName", place);
}

void checkBackupRecord(const Json& record, const std::string& list, const BackupLimits& limits) {
    // The whole record is walked before anything is thrown, so one with several faults is reported
    // by the order below: long text, then amount, then size.
    RecordWalk walk(limits.textBytes);
    walk.walk(record, {});
    if (walk.longText)
        throw BackupRefusal(BackupRefusal::Reason::textTooLong, list, backupRecordId(record, list), *walk.longText);
    if (walk.outOfRange)
        throw BackupRefusal(BackupRefusal::Reason::amountOutOfRange, list, backupRecordId(record, list),
                            *walk.outOfRange);
    // A record exactly at the limit passes. The shift turns bytes into the MB the message speaks
    // of: 268,435,456 becomes 256.
    if (walk.bytes > limits.recordBytes)
        throw BackupRefusal(BackupRefusal::Reason::recordTooLarge, list, backupRecordId(record, list), {},
                            limits.recordBytes >> 20);
}

}  // namespace model
