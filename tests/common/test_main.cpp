#include <gtest/gtest.h>

#include <cstdlib>

// Dates are shown in local time: pin the zone so expected texts hold anywhere.
int main(int argc, char** argv) {
    setenv("TZ", "Asia/Tehran", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
