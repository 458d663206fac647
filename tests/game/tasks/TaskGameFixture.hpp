/*
 * Gives the task tests a common base: a headless scene, a rules object inside it and a
 * configuration made from the shipped data. SetUp fills the pointers before each test body, so
 * they are null until it has run. Tests then change the progress record or raise events, and look
 * up items through Found.
 */
#pragma once

#include "engine/testing/HeadlessDriver.hpp"
#include "engine/time/DateTime.hpp"
#include "game/config/GameConfiguration.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/GameTaskDefinition.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace Quelt::Testing {

// A started game on the shipped data with its task table built, the rules object on a UTC clock
// the test moves by hand.
class TaskGameTest : public ::testing::Test {
protected:
    void SetUp() override;

    static const SheetsData& Sheets();

    Quelt::GameState& State() { return gameplay->GameState(); }
    const Food& FoodNamed(std::string_view id) const { return *Found(configuration->FindFood(id), id); }
    const Book& BookNamed(std::string_view id) const { return *Found(configuration->FindBook(id), id); }
    const Stock& StockNamed(std::string_view id) const { return *Found(configuration->FindStock(id), id); }
    const Business& BusinessNamed(std::string_view id) const { return *Found(configuration->FindBusiness(id), id); }
    const Transport& TransportNamed(std::string_view id) const { return *Found(configuration->FindTransport(id), id); }
    const Education& EducationNamed(std::string_view id) const { return *Found(configuration->FindEducation(id), id); }

    Engine::HeadlessDriver driver;
    Gameplay* gameplay = nullptr;
    std::shared_ptr<GameConfiguration> configuration;
    const Engine::DateTime start{2026, 4, 2, 9, 15};
    // The clock callback reads this member at each call, so assigning to it moves the time at
    // once.
    Engine::DateTime now = start;

private:
    // Names the absent id in the test output. The accessors dereference the result, so their ids
    // must be in the shipped data.
    template <class Item> static const Item* Found(const Item* item, std::string_view id) {
        if (item == nullptr) {
            ADD_FAILURE() << "the shipped data has no item " << id;
        }
        return item;
    }
};

} // namespace Quelt::Testing
