/*
 * Passes each notice to one process-wide sink, or writes it as a line to standard error while none
 * is set.
 */
#include "diagnostics.h"

#include <iostream>

namespace dorv {

namespace {
DiagnosticSink& sink() {
    static DiagnosticSink s;
    return s;
}
}  // namespace

void setDiagnosticSink(DiagnosticSink s) { sink() = std::move(s); }

void debugPrint(const std::string& message) {
    if (sink())
        sink()(message);
    else
        std::cerr << message << '\n';
}

}  // namespace dorv
