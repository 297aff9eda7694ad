/*
 * Checks that log captures nest: the inner one takes lines until its scope ends, then the outer
 * one again.
 */
#include "engine/services/log.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(Log, CaptureCollectsLinesAndRestoresThePreviousSink)
{
    LogCapture outer;
    {
        LogCapture inner;
        Log::line("inner line");
        EXPECT_TRUE(inner.contains("inner line"));
    }
    Log::line("outer line");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"outer line"});
}
