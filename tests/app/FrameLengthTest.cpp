#include <gtest/gtest.h>

#include "app/MainLoop.h"

namespace app {
namespace {

using namespace std::chrono_literals;

TEST(FrameLength, AddsUpToASecondAtAnyRate) {
    for (const float rate : {120.f, 60.f, 144.f, 30.f, 75.f, 1.f}) {
        SCOPED_TRACE(rate);
        const auto second = FrameLength(rate) * static_cast<int>(rate);
        EXPECT_LE(second > 1s ? second - 1s : 1s - second, 1us);
    }
    EXPECT_EQ(FrameLength(0), 1s);  // a rate that is not set yet steps once a second
}

}  // namespace
}  // namespace app
