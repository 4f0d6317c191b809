/*
 * Maps test names to factories and runs the one named by the first argument. Registrations fill
 * the map while statics are initialised, before main looks a name up; a missing or unknown name
 * prints the list and returns 2.
 */
#include "qt_test_main.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qt_test_main {
namespace {

std::map<std::string, Factory>& registry() {
    // A static inside the function exists from its first use, whichever source file's registration
    // happens to run first.
    static std::map<std::string, Factory> tests;
    return tests;
}

}  // namespace

bool add(const char* sourceFile, Factory make) {
    const std::string name = std::filesystem::path(sourceFile).stem().string();
    if (!registry().emplace(name, std::move(make)).second) {
        std::fprintf(stderr, "two test classes are registered as %s\n", name.c_str());
        std::abort();
    }
    return true;
}

}  // namespace qt_test_main

// Usage: <program> <test name> [QtTest options]. Set up as QTEST_MAIN does.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const auto& tests = qt_test_main::registry();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST [QtTest options]\ntests:\n", argv[0]);
        for (const auto& [name, make] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    std::vector<char*> args{argv[0]};
    // The test name is left out, so QtTest sees only its own options.
    args.insert(args.end(), argv + 2, argv + argc);
    // Made only now, with the QApplication in place, because widgets cannot be created before it.
    const std::unique_ptr<QObject> object = test->second();
    return QTest::qExec(object.get(), static_cast<int>(args.size()), args.data());
}
