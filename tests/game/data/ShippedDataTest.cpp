/*
 * Loads the shipped asset unchanged, builds the configuration and checks what the game relies on:
 * filled tables, look-ups that answer at their lowest level or value, and references that point
 * into the configuration itself. It pins hardly any balance values, so ordinary changes to the
 * data don't break it.
 */
#include "game/data/SheetsData.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

using Quelt::GameConfiguration;
using Quelt::SheetsData;

// The data asset compiled into the game loads and builds a configuration with every table filled.
TEST(ShippedData, LoadsAndBuildsTheConfiguration) {
    const SheetsData sheets = SheetsData::LoadShipped();
    // Owns the jobs, educations and stats that the references and pointers below lead to, so it
    // has to outlive them.
    const std::unique_ptr<GameConfiguration> configuration = sheets.BuildGameConfiguration();
    const GameConfiguration& config = *configuration;

    EXPECT_FALSE(config.Jobs().empty());
    EXPECT_FALSE(config.Educations().empty());
    EXPECT_FALSE(config.Foods().empty());
    EXPECT_FALSE(config.Books().empty());
    EXPECT_FALSE(config.Transports().empty());
    EXPECT_FALSE(config.Businesses().empty());
    EXPECT_FALSE(config.Stocks().empty());
    EXPECT_FALSE(sheets.Tasks.empty());
    EXPECT_GE(config.ApplicationSettings().TargetFramerate(), 10);
    EXPECT_FALSE(config.Bed().Name.empty());

    // Every level look-up answers (no table is empty).
    EXPECT_NO_THROW(config.GetBedLevelData(1));
    EXPECT_NO_THROW(config.GetFridgeLevelData(1));
    EXPECT_NO_THROW(config.GetBookshelfLevelData(1));
    EXPECT_NO_THROW(config.GetTrainingStationlevelData(1));
    EXPECT_NO_THROW(config.GetDepositLevelData(1));
    // Prestige and the stat values count from 0, while the levels above count from 1.
    EXPECT_NO_THROW(config.GetPrestigeLevelData(0));
    EXPECT_NO_THROW(config.GetVitalityValueData(0));
    EXPECT_NO_THROW(config.GetStaminaValueData(0));
    EXPECT_NO_THROW(config.GetResilienceValueData(0));
    // Level 1 reads the first entry of the list, so the index is the level minus one.
    EXPECT_EQ(config.GetLevelTotalRequiredExperience(1), sheets.LevelsTotalRequiredExperience.front());

    // Every job requirement points at an education the configuration itself holds.
    std::set<const Quelt::Education*> educations;
    // Taken by reference so that the stored address is that of the configuration's element; a copy
    // would give the address of the loop variable.
    for (const Quelt::Education& education : config.Educations()) {
        educations.insert(&education);
        EXPECT_FALSE(education.Degrees.empty()) << education.ID;
    }
    for (const Quelt::Job& job : config.Jobs()) {
        for (const Quelt::EducationRequirement& requirement : job.EducationsRequirements) {
            // A requirement whose id matched no education holds a null pointer, which isn't in the
            // set, so a mistyped id fails here too.
            EXPECT_TRUE(educations.contains(requirement.Education)) << job.ID;
        }
    }
    for (const Quelt::Business& business : config.Businesses()) {
        EXPECT_FALSE(business.Levels().empty()) << business.ID();
        EXPECT_FALSE(business.EmployeesDatas().empty()) << business.ID();
        EXPECT_FALSE(business.LocationsDatas().empty()) << business.ID();
    }
    // The five stats, each distinct.
    std::set<std::string> statIds;
    for (const Quelt::CharacterStat* stat : config.AllCharacterStats()) {
        // Collects ids and not pointers, so two separate stat objects sharing one id would leave
        // only 4 entries.
        statIds.insert(stat->ID);
    }
    EXPECT_EQ(statIds.size(), 5u);
}

} // namespace
