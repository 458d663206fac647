// One frame (update, layout and draw list) of the whole game on the headless driver with one screen open: the
// business list, a business's manage screen and the statistics screen, which redraw from the state every frame,
// beside the work screen as the reference. The player is at level 40 with the first two businesses started.
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatsScreen.hpp"
#include "game/ui/WorkScreen.hpp"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 40, "experience": 0, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100}}})";

Engine::HeadlessDriverOptions Options(const Engine::TemporaryFolder& profile) {
    Engine::HeadlessDriverOptions options;
    options.profileFolder = profile.Path();
    return options;
}

template <class Screen> std::function<bool()> IsOpen(Screen& screen) {
    return [&screen] { return screen.IsOpened().value_or(false); };
}

// The game playing, with the screen that `open` opens settled; `open` returns whether that screen is open.
struct Playing {
    explicit Playing(const std::function<std::function<bool()>(Quelt::MainUI&, Quelt::Gameplay&)>& open)
        : driver(Options(profile), Quelt::GameScene::Build) {
        driver.GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
        driver.GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        if (!driver.RunUntil([this] { return driver.FindComponent<Quelt::SavingHandler>("GameManager") != nullptr; },
                             600)) {
            throw std::runtime_error("play never started");
        }
        auto& rules = driver.GetComponent<Quelt::Gameplay>("GameManager");
        const auto& businesses = rules.GameConfiguration().Businesses();
        for (std::size_t i = 0; i < 2 && i < businesses.size(); ++i) {
            rules.StartBusiness(businesses[i]);
        }
        driver.RunSeconds(1.0);
        const std::function<bool()> opened = open(driver.GetComponent<Quelt::MainUI>("Interface"), rules);
        driver.RunSeconds(1.0);
        if (!opened()) {
            throw std::runtime_error("the screen did not open");
        }
    }

    void Frame(benchmark::State& state) {
        for (auto _ : state) {
            driver.RunFrame();
            benchmark::DoNotOptimize(driver.GetInterface().GetDrawList());
        }
    }

    Engine::TemporaryFolder profile;
    Engine::HeadlessDriver driver;
};

void BM_WorkScreenFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay&) {
        hub.workScreen->Open();
        return IsOpen(*hub.workScreen);
    });
    game.Frame(state);
}
BENCHMARK(BM_WorkScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_BusinessListFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay&) {
        hub.businessScreen->Open();
        return IsOpen(*hub.businessScreen);
    });
    game.Frame(state);
}
BENCHMARK(BM_BusinessListFrame)->Unit(benchmark::kMicrosecond);

void BM_BusinessManageFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay& rules) {
        hub.businessManageScreen->Open(rules.GameConfiguration().Businesses().front());
        return IsOpen(*hub.businessManageScreen);
    });
    game.Frame(state);
}
BENCHMARK(BM_BusinessManageFrame)->Unit(benchmark::kMicrosecond);

void BM_StatsScreenFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay&) {
        hub.statsScreen->Open();
        return IsOpen(*hub.statsScreen);
    });
    game.Frame(state);
}
BENCHMARK(BM_StatsScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
