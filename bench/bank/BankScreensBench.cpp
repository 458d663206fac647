// The bank tab of the whole game on the headless application, with the shipped stocks and market time: the
// invest screen's redraw (the chart's 1000 price samples, the drop-down of every stock, the holdings and the
// trade buttons) with new samples, as once every real second while the screen is shown, and within the same
// second; a frame of the invest screen and one of the deposit screen (update, layout and draw list).
#include "engine/app/Application.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/DepositScreen.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/MainUI.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Engine::Application;

constexpr double FrameSeconds = 1.0 / 60.0;

// A player past the core tutorial with money to trade and some of it deposited.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 320, "current_job": "dishwasher", "money": {"unscaledValueStr": "250000", "scale": 0},
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "deposited_money": {"unscaledValueStr": "40000", "scale": 0}}})";

class BankTab {
public:
    BankTab() {
        Engine::ApplicationOptions options;
        options.display = Engine::DisplayMode::Headless;
        options.profileFolder = profile.Path();
        options.audio = Engine::AudioMode::Keep;
        options.haptics = Engine::HapticsMode::Keep;
        options.drawEveryFrame = false;
        application = std::make_unique<Application>(options);
        application->GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
        application->GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        application->LoadScene(Quelt::GameScene::Build);
        for (int frame = 0; frame < 600 && !Playing(); ++frame) {
            Step();
        }
        if (!Playing()) {
            throw std::runtime_error("play never started");
        }
        Seconds(1.0);
        Tap("Interface/BottomBar/Panel/Bank");
        mainUI = application->GetScene().Find("Interface")->GetComponent<Quelt::MainUI>();
        if (mainUI == nullptr || !mainUI->investScreen || !mainUI->investScreen->IsOpened().value_or(false)) {
            throw std::runtime_error("the invest screen did not open");
        }
        application->DrawFrame();
    }

    void Step() {
        application->GetSimulatedClock()->Advance(FrameSeconds);
        application->RunFrame();
    }
    void Seconds(double seconds) {
        for (double run = 0.0; run < seconds - 1e-9; run += FrameSeconds) {
            Step();
        }
    }
    void Tap(const char* path) {
        Engine::SceneObject* object = application->GetScene().Find(path);
        if (object == nullptr || !application->GetInterface().TapObject(*object)) {
            throw std::runtime_error(std::string("could not tap ") + path);
        }
        Seconds(1.0);
    }
    bool Playing() const {
        Engine::SceneObject* manager = application->GetScene().Find("GameManager");
        return manager != nullptr && manager->GetComponent<Quelt::SavingHandler>() != nullptr;
    }

    Engine::TemporaryFolder profile;
    std::unique_ptr<Application> application;
    Quelt::MainUI* mainUI = nullptr;
};

// A redraw with new samples, as each market second brings: the time frame button moves on to the next frame.
void BM_InvestScreenRedrawWithNewSamples(benchmark::State& state) {
    BankTab bank;
    for (auto _ : state) {
        bank.mainUI->investScreen->timeFrameButton->Press();
    }
}
BENCHMARK(BM_InvestScreenRedrawWithNewSamples)->Unit(benchmark::kMicrosecond);

// A redraw within the same market second (a chosen amount, a trade): the samples are reused.
void BM_InvestScreenRedrawSameSecond(benchmark::State& state) {
    BankTab bank;
    for (auto _ : state) {
        bank.mainUI->investScreen->UpdateUI();
    }
}
BENCHMARK(BM_InvestScreenRedrawSameSecond)->Unit(benchmark::kMicrosecond);

void BM_InvestScreenFrameUpdateLayoutDrawList(benchmark::State& state) {
    BankTab bank;
    for (auto _ : state) {
        bank.Step();
        benchmark::DoNotOptimize(bank.application->GetInterface().GetDrawList());
    }
}
BENCHMARK(BM_InvestScreenFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

void BM_DepositScreenFrameUpdateLayoutDrawList(benchmark::State& state) {
    BankTab bank;
    bank.Tap("Interface/Screens/BankTabs/DepositTab");
    for (auto _ : state) {
        bank.Step();
        benchmark::DoNotOptimize(bank.application->GetInterface().GetDrawList());
    }
}
BENCHMARK(BM_DepositScreenFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
