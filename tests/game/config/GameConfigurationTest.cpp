/*
 * Checks how GameConfiguration answers lookups into its level, stat, title and item tables, above
 * all at the edges: levels below or above a table, empty tables and unknown ids. Each test builds
 * its own configuration through MakeConfiguration, passing the few tables it cares about and
 * leaving the rest to fixed rows or empty lists.
 */
#include "game/config/GameConfiguration.hpp"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace Quelt;

// Row i restores 10 + i energy, so the energy a lookup returns tells which row it picked: 12 can
// only be the third.
std::vector<BedLevelData> Beds(int count) {
    std::vector<BedLevelData> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({BigRational(i * 100), 10 + i, i});
    }
    return rows;
}

// Fridge levels and jobs are left empty here, and the tests for empty tables and unknown ids rely
// on that; adding rows would break them.
std::unique_ptr<GameConfiguration> MakeConfiguration(std::vector<BedLevelData> beds, std::vector<int> experience,
                                                     std::vector<std::string> titles,
                                                     std::vector<PrestigeLevelData> prestige) {
    std::vector<VitalityValueData> vitality{{100, 0}, {120, 5}, {150, 10}};
    std::vector<Education> educations{{"school", "School", "🏫", 1, {}, 0, 0, 0, 0, 0}};
    std::vector<Food> foods{{"apple", "Apple", "🍎", 15, 6, BigRational(5)}};
    return std::make_unique<GameConfiguration>(
        GeneralConfig{}, UIConfig{}, std::vector<DepositLevelData>{{BigRational(0), 0.01f}, {BigRational(10), 0.02f}},
        std::vector<Stock>{}, std::vector<Job>{}, std::vector<Business>{}, std::move(educations), std::move(foods),
        std::vector<Book>{}, std::vector<Transport>{}, std::move(experience), std::move(vitality),
        std::vector<StaminaValueData>{{50, 0}}, std::vector<ResilienceValueData>{{60, 0}}, std::move(beds),
        std::vector<FridgeLevelData>{}, std::vector<BookshelfLevelData>{}, std::vector<TrainingStationLevelData>{},
        std::move(titles), std::move(prestige));
}

TEST(GameConfiguration, LevelLookupsClampToTheTable) {
    const auto config = MakeConfiguration(Beds(3), {0, 100, 250}, {}, {{0, 1.0f}, {5, 1.5f}});
    struct Case {
        int level;
        int expectedRestoredEnergy;
    };
    // Bed levels count from 1, so level 2 picks row 1 with 11 energy. INT_MIN guards the order of
    // the arithmetic: subtracting 1 before clamping would overflow.
    const Case bedCases[] = {{INT_MIN, 10}, {0, 10}, {1, 10}, {2, 11}, {3, 12}, {4, 12}, {INT_MAX, 12}};
    for (const Case& c : bedCases) {
        EXPECT_EQ(config->GetBedLevelData(c.level).RestoredEnergy, c.expectedRestoredEnergy) << c.level;
    }
    // Prestige levels count from 0, unlike bed levels: level 1 already reads the second row, and a
    // negative level falls back to the first.
    EXPECT_FLOAT_EQ(config->GetPrestigeLevelData(0).Multiplier, 1.0f);
    EXPECT_FLOAT_EQ(config->GetPrestigeLevelData(-3).Multiplier, 1.0f);
    EXPECT_FLOAT_EQ(config->GetPrestigeLevelData(1).Multiplier, 1.5f);
    EXPECT_FLOAT_EQ(config->GetPrestigeLevelData(7).Multiplier, 1.5f);
    // Stat values are row numbers from 0 as well, so value 2 is the third row with 150 health.
    EXPECT_EQ(config->GetVitalityValueData(0).MaxHealth, 100);
    EXPECT_EQ(config->GetVitalityValueData(2).MaxHealth, 150);
    EXPECT_EQ(config->GetVitalityValueData(99).MaxHealth, 150); // maxima stop growing past the table
    // Deposit levels count from 1, as bed levels do.
    EXPECT_FLOAT_EQ(config->GetDepositLevelData(1).InterestRate, 0.01f);
    EXPECT_FLOAT_EQ(config->GetDepositLevelData(5).InterestRate, 0.02f);
    EXPECT_EQ(GameConfiguration::GetStatValueSafe({4, 5, 6}, -1), 4);
    EXPECT_EQ(GameConfiguration::GetStatValueSafe({4, 5, 6}, 9), 6);
}

TEST(GameConfiguration, EmptyTableIsAClearErrorNamingIt) {
    const auto config = MakeConfiguration({}, {0}, {}, {});
    try {
        config->GetFridgeLevelData(1);
        // Reached only if the lookup returned without throwing.
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The table fridge levels has no rows");
    }
    EXPECT_THROW(config->GetBedLevelData(1), std::out_of_range);
    EXPECT_THROW(config->GetPrestigeLevelData(0), std::out_of_range);
}

TEST(GameConfiguration, Experience) {
    const auto config = MakeConfiguration(Beds(1), {0, 100, 250}, {}, {{0, 1.0f}});
    EXPECT_EQ(config->GetLevelTotalRequiredExperience(0), 0);
    EXPECT_EQ(config->GetLevelTotalRequiredExperience(-5), 0);
    EXPECT_EQ(config->GetLevelTotalRequiredExperience(3), 250);
    // A level past the table can't be reached, which the largest int expresses.
    EXPECT_EQ(config->GetLevelTotalRequiredExperience(4), INT_MAX);
    EXPECT_EQ(config->GetLevelUpRequiredExperience(0), 0);
    EXPECT_EQ(config->GetLevelUpRequiredExperience(1), 100);
    // The step from one level to the next is the difference of their totals: 250 - 100 = 150 for
    // level 2. At level 3 the next total is INT_MAX, which leaves INT_MAX - 250.
    EXPECT_EQ(config->GetLevelUpRequiredExperience(2), 150);
    EXPECT_EQ(config->GetLevelUpRequiredExperience(3), INT_MAX - 250);
    // Here level + 1 would overflow, so the extreme level needs care in the lookup; the expected
    // step is 0.
    EXPECT_EQ(config->GetLevelUpRequiredExperience(INT_MAX), 0);
}

TEST(GameConfiguration, DegreeTitles) {
    const auto config = MakeConfiguration(Beds(1), {0}, {"None", "Certificate", ""}, {{0, 1.0f}});
    EXPECT_EQ(config->GetEducationDegreeTitle(1), "Certificate");
    EXPECT_EQ(config->GetEducationDegreeTitle(2), "Level 2"); // present but empty
    EXPECT_EQ(config->GetEducationDegreeTitle(5), "Level 5");
    EXPECT_EQ(config->GetEducationDegreeTitle(-1), "Level -1");
}

TEST(GameConfiguration, FindByExactId) {
    const auto config = MakeConfiguration(Beds(1), {0}, {}, {{0, 1.0f}});
    // Comparing addresses shows that the result points at the configuration's own row, not at a
    // copy. A caller may therefore hold it only while the configuration lives.
    EXPECT_EQ(config->FindFood("apple"), &config->Foods()[0]);
    EXPECT_EQ(config->FindFood("Apple"), nullptr);
    EXPECT_EQ(config->FindEducation("school"), &config->Educations()[0]);
    EXPECT_EQ(config->FindJob("anything"), nullptr);
}

} // namespace
