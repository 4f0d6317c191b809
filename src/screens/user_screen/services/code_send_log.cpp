/*
 * Remembers when codes were sent to each operator and answers from that how long to wait and
 * whether the day's cap is reached. Both answers go through one filter that drops sends a day old
 * and pulls future times back to now. The file is read once at construction and rewritten after
 * each send, as a JSON object of operator ids with lists of milliseconds since the epoch.
 */
#include "code_send_log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

#include "services/files/whole_file.h"

namespace user {

namespace {

using Millis = std::chrono::milliseconds;

}  // namespace

CodeSendLog::CodeSendLog(std::optional<QString> file, Clock clock) : file_(std::move(file)), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
    read();
}

std::vector<CodeSendLog::Time> CodeSendLog::counted(const std::string& operatorId) const {
    const auto found = sent_.find(operatorId);
    if (found == sent_.end()) return {};
    const Time now = clock_();
    std::vector<Time> times;
    // By reference, so the corrected time stays in the map and later calls measure from it, not
    // from a new now each time.
    for (Time& at : found->second) {
        at = std::min(at, now);
        // A send exactly 24 hours old no longer counts.
        if (now - at < kDay) times.push_back(at);
    }
    return times;
}

int CodeSendLog::secondsToWait(const std::string& operatorId) const {
    const auto times = counted(operatorId);
    if (times.empty()) return 0;
    const Time last = *std::max_element(times.begin(), times.end());
    // Rounded up, so 0 comes only once the full gap is over: 59.5 seconds after a send, half a
    // second is left and the answer is 1. Later the difference turns negative and is clamped to 0.
    const auto left = std::chrono::ceil<std::chrono::seconds>(last + kGap - clock_());
    return static_cast<int>(std::clamp<std::chrono::seconds::rep>(left.count(), 0, std::numeric_limits<int>::max()));
}

bool CodeSendLog::capReached(const std::string& operatorId) const {
    return static_cast<int>(counted(operatorId).size()) >= kDailyCap;
}

void CodeSendLog::sent(const std::string& operatorId) {
    // Only what still counts is kept, so the file stays a few lines long.
    for (auto& [id, times] : sent_) times = counted(id);
    std::erase_if(sent_, [](const auto& entry) { return entry.second.empty(); });
    // Added in memory before the write, so a failing write does not lose the send for this run.
    sent_[operatorId].push_back(clock_());
    write();
}

void CodeSendLog::read() {
    if (!file_) return;
    QFile file(*file_);
    if (!file.open(QIODevice::ReadOnly)) return;
    // Text that is not a JSON object parses to an empty one, so the loop finds nothing.
    const QJsonObject operators = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = operators.begin(); entry != operators.end(); ++entry) {
        std::vector<Time> times;
        for (const QJsonValue& at : entry.value().toArray())
            if (at.isDouble()) times.push_back(Time(Millis(static_cast<qint64>(at.toDouble()))));
        if (!times.empty()) sent_[entry.key().toStdString()] = std::move(times);
    }
}

void CodeSendLog::write() const {
    if (!file_) return;
    QJsonObject operators;
    for (const auto& [id, times] : sent_) {
        QJsonArray list;
        // JSON numbers are doubles, which hold whole milliseconds exactly up to 2^53.
        for (const Time t : times)
            list.append(static_cast<double>(std::chrono::duration_cast<Millis>(t.time_since_epoch()).count()));
        operators.insert(QString::fromStdString(id), list);
    }
    services::writeWholeFile(*file_, QJsonDocument(operators).toJson(QJsonDocument::Compact));
}

}  // namespace user
