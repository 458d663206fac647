#include "engine/time/FramePacer.hpp"

#include <gtest/gtest.h>

TEST(FramePacerTest, WaitsOutTheRestOfTheFrame) {
    Engine::FramePacer pacer;
    pacer.FrameStarted(0.0, 0.1);
    EXPECT_DOUBLE_EQ(pacer.SecondsToWait(0.04), 0.06);
    EXPECT_EQ(pacer.SecondsToWait(0.1), 0.0);
    // On time: the next deadline follows the previous one, so the rate does not drift.
    pacer.FrameStarted(0.101, 0.1);
    EXPECT_NEAR(pacer.SecondsToWait(0.101), 0.099, 1e-12);
}

TEST(FramePacerTest, LateLoopDoesNotBurst) {
    Engine::FramePacer pacer;
    pacer.FrameStarted(0.0, 0.1);
    pacer.FrameStarted(1.0, 0.1); // a long stall
    EXPECT_NEAR(pacer.SecondsToWait(1.0), 0.1, 1e-12);
}

TEST(FramePacerTest, UnlimitedRateNeverWaits) {
    Engine::FramePacer pacer;
    pacer.FrameStarted(5.0, 0.0);
    EXPECT_EQ(pacer.SecondsToWait(5.0), 0.0);
    pacer.FrameStarted(6.0, -1.0);
    EXPECT_EQ(pacer.SecondsToWait(6.0), 0.0);
}
