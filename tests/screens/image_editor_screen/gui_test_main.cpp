#include <gtest/gtest.h>

#include <QGuiApplication>

// Texts and stickers are drawn with fonts, which need a GUI application.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
