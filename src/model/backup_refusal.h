#pragma once

#include <string>

#include "backup_limits.h"
#include "json_fields.h"
#include "record_error.h"

namespace model {

// A backup document that is refused as a whole, for a reason the user is to
// be told in the interface's language: what() is the technical text for the
// error log.
class BackupRefusal : public RecordError {
public:
    enum class Reason {
        textTooLong,   // a text over BackupLimits::textBytes
        duplicateKey,  // one key twice in one object
        tooManyRecords,  // a list longer than BackupLimits::records allows
        missingField,  // a record without a field it cannot be without ("wareName")
        recordTooLarge,  // a record over BackupLimits::recordBytes
        amountOutOfRange,  // a number not finite or beyond kMostAmount
        impossibleDate,    // a date no calendar has (readRecordDate)
    };

    // `list` is the document key of the record ("wares"), empty outside any
    // list; `recordId` the record's id, empty when it has none; `key` the
    // key concerned, empty when unknown; `number` the bound a list or record
    // went over (tooManyRecords; recordTooLarge, in MB) or the record's place
    // in its list, from 1 (else 0).
    BackupRefusal(Reason reason, std::string list, std::string recordId, std::string key, std::size_t number = 0);

    Reason reason() const { return reason_; }
    const std::string& list() const { return list_; }
    const std::string& recordId() const { return recordId_; }
    const std::string& key() const { return key_; }
    std::size_t number() const { return number_; }

private:
    Reason reason_;
    std::string list_;
    std::string recordId_;
    std::string key_;
    std::size_t number_;
};

// The id of a record of a backup list as its JSON form holds it ("wareID" in
// "wares", ...): text as it stands, a number as written; empty when none.
std::string backupRecordId(JsonView record, const std::string& list);

// Refuses a record of the backup list `list` that lacks a field no record of
// its kind can be without (a ware's "wareName": a map without it is no
// ware), naming it by its id, else by its place in the list (from 1).
void checkBackupRequired(JsonView record, const std::string& list, std::size_t place);

// Refuses the whole document for a value no shop holds, naming the record
// of the backup list `list` that holds it by its id, and the field.
[[noreturn]] void refuseOutOfRange(const ValueOutOfRange& outOfRange, JsonView record, const std::string& list);

// Reads the record of the backup list `list` at `record` with `read`,
// refusing the document for a value no shop holds (refuseOutOfRange).
template <class Read>
decltype(auto) readBackupRecord(JsonView record, const std::string& list, Read&& read) {
    try {
        return read();
    } catch (const ValueOutOfRange& outOfRange) {
        refuseOutOfRange(outOfRange, record, list);
    }
}

// Refuses a record whose JSON form holds a text, or a key, longer than the
// limit, naming its list, its id and the key of the text; one holding a
// number beyond kMostAmount, which no restore would take; or one that would
// take more than the limit once laid out for reading.
void checkBackupRecord(const Json& record, const std::string& list, const BackupLimits& limits);

}  // namespace model
