/*
 * Checks that calls on the static Haptics interface reach the backend or are dropped, depending on
 * the on/off switch, clip support and the fallback preset. Switch and fallback are state shared
 * between calls, so the tests that touch them hold a ScopedHapticsRecording, which collects what
 * was played and puts the switch back when it goes out of scope. Clip length and the desktop
 * backend are checked without a recording.
 */
#include "engine/haptics/Haptics.hpp"

#include "engine/haptics/DesktopHapticsBackend.hpp"
#include "engine/haptics/RumblePattern.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::HapticPreset;
using Engine::Haptics;

// Each pulse begins with its start time and its length. The last one starts at 0.1 and lasts 0.05,
// hence the 0.15 expected of Duration() below.
const Engine::HapticClip tapClip{"tap", {{0.0f, 0.05f, 1.0f, 0.5f}, {0.1f, 0.05f, 0.5f, 0.5f}}};

TEST(Haptics, PlaysPresetsInOrderWhileEnabled) {
    Engine::ScopedHapticsRecording recording;
    Haptics::PlayPreset(HapticPreset::Success);
    Haptics::PlayPreset(HapticPreset::LightImpact);
    EXPECT_EQ(recording.Recorder().Presets(), (std::vector{HapticPreset::Success, HapticPreset::LightImpact}));
}

TEST(Haptics, SwitchedOffPlaysNothingAndTheSwitchIsRestoredAfterwards) {
    {
        Engine::ScopedHapticsRecording recording;
        Haptics::SetEnabled(false);
        Haptics::PlayPreset(HapticPreset::Failure);
        Haptics::PlayClip(tapClip);
        EXPECT_TRUE(recording.Recorder().Presets().empty());
        EXPECT_TRUE(recording.Recorder().Clips().empty());
        EXPECT_FALSE(Haptics::Enabled());
    }
    // Checked after the inner block, because the end of the recording's lifetime is what turns the
    // switch on again.
    EXPECT_TRUE(Haptics::Enabled());
}

TEST(Haptics, ClipPlaysWhereSupportedAndFallsBackToThePresetElsewhere) {
    {
        Engine::ScopedHapticsRecording recording(true);
        Haptics::PlayClip(tapClip);
        EXPECT_EQ(recording.Recorder().Clips(), std::vector<std::string>{"tap"});
        EXPECT_TRUE(recording.Recorder().Presets().empty());
    }
    Engine::ScopedHapticsRecording recording(false);
    // The value set next differs from this starting one, so the recorded Warning proves that
    // PlayClip reads the current setting.
    EXPECT_EQ(Haptics::FallbackPreset(), HapticPreset::Selection);
    Haptics::SetFallbackPreset(HapticPreset::Warning);
    Haptics::PlayClip(tapClip);
    EXPECT_TRUE(recording.Recorder().Clips().empty());
    EXPECT_EQ(recording.Recorder().Presets(), std::vector{HapticPreset::Warning});
}

TEST(Haptics, SwitchAndFallbackSurviveASceneReload) {
    Engine::ScopedHapticsRecording recording;
    Engine::HeadlessDriver driver([](Engine::Scene& scene) { scene.CreateObject("Settings"); });
    Haptics::SetEnabled(false);
    Haptics::SetFallbackPreset(HapticPreset::Failure);
    driver.GetScene().Reload();
    driver.RunFrame();
    // Stops here if the object is gone after the reload, so the two checks below run against a
    // populated scene.
    ASSERT_NE(driver.Find("Settings"), nullptr);
    EXPECT_FALSE(Haptics::Enabled());
    EXPECT_EQ(Haptics::FallbackPreset(), HapticPreset::Failure);
}

TEST(Haptics, ClipDurationEndsWithItsLastPulse) {
    EXPECT_FLOAT_EQ(tapClip.Duration(), 0.15f);
    EXPECT_FLOAT_EQ(Engine::HapticClip{}.Duration(), 0.0f);
}

TEST(DesktopHapticsBackend, WithoutAControllerEveryPresetIsSilent) {
    Engine::DesktopHapticsBackend backend;
    for (HapticPreset preset : {HapticPreset::Selection, HapticPreset::Failure, HapticPreset::HeavyImpact}) {
        backend.PlayPreset(preset);
        // The pattern itself has a length above zero, so silence comes from the missing controller
        // and not from an empty pattern.
        EXPECT_GT(Engine::RumblePattern::ForPreset(preset).milliseconds, 0u) << Engine::ToString(preset);
    }
    EXPECT_FALSE(backend.HasController());
    EXPECT_FALSE(backend.SupportsClips());
}

} // namespace
