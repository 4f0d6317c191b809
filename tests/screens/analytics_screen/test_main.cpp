#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

// Days and Jalali months are local: pin the zone to Tehran's. The recompute
// delivers its results through the event loop, so there is one.
int main(int argc, char** argv) {
    setenv("TZ", "Asia/Tehran", 1);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
