#include "code_send_log.h"

#include <algorithm>

namespace user {

CodeSendLog::CodeSendLog(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

const std::deque<std::chrono::steady_clock::time_point>* CodeSendLog::lastDay(const std::string& operatorId) const {
    const auto found = sent_.find(operatorId);
    if (found == sent_.end()) return nullptr;
    auto& times = found->second;
    const auto now = clock_();
    while (!times.empty() && now - times.front() >= kDay) times.pop_front();
    return &times;
}

int CodeSendLog::secondsToWait(const std::string& operatorId) const {
    const auto* times = lastDay(operatorId);
    if (!times || times->empty()) return 0;
    const auto left = std::chrono::ceil<std::chrono::seconds>(kGap - (clock_() - times->back()));
    return std::max<int>(0, static_cast<int>(left.count()));
}

bool CodeSendLog::capReached(const std::string& operatorId) const {
    const auto* times = lastDay(operatorId);
    return times && static_cast<int>(times->size()) >= kDailyCap;
}

void CodeSendLog::sent(const std::string& operatorId) { sent_[operatorId].push_back(clock_()); }

}  // namespace user
