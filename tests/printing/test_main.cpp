#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

// Text is shaped with the application's fonts, which need a GUI application;
// dates are shown in Tehran time wherever the tests run.
int main(int argc, char** argv) {
    setenv("TZ", "Asia/Tehran", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
