#include "backup_document_writer.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <string>

#include "ordered_batches.h"

#include "backup_refusal.h"
#include "database_dorv.h"
#include "record_error.h"

namespace model {

namespace {

constexpr std::size_t kPieceSize = 1 << 20;


constexpr std::size_t kBatchRecords = 256;

// One stretch of the document: fixed text, then the texts of a batch of
// records made apart from the rest.
struct Stretch {
    std::string before;
    std::function<std::string()> records;
    std::size_t count = 0;
};

// The stretches of one list: its key, then its records a batch at a time.
template <class T>
void addList(std::vector<Stretch>& stretches, const char* key, const std::vector<std::shared_ptr<const T>>& records,
             const BackupLimits& limits) {
    if (const std::size_t bound = limits.records.of(key); records.size() > bound)
        throw BackupRefusal(BackupRefusal::Reason::tooManyRecords, key, {}, {}, bound);
    std::string opening = stretches.empty() ? "{\"" : "],\"";
    opening += key;
    opening += "\":[";
    if (records.empty()) stretches.push_back({std::move(opening), {}, 0});
    for (std::size_t from = 0; from < records.size(); from += kBatchRecords) {
        const std::size_t to = std::min(records.size(), from + kBatchRecords);
        auto batch = [&records, key, &limits, from, to] {
            std::string out;
            for (std::size_t i = from; i < to; ++i) {
                if (!records[i])
                    throw RecordError(std::string("DatabaseDorv.") + key + ": a value that is not a " + T::kTypeName);
                if (i > from) out += ',';
                out += backupRecordText(records[i]->toMap(), key, limits);
            }
            return out;
        };
        stretches.push_back({from == 0 ? std::move(opening) : std::string(","), std::move(batch), to - from});
    }
}

class PieceWriter {
public:
    explicit PieceWriter(const std::function<void(std::string_view)>& sink) : sink_(sink) {
        buffer_.reserve(kPieceSize * 2);
    }

    void text(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kPieceSize) flush();
    }

    void flush() {
        if (buffer_.empty()) return;
        sink_(buffer_);
        buffer_.clear();
    }

private:
    const std::function<void(std::string_view)>& sink_;
    std::string buffer_;
};

}  // namespace

// A text that is not UTF-8 has no JSON form; the failure names the list.
// A text the restore would refuse fails the backup rather than make one
// that cannot be restored.
std::string backupRecordText(const Json& map, const char* list, const BackupLimits& limits) {
    try {
        checkBackupRecord(map, list, limits);
        return map.dump();
    } catch (const Json::exception& e) {
        throw RecordError(std::string("DatabaseDorv.") + list + ": a record has no JSON form (" + e.what() + ")");
    }
}

std::size_t BackupRecords::size() const {
    return ledgers.size() + bills.size() + customers.size() + wares.size() + notes.size() + expenses.size();
}

void writeBackupDocument(const BackupRecords& records, const std::function<void(std::string_view)>& sink,
                         const std::function<void(std::size_t)>& progress, const BackupLimits& limits) {
    std::vector<Stretch> stretches;
    // The keys and their order are the document's, as DatabaseDorv::toMap writes them.
    addList(stretches, "ledgers", records.ledgers, limits);
    addList(stretches, "bills", records.bills, limits);
    addList(stretches, "customers", records.customers, limits);
    addList(stretches, "wares", records.wares, limits);
    addList(stretches, "notes", records.notes, limits);
    addList(stretches, "expenses", records.expenses, limits);
    stretches.push_back({"],\"databaseId\":" + Json(*DatabaseDorv().databaseId).dump() + "}", {}, 0});

    // Records are made into text on a few cores while the sink takes what is
    // done: making the text is most of a backup's work.
    PieceWriter out(sink);
    std::size_t written = 0;
    makeInOrder<std::string>(
        stretches.size(),
        [&](std::size_t i) { return stretches[i].records ? stretches[i].records() : std::string(); },
        [&](std::size_t i, std::string& text) {
            out.text(stretches[i].before);
            out.text(text);
            if (progress)
                for (std::size_t n = 0; n < stretches[i].count; ++n) progress(++written);
        });
    out.flush();
}

}  // namespace model
