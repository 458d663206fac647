/*
 * Checks that log entries go to the innermost live LogCapture, and that the outer one resumes when
 * the inner one is destroyed.
 */
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(LogCapture, CollectsEntriesAndNests) {
    Engine::LogCapture outer;
    Engine::Log::Info("one");
    {
        Engine::LogCapture inner;
        Engine::Log::Error("two", "Player");
        Engine::Log::Exception(std::runtime_error("boom"));
        EXPECT_TRUE(inner.Contains(Engine::LogLevel::Error, "two"));
        EXPECT_EQ(inner.Entries()[0].context, "Player");
        EXPECT_EQ(inner.Count(Engine::LogLevel::Exception), 1u);
        EXPECT_FALSE(inner.Contains("one"));
    }
    Engine::Log::Warning("three");
    // Just "one" and "three": entries taken by the inner capture are not passed on.
    EXPECT_EQ(outer.Entries().size(), 2u);
    EXPECT_TRUE(outer.Contains(Engine::LogLevel::Warning, "three"));
    EXPECT_FALSE(outer.Contains("two"));
}

} // namespace
