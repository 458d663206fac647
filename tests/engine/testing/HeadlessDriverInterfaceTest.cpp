/*
 * Drives a sample interface through the headless driver the way a player would, by clicks, taps
 * and drags, and checks what the components, labels, haptics, log and captured pictures show
 * afterwards. Objects are addressed by their path in the scene, and most tests run a frame first
 * so that the layout is in place. The later tests build drivers of their own, to check what ends
 * with a driver, what outlives it, and which calls fail when a driver lacks the part they need.
 */
#include "SampleInterface.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/ui/Slider.hpp"

#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Engine::HeadlessDriver;
using Engine::HeadlessDriverOptions;
using Engine::Vector2;
using TestScenes::ClickCounter;
using TestScenes::DragRecorder;
using TestScenes::SampleInterface;

// Each test gets a new fixture and with it a new driver, so click counts, frame counts and
// captured haptics start from nothing. No frame has run yet when a test body begins.
class HeadlessDriverInterfaceTest : public ::testing::Test {
protected:
    HeadlessDriver driver{HeadlessDriverOptions{}, SampleInterface::Build};
};

TEST_F(HeadlessDriverInterfaceTest, ClickByPathGoesThroughThePointerInput) {
    driver.RunFrame();
    EXPECT_EQ(driver.CentreOf("Ui/Button"), Vector2(140, 80));
    // Read just before the click, so the frame run above doesn't count towards the difference.
    const auto frames = driver.GetFrameCount();
    EXPECT_TRUE(driver.Click("Ui/Button"));
    // The press in one frame, the release in the next.
    EXPECT_EQ(driver.GetFrameCount(), frames + 2);
    EXPECT_EQ(driver.GetComponent<ClickCounter>("Ui/Button").clicks, 1);
    // The caption is no ray target: the click lands on the button that holds it.
    EXPECT_TRUE(driver.Click("Ui/Button/Caption"));
    EXPECT_EQ(driver.GetComponent<ClickCounter>("Ui/Button").clicks, 2);
}

TEST_F(HeadlessDriverInterfaceTest, ACoveredObjectIsReportedAndNotClicked) {
    driver.Get("Ui/Cover").SetActive(true);
    // The frame lets the newly active cover take its place before the click looks for what lies
    // under the pointer.
    driver.RunFrame();
    EXPECT_FALSE(driver.Click("Ui/Button"));
    EXPECT_EQ(driver.GetComponent<ClickCounter>("Ui/Button").clicks, 0);
}

TEST_F(HeadlessDriverInterfaceTest, TapPressesAndReleasesAtOnce) {
    // Before any frame, so the layout has not run yet: the tap brings it up to date first.
    driver.Tap("Ui/Button");
    // Unlike Click, which takes two frames, a tap must finish its press and release without
    // running any.
    EXPECT_EQ(driver.GetFrameCount(), 0);
    EXPECT_EQ(driver.GetComponent<ClickCounter>("Ui/Button").clicks, 1);
}

TEST_F(HeadlessDriverInterfaceTest, PathsWithoutTheirPartsAreErrorsThatNameThem) {
    driver.RunFrame();
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Ui/Missing", "No object at Ui/Missing"},
        {"Services", "No interface rectangle at Services"},
    };
    for (const auto& entry : cases) {
        try {
            driver.Click(entry.path);
            // Reached only if the click did not throw. ADD_FAILURE lets the loop go on, so one bad
            // entry doesn't hide the next.
            ADD_FAILURE() << entry.path;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), entry.message);
        }
    }
    // The pad has no label on itself or below it, which is an error rather than an empty text.
    EXPECT_THROW(driver.GetLabelText("Ui/Pad"), std::runtime_error);
}

TEST_F(HeadlessDriverInterfaceTest, ReadsLabelsOnTheObjectOrBelowIt) {
    driver.RunFrame();
    EXPECT_EQ(driver.GetLabelText("Ui/Button/Caption"), "Press me");
    // The button has no text of its own here; the answer comes from its Caption child.
    EXPECT_EQ(driver.GetLabelText("Ui/Button"), "Press me");
    driver.Click("Ui/Button");
    EXPECT_EQ(driver.GetLabelText("Ui/Button"), "Clicked 1");
}

TEST_F(HeadlessDriverInterfaceTest, DragsOverFramesInEqualSteps) {
    driver.RunFrame();
    const auto frames = driver.GetFrameCount();
    // Four steps from (150, 450) to (350, 650) move the pointer by 50 on both axes each time.
    driver.Drag({150, 450}, {350, 650}, 4);
    // The four steps take a frame each, and the drag as a whole adds two more.
    EXPECT_EQ(driver.GetFrameCount(), frames + 6);
    const auto& recorder = driver.GetComponent<DragRecorder>("Ui/Pad");
    EXPECT_EQ(recorder.begins, 1);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_EQ(recorder.drags, 4);
    ASSERT_FALSE(recorder.positions.empty());
    // Interface space has y up: 960 - 650.
    EXPECT_EQ(recorder.positions.back(), Vector2(350, 310));
    // The third step ends at (300, 600), which is 960 - 600 = 360 with y up. The entries after it
    // hold the final point.
    EXPECT_EQ(recorder.positions[recorder.positions.size() - 3], Vector2(300, 360));
}

TEST_F(HeadlessDriverInterfaceTest, DraggingASliderMovesItsValue) {
    driver.RunFrame();
    auto& slider = driver.GetComponent<Engine::Slider>("Ui/Volume");
    std::vector<float> values;
    slider.OnValueChanged().Subscribe([&values](float value) { values.push_back(value); });
    // The height stays the same and each of the three steps moves 100 to the right.
    driver.Drag({170, 810}, {470, 810}, 3);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
    // The press jumped to 0.25, then each step moved it on.
    ASSERT_GE(values.size(), 3U);
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
}

TEST_F(HeadlessDriverInterfaceTest, CapturesHapticsAndTheLog) {
    driver.RunFrame();
    driver.Click("Ui/Button");
    driver.Click("Ui/Button");
    // Comparing the whole list also fails if a click plays more than one preset.
    EXPECT_EQ(driver.GetHaptics().Presets(),
              (std::vector<Engine::HapticPreset>{Engine::HapticPreset::Selection, Engine::HapticPreset::Selection}));
    EXPECT_TRUE(driver.GetLog().Contains(Engine::LogLevel::Info, "clicked 2"));
}

TEST_F(HeadlessDriverInterfaceTest, PicturesOfTheFrameAndWhetherTheyAreBlank) {
    driver.RunFrame();
    const Engine::Image frame = driver.CaptureFrame();
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    EXPECT_FALSE(HeadlessDriver::IsBlank(frame));
    // Only the background outside the button, the pad and the slider.
    EXPECT_EQ(frame.Get(500, 300) & 0x00FFFFFFU,
              Engine::Image(1, 1, SampleInterface::BackgroundColour).Get(0, 0) & 0x00FFFFFFU);

    const std::filesystem::path folder = std::filesystem::path(BRINDLEWOOD_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "driver-sample.png";
    // A picture left by an earlier run would otherwise let the loading below succeed even if
    // nothing was written.
    std::filesystem::remove(file);
    ASSERT_TRUE(driver.SaveFrame(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The whole picture must survive saving and loading unchanged, with no mask this time.
    EXPECT_EQ(Engine::Image::FromSurface(loaded), frame);
    SDL_FreeSurface(loaded);
    // The folder in between doesn't exist: saving must return false and log an error, not create
    // the folder or throw.
    EXPECT_FALSE(driver.SaveFrame(folder / "no such folder" / "frame.png"));
    EXPECT_TRUE(driver.GetLog().Contains(Engine::LogLevel::Error, "could not be written"));
}

TEST(HeadlessDriverBlank, AnEmptySceneOrOneFillIsBlank) {
    HeadlessDriver empty(HeadlessDriverOptions{}, {});
    empty.RunFrame();
    EXPECT_TRUE(HeadlessDriver::IsBlank(empty.CaptureFrame()));
    // A picture with no pixels counts as blank too.
    EXPECT_TRUE(HeadlessDriver::IsBlank(Engine::Image()));
    Engine::Image image(4, 3, Engine::Color::White());
    EXPECT_TRUE(HeadlessDriver::IsBlank(image));
    // Changes only the last pixel of the 4 by 3 picture, so a check that stops short of the last
    // row or column would miss it.
    image.Set(3, 2, 0xFF000000U);
    EXPECT_FALSE(HeadlessDriver::IsBlank(image));
}

TEST(HeadlessDriverProfile, ATemporaryProfileGoesWithTheDriverAGivenOneStays) {
    std::filesystem::path temporary;
    {
        HeadlessDriver driver(HeadlessDriverOptions{}, {});
        // Copied out of the driver, because the path is checked again after the driver is gone.
        temporary = driver.GetPreferences().FilePath().parent_path();
        EXPECT_TRUE(std::filesystem::exists(temporary));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    Engine::TemporaryFolder kept;
    HeadlessDriverOptions options;
    // Names a folder inside the temporary one that the test itself doesn't create. The outer
    // folder is declared before the second driver and so outlives it.
    options.profileFolder = kept.Path() / "profile";
    {
        // The first driver ends with its block, so the second must find the value in the profile
        // folder and not in a driver still running.
        HeadlessDriver first(options, {});
        first.GetPreferences().SetInt("runs", 1);
    }
    HeadlessDriver second(options, {});
    EXPECT_EQ(second.GetPreferences().GetInt("runs"), 1);
}

TEST(HeadlessDriverHaptics, RecordingEndsWithTheDriver) {
    // Started before the driver, so the driver's own recording is nested in it: Warning must reach
    // only the inner recorder, and Success, played after the driver has ended, the outer one.
    Engine::ScopedHapticsRecording outer;
    {
        HeadlessDriver driver(HeadlessDriverOptions{}, {});
        Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
        EXPECT_EQ(driver.GetHaptics().Presets().size(), 1U);
    }
    EXPECT_TRUE(outer.Recorder().Presets().empty());
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Success);
    EXPECT_EQ(outer.Recorder().Presets().size(), 1U);
}

TEST(HeadlessDriverBare, InterfaceCallsOnABareDriverAreLogicErrors) {
    // Built without options or a builder, it has no application, so these calls are misuse and
    // throw logic_error; a wrong path on a full driver gives runtime_error instead.
    HeadlessDriver bare;
    EXPECT_FALSE(bare.HasApplication());
    EXPECT_THROW(bare.Click("Ui/Button"), std::logic_error);
    EXPECT_THROW(bare.GetLog(), std::logic_error);
    EXPECT_THROW(bare.CaptureFrame(), std::logic_error);
    HeadlessDriverOptions options;
    options.recordHaptics = false;
    options.captureLog = false;
    // This one is not bare, but with both options off there is no recorder or captured log to
    // return, so asking for either throws as well.
    HeadlessDriver quiet(options, {});
    EXPECT_THROW(quiet.GetHaptics(), std::logic_error);
    EXPECT_THROW(quiet.GetLog(), std::logic_error);
}

} // namespace
