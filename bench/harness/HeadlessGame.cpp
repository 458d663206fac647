/*
 * Sets up the game over a temporary profile and drives it in steps of 1/60 s of simulated time.
 * The constructor stores the preferences and then loads the scene; a benchmark next runs frames
 * until play starts, taps its way to a screen and measures there. The waiting, tapping and
 * measuring methods all advance the game through Step, so clock and frames stay together. A state
 * that is not reached throws, so that no benchmark measures the wrong screen.
 */
#include "harness/HeadlessGame.hpp"

#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/MainUI.hpp"

#include <stdexcept>
#include <utility>

namespace Bench {

// The pieces are joined as plain text with nothing escaped or checked. extraContent lands right
// behind the hunger object, and the two closing braces after it end the content and the document,
// so its own braces must balance.
std::string HeadlessGame::SeedSave(int level, int experience, const std::string& extraContent) {
    return R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true, "level": )" +
           std::to_string(level) + R"(, "experience": )" + std::to_string(experience) +
           R"(, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100})" +
           extraContent + "}}";
}

// The profile is declared before the application in the class, so it is made first and destroyed
// last: the folder outlives the application that uses it.
HeadlessGame::HeadlessGame(const std::string& seedSave, std::unique_ptr<Engine::TemporaryFolder> profileFolder)
    : profile(std::move(profileFolder)) {
    Engine::ApplicationOptions options;
    options.display = Engine::DisplayMode::Headless;
    options.profileFolder = profile->Path();
    options.audio = Engine::AudioMode::Keep;
    options.haptics = Engine::HapticsMode::Keep;
    // Step then leaves the picture out, and only an explicit DrawFrame pays for it. That is what
    // separates MeasureFrames from MeasureRenderedFrames.
    options.drawEveryFrame = false;
    application = std::make_unique<Engine::Application>(options);
    application->GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
    application->GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, seedSave);
    application->LoadScene(Quelt::GameScene::Build);
}

// Looks the hub up anew on each call and keeps no pointer to it here.
Quelt::MainUI& HeadlessGame::Hub() {
    Engine::SceneObject* interface = application->GetScene().Find("Interface");
    Quelt::MainUI* hub = interface != nullptr ? interface->GetComponent<Quelt::MainUI>() : nullptr;
    if (hub == nullptr) {
        throw std::runtime_error("the interface has no hub");
    }
    return *hub;
}

void HeadlessGame::Step() {
    application->GetSimulatedClock()->Advance(FrameSeconds);
    application->RunFrame();
}

void HeadlessGame::RunSeconds(double seconds) {
    // The small tolerance absorbs rounding in the repeated sum of 1/60, which could otherwise stay
    // just under the goal and cost an extra frame. One second gives 60 steps; 0.02 s is rounded up
    // to 2.
    for (double run = 0.0; run < seconds - 1e-9; run += FrameSeconds) {
        Step();
    }
}

bool HeadlessGame::Playing() {
    Engine::SceneObject* manager = application->GetScene().Find("GameManager");
    return manager != nullptr && manager->GetComponent<Quelt::SavingHandler>() != nullptr;
}

double HeadlessGame::RunUntilPlaying(int maximumFrames) {
    const double start = application->GetSimulatedClock()->Now();
    // Checked before each step, so a game already playing runs no frame and the answer is 0. The
    // default limit of 600 frames is 10 simulated seconds.
    for (int frame = 0; frame < maximumFrames && !Playing(); ++frame) {
        Step();
    }
    // The loop also ends at the frame limit, so the state is asked once more to tell the two
    // endings apart.
    if (!Playing()) {
        throw std::runtime_error("play never started");
    }
    return application->GetSimulatedClock()->Now() - start;
}

void HeadlessGame::Tap(const std::string& path) {
    Engine::SceneObject* object = application->GetScene().Find(path);
    if (object == nullptr || !application->GetInterface().TapObject(*object)) {
        throw std::runtime_error("could not tap " + path);
    }
    RunSeconds(1.0);
}

void HeadlessGame::MeasureFrames(benchmark::State& state) {
    for (auto _ : state) {
        Step();
        // Asking for the draw list is part of the measured frame, and DoNotOptimize keeps its
        // result in use.
        benchmark::DoNotOptimize(application->GetInterface().GetDrawList());
    }
}

void HeadlessGame::MeasureRenderedFrames(benchmark::State& state) {
    for (auto _ : state) {
        Step();
        application->DrawFrame();
    }
}

} // namespace Bench
