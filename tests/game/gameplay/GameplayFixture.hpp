#pragma once

// A small hand-made game configuration with round numbers, and a rules object hosted in a
// headless scene with a manual UTC clock.

#include "engine/testing/HeadlessDriver.hpp"
#include "engine/time/DateTime.hpp"
#include "game/config/GameConfiguration.hpp"
#include "game/gameplay/Gameplay.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Quelt::Testing {

// Every table of a configuration, editable before it is built.
struct ConfigurationTables {
    GeneralConfig general{1.5f, 1, 60.0f, 1.0f, 5, 50.0f, 50.0f, 50.0f, 60.0f};
    std::vector<DepositLevelData> deposits{{BigRational(0), 6.0f}, {BigRational(10000), 12.0f}};
    std::vector<Stock> stocks;
    std::vector<Job> jobs;
    std::vector<Business> businesses;
    std::vector<Education> educations;
    std::vector<Food> foods;
    std::vector<Book> books;
    std::vector<Transport> transports;
    std::vector<int> experience{0, 100, 250, 500, 1000};
    std::vector<VitalityValueData> vitality{{100, 0}, {112, 10}, {125, 10}, {140, 20}};
    std::vector<StaminaValueData> stamina{{100, 0}, {110, 10}, {120, 10}, {130, 20}};
    std::vector<ResilienceValueData> resilience{{100, 0}, {110, 10}, {120, 10}, {130, 20}};
    std::vector<BedLevelData> beds{{BigRational(0), 25, 5}, {BigRational(500), 50, 5}};
    std::vector<FridgeLevelData> fridges{{BigRational(0), 10}, {BigRational(120), 20}};
    std::vector<BookshelfLevelData> bookshelves{{BigRational(250), 3}, {BigRational(600), 6}};
    std::vector<TrainingStationLevelData> stations{
        {BigRational(100), 3, 5, 2}, {BigRational(200), 5, 105, 2}, {BigRational(400), 8, 10000, 2}};
    std::vector<std::string> degreeTitles{"None", "Certificate", "Diploma", "Bachelor"};
    std::vector<PrestigeLevelData> prestige{{0, 1.0f}, {10, 1.5f}, {20, 2.0f}};

    ConfigurationTables();
    std::shared_ptr<GameConfiguration> Build();
};

// A business with one level, employee and location table of three steps each.
Business MakeBusiness(std::string id, BigRational earningsPerEmployee, int levelRequirement, BigRational startCost);

class GameplayTest : public ::testing::Test {
protected:
    // The moment the clock starts at.
    static Engine::DateTime Start() { return Engine::DateTime(2030, 1, 1, 12, 0, 0); }

    // Builds the configuration from `tables` and starts a game with the loader.
    void StartGame(const Gameplay::LoadGameStateData& loader = {});
    void StartGame(std::shared_ptr<const GameConfiguration> configuration,
                   const Gameplay::LoadGameStateData& loader = {});
    // Moves the UTC clock on and runs one frame of the scene.
    void AdvanceAndRunFrame(double seconds);

    GameState& State() { return gameplay->GameState(); }
    const GameConfiguration& Configuration() { return *configuration; }
    const Job& FirstJob() { return Configuration().Jobs().front(); }

    ConfigurationTables tables;
    Engine::DateTime now = Start();
    Engine::HeadlessDriver driver;
    Gameplay* gameplay = nullptr;
    std::shared_ptr<const GameConfiguration> configuration;

    void SetUp() override;
};

} // namespace Quelt::Testing
