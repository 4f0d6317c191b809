#pragma once

#include <functional>
#include <string>

namespace dorv {

// Where the store's notices go ("Recovering corrupted box.", salvaged bytes,
// failed compactions...). The standard error stream unless the application
// installs its own sink.
using DiagnosticSink = std::function<void(const std::string&)>;

void setDiagnosticSink(DiagnosticSink sink);
void debugPrint(const std::string& message);

}  // namespace dorv
