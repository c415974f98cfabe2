#include <gtest/gtest.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetEcho(false);  // tests read the log through LogCapture
    return RUN_ALL_TESTS();
}
