#pragma once

#include <QObject>

#include <functional>
#include <memory>

// A family's QtTest classes share one program, compiled and linked once
// instead of once per class. Each class registers itself under the name of its
// source file ("overlay_host_test"), and the program runs the one class its
// first argument names, so every class stays a test of its own with its own
// verdict.
namespace qt_test_main {

using Factory = std::function<std::unique_ptr<QObject>()>;

// Returns true so that a registration can initialise a static.
bool add(const char* sourceFile, Factory make);

}  // namespace qt_test_main

// Stands where QTEST_MAIN would: registers TestObject under its file's name.
// The flag is named after the class, so that several test files can share a
// translation unit (a unity build).
#define TARVO_QTEST(TestObject)                                                          \
    [[maybe_unused]] static const bool tarvoQtestRegistered##TestObject = qt_test_main::add( \
        __FILE__, [] { return std::unique_ptr<QObject>(std::make_unique<TestObject>()); });
