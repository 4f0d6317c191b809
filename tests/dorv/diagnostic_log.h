#pragma once

// Collects the store's diagnostics while it lives, instead of printing them,
// so a test can check what was reported and keep expected reports quiet.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "dorv/diagnostics.h"

namespace dorv::test {

class DiagnosticLog {
public:
    DiagnosticLog() {
        setDiagnosticSink([this](const std::string& message) { messages_.push_back(message); });
    }
    ~DiagnosticLog() { setDiagnosticSink(nullptr); }
    DiagnosticLog(const DiagnosticLog&) = delete;
    DiagnosticLog& operator=(const DiagnosticLog&) = delete;

    bool contains(const std::string& part) const {
        return std::any_of(messages_.begin(), messages_.end(),
                           [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
    std::ptrdiff_t count(const std::string& message) const {
        return std::count(messages_.begin(), messages_.end(), message);
    }
    const std::vector<std::string>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::vector<std::string> messages_;
};

}  // namespace dorv::test
