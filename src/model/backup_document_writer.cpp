#include "backup_document_writer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "backup_refusal.h"
#include "database_dorv.h"
#include "record_error.h"

namespace model {

namespace {

constexpr std::size_t kPieceSize = 1 << 20;

// A text that is not UTF-8 has no JSON form; the failure names the list.
// A text the restore would refuse fails the backup rather than make one
// that cannot be restored.
template <class T>
std::string jsonText(const T& record, const char* key, const BackupLimits& limits) {
    try {
        const Json map = record.toMap();
        checkBackupTexts(map, key, limits.textBytes);
        return map.dump();
    } catch (const Json::exception& e) {
        throw RecordError(std::string("DatabaseDorv.") + key + ": a record has no JSON form (" + e.what() + ")");
    }
}

class PieceWriter {
public:
    PieceWriter(const std::function<void(std::string_view)>& sink,
                const std::function<void(std::size_t)>& progress, const BackupLimits& limits)
        : sink_(sink), progress_(progress), limits_(limits) {
        buffer_.reserve(kPieceSize * 2);
    }

    void text(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kPieceSize) flush();
    }

    template <class T>
    void list(const char* key, const std::vector<std::shared_ptr<const T>>& records) {
        text(first_ ? "{\"" : ",\"");
        first_ = false;
        text(key);
        text("\":[");
        bool firstRecord = true;
        for (const auto& record : records) {
            if (!record) throw RecordError(std::string("DatabaseDorv.") + key + ": a value that is not a " + T::kTypeName);
            if (!firstRecord) text(",");
            firstRecord = false;
            text(jsonText(*record, key, limits_));
            if (progress_) progress_(++written_);
        }
        text("]");
    }

    void flush() {
        if (buffer_.empty()) return;
        sink_(buffer_);
        buffer_.clear();
    }

private:
    const std::function<void(std::string_view)>& sink_;
    const std::function<void(std::size_t)>& progress_;
    const BackupLimits& limits_;
    std::string buffer_;
    std::size_t written_ = 0;
    bool first_ = true;
};

}  // namespace

std::size_t BackupRecords::size() const {
    return ledgers.size() + bills.size() + customers.size() + wares.size() + notes.size() + expenses.size();
}

void writeBackupDocument(const BackupRecords& records, const std::function<void(std::string_view)>& sink,
                         const std::function<void(std::size_t)>& progress, const BackupLimits& limits) {
    PieceWriter out(sink, progress, limits);
    // The keys and their order are the document's, as DatabaseDorv::toMap writes them.
    out.list("ledgers", records.ledgers);
    out.list("bills", records.bills);
    out.list("customers", records.customers);
    out.list("wares", records.wares);
    out.list("notes", records.notes);
    out.list("expenses", records.expenses);
    out.text(",\"databaseId\":");
    out.text(Json(*DatabaseDorv().databaseId).dump());
    out.text("}");
    out.flush();
}

}  // namespace model
