// The shipped game data: the first play-through can be finished, and every table holds the
// content the game is designed around.

#include "game/config/GameConfiguration.hpp"
#include "game/config/UIConfig.hpp"
#include "game/data/SheetsData.hpp"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quelt {
namespace {

// Loads the data on the first call and shares it between tests. A load that throws therefore fails
// inside the test that asked for it, not before main, and the next call tries again.
const SheetsData& Sheets() {
    static const SheetsData sheets = SheetsData::LoadShipped();
    return sheets;
}

// Built once from Sheets(). Because that call finishes inside this initialisation, the sheets are
// destroyed after the configuration at exit. The tests share the object through a const reference,
// so none can change it for another.
const GameConfiguration& Configuration() {
    static const std::unique_ptr<GameConfiguration> configuration = Sheets().BuildGameConfiguration();
    return *configuration;
}

// Takes unsigned char because std::tolower is undefined for negative values, which bytes above 127
// become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Tests the top bit of each byte, which UTF-8 sets in every byte of a multi-byte character: a
// lemon emoji passes, a plain letter or an empty string does not.
bool IsColourEmoji(const std::string& icon) {
    // Not empty and not plain ASCII: an emoji is at least one multi-byte UTF-8 sequence.
    return !icon.empty() && std::any_of(icon.begin(), icon.end(), [](char c) { return (c & 0x80) != 0; });
}

// The first play-through as a new player meets it: full bars from the value-0 rows, the first
// job, work until hunger warns, buy five of the second food, eat five times, sleep three times.
struct TutorialRun {
    int taps = 0;
    BigRational money;
    int energy = 0;
    int hunger = 0;
    // Stays false if the work loop ends because energy ran out or the tap limit was reached.
    bool hungerWarned = false;
    // Sums the hunger that taps asked for beyond what was left in the bar.
    int healthLost = 0;
};

// Simulates the tapping part of the tutorial with plain numbers, without any game screen. Needs at
// least one job, since front() on an empty list is undefined; the caller gets the bars as they
// stand after the last tap and carries on from there.
TutorialRun WorkUntilHungry(const GameConfiguration& configuration) {
    const Job& job = configuration.Jobs().front();
    const int maxHunger = configuration.GetResilienceValueData(0).MaxHunger;
    TutorialRun run;
    run.energy = configuration.GetStaminaValueData(0).MaxEnergy;
    run.hunger = maxHunger;
    const double multiplier = static_cast<double>(configuration.GetPrestigeLevelData(0).Multiplier);
    // The work screen refuses a tap without the job's energy; each finished tap pays, then costs
    // (the guard stops a job that costs no energy).
    while (run.energy >= job.EnergyCost && run.taps < 10000) {
        ++run.taps;
        run.money += job.BaseSalary * multiplier;
        // Must be worked out before hunger is lowered. With 5 hunger left and a cost of 8, the
        // shortfall is 3, which counts as lost health, and hunger then stops at 0.
        const int shortfall = job.HungerCost - run.hunger;
        if (shortfall > 0) {
            run.healthLost += shortfall;
        }
        run.hunger = std::max(0, run.hunger - job.HungerCost);
        run.energy = std::max(0, run.energy - job.EnergyCost);
        // The casts matter: in whole numbers any hunger below the maximum would divide to 0 and
        // set off the warning on the first tap.
        if (static_cast<float>(run.hunger) / static_cast<float>(maxHunger) <=
            UIConfig::StatusWarningPercentageTrigger / 100.0f) {
            run.hungerWarned = true;
            break;
        }
    }
    return run;
}

TEST(EconomyTest, FirstJobIsTheDishwasherTheTutorialNames) {
    ASSERT_FALSE(Configuration().Jobs().empty());
    EXPECT_EQ(Configuration().Jobs().front().Name, "Dishwasher");
}

// Replays the tutorial in order, each step starting from the bars the previous one left, so a
// change to a single price, cost or restore amount in the data can fail a later step.
TEST(EconomyTest, TutorialCanBeFinishedWithTheShippedData) {
    const GameConfiguration& configuration = Configuration();
    // The test reads Foods()[1] further down, and a failed ASSERT leaves the test before that
    // happens.
    ASSERT_GE(configuration.Foods().size(), 2u);
    const TutorialRun run = WorkUntilHungry(configuration);

    // Step 4: hunger reaches the warning level while a work tap is still affordable.
    ASSERT_TRUE(run.hungerWarned) << "energy ran out after " << run.taps << " taps before hunger warned";
    EXPECT_EQ(run.healthLost, 0) << "working to the warning level already costs health";
    // Experience needed to get from level 1 to level 2. The comparison below is strict, since
    // earning exactly this amount would already reach level 2.
    const int levelTwo = configuration.GetLevelUpRequiredExperience(1);
    EXPECT_LT(run.taps * configuration.Jobs().front().ExperienceGain, levelTwo)
        << "a level-up would interrupt the tutorial";

    // Step 8: five portions of the second food, bought one at a time into the first fridge.
    const Food& food = configuration.Foods()[1];
    // EXPECT_TRUE reports only that the condition was false, so the message supplies the amount
    // earned and the price.
    EXPECT_TRUE(run.money >= food.Price * 5)
        << run.money.ToString() << " earned does not buy five " << food.Name << " at " << food.Price.ToString();
    EXPECT_GE(configuration.GetFridgeLevelData(1).FreeSpace, 5);

    // Step 11: each of the five eats must still do good, or the eat button does nothing.
    const int maxHunger = configuration.GetResilienceValueData(0).MaxHunger;
    // With nothing restored, the loop below would say nothing about the eat button: hunger would
    // stay below its maximum and each check would pass.
    ASSERT_GT(food.RestoredHunger, 0);
    int hunger = run.hunger;
    for (int eat = 1; eat <= 5; ++eat) {
        // Checked before the portion is added, so only the last eat may fill the bar. From 30 of
        // 100, portions of 15 start the fifth eat at 90 and pass; portions of 20 reach 100 on the
        // fourth and fail the fifth.
        EXPECT_LT(hunger, maxHunger) << "already full before eat " << eat;
        hunger = std::min(maxHunger, hunger + food.RestoredHunger);
    }

    // Step 13: three sleeps, each allowed only while energy is below its maximum.
    const int maxEnergy = configuration.GetStaminaValueData(0).MaxEnergy;
    const BedLevelData& bed = configuration.GetBedLevelData(1);
    int energy = run.energy;
    // Sleep trades hunger for energy, so both bars are carried through the loop. Hunger starts
    // from what the five eats left and must cover the bed's cost each time, or the sleep would
    // cost health. Energy is tested before it is raised, so the third sleep may fill it but the
    // second may not.
    for (int sleep = 1; sleep <= 3; ++sleep) {
        EXPECT_LT(energy, maxEnergy) << "wide awake before sleep " << sleep;
        EXPECT_GE(hunger, bed.HungerCost) << "sleep " << sleep << " costs health";
        energy = std::min(maxEnergy, energy + bed.RestoredEnergy);
        hunger = std::max(0, hunger - bed.HungerCost);
    }

    // Step 14 goes back to work: the first job is still affordable from the bars left.
    EXPECT_GE(energy, configuration.Jobs().front().EnergyCost);
}

// These are lower limits, so adding rows never fails the test, while removing some may.
TEST(EconomyTest, TablesHoldTheDesignedAmountOfContent) {
    const SheetsData& sheets = Sheets();
    const GameConfiguration& configuration = Configuration();
    struct Count {
        const char* table;
        std::size_t rows;
        std::size_t minimum;
    };
    // The stat tables are indexed from value 0, so 51 rows reach value 50.
    const Count counts[] = {
        {"jobs", configuration.Jobs().size(), 15},
        {"educations", configuration.Educations().size(), 8},
        {"foods", configuration.Foods().size(), 12},
        {"books", configuration.Books().size(), 10},
        {"transports", configuration.Transports().size(), 6},
        {"businesses", configuration.Businesses().size(), 6},
        {"stocks", configuration.Stocks().size(), 6},
        {"deposit levels", sheets.DepositLevelDatas.size(), 15},
        {"bed levels", sheets.BedLevelDatas.size(), 15},
        {"fridge levels", sheets.FridgeLevelDatas.size(), 15},
        {"bookshelf levels", sheets.BookshelfLevelDatas.size(), 15},
        {"training-station levels", sheets.TrainingStationLevelDatas.size(), 15},
        {"vitality values", configuration.VitalityValuesDatas().size(), 51},
        {"stamina values", configuration.StaminaValueDatas().size(), 51},
        {"resilience values", configuration.ResilienceValueDatas().size(), 51},
        {"experience levels", sheets.LevelsTotalRequiredExperience.size(), 100},
        {"prestige levels", sheets.PrestigeLevelDatas.size(), 15},
    };
    for (const Count& count : counts) {
        // Uses EXPECT, so one run lists every table that is too short.
        EXPECT_GE(count.rows, count.minimum) << count.table;
    }

    // Collects the longest degree list across all educations, for the comparison with the titles
    // below: if it is 5, the titles need indexes 0 to 5, which is six entries.
    std::size_t mostDegrees = 0;
    for (const Education& education : configuration.Educations()) {
        EXPECT_GE(education.Degrees.size(), 3u) << education.ID;
        EXPECT_LE(education.Degrees.size(), 5u) << education.ID;
        mostDegrees = std::max(mostDegrees, education.Degrees.size());
    }
    // Titles are indexed by degrees held, from 0, so the highest degree needs a title of its own.
    EXPECT_GT(sheets.EducationDegreeTitles.size(), mostDegrees);
    for (const Business& business : configuration.Businesses()) {
        EXPECT_GE(business.Levels().size(), 10u) << business.ID();
        EXPECT_GE(business.EmployeesDatas().size(), 10u) << business.ID();
        EXPECT_GE(business.LocationsDatas().size(), 10u) << business.ID();
    }
}

// Goes through the tasks once, gathering counts and kinds, and judges the totals afterwards.
TEST(EconomyTest, TasksCoverEveryKindAndFillEachCategory) {
    std::map<std::string, int> perCategory;
    std::set<std::string> kinds;
    int adTasks = 0;
    for (const SheetsData::TaskData& task : Sheets().Tasks) {
        // Categories are lowered first, so "Easy" and "easy" share one count. Task types are not,
        // and must match the names below exactly.
        ++perCategory[Lower(task.category)];
        kinds.insert(task.type);
        EXPECT_GT(task.lifeCrystalsReward, 0) << task.type << " " << task.parameters;
        if (task.type == "watch_ad") {
            EXPECT_EQ(Lower(task.category), "ad");
            ++adTasks;
        }
    }
    // Indexing the map creates a missing category with count 0, so an absent category fails the
    // check like one that is too small.
    EXPECT_GE(perCategory["easy"], 12);
    EXPECT_GE(perCategory["medium"], 12);
    EXPECT_GE(perCategory["hard"], 12);
    EXPECT_GE(adTasks, 1);
    const std::set<std::string> allKinds = {
        "work_x_times", "upgrade_bed",     "upgrade_fridge", "buy_dumbbell",          "start_business",
        "eat_x_food",   "deposit_x_money", "get_x_stat",     "buy_x_shares",          "buy_x_books",
        "read_x_books", "buy_transport",   "get_degree",     "get_x_total_employees", "get_x_total_business_locations",
        "watch_ad"};
    // Compares the sets both ways: a kind with no task fails, and so does a task whose type is not
    // in the list, such as a misspelt one. A new kind of task must be added to the list as well.
    EXPECT_EQ(kinds, allKinds);
}

// Looks for entries a player could never open: stats above the table, educations that don't exist
// or open later than the job that needs them. It also checks the order and pay of jobs, and the
// icons.
TEST(EconomyTest, EverythingUnlocksInAReachableOrder) {
    const GameConfiguration& configuration = Configuration();
    // The row number is the stat value, so the highest value is one less than the number of rows:
    // 51 rows give 50. The size is cast before subtracting because an unsigned 0 - 1 would wrap
    // round to a huge number.
    const int highestStat = static_cast<int>(configuration.VitalityValuesDatas().size()) - 1;
    const auto statsReachable = [&](int vitality, int stamina, int resilience, int intelligence, int charisma) {
        // One limit, taken from the vitality table, serves all five stats, so only the largest
        // requirement has to be compared.
        return std::max({vitality, stamina, resilience, intelligence, charisma}) <= highestStat;
    };

    // Null for the first job, which has nothing to be compared with. Afterwards it points into the
    // shared configuration's job list, which outlives the loop.
    const Job* previous = nullptr;
    for (const Job& job : configuration.Jobs()) {
        SCOPED_TRACE(job.ID);
        EXPECT_TRUE(IsColourEmoji(job.Icon));
        // The locked row's fill is the level divided by the required level.
        EXPECT_GE(job.RequiredLevel, 1);
        EXPECT_TRUE(statsReachable(job.RequiredVitality, job.RequiredStamina, job.RequiredResilience,
                                   job.RequiredIntelligence, job.RequiredCharisma));
        for (const EducationRequirement& requirement : job.EducationsRequirements) {
            // Must be an ASSERT, because the next checks go through the pointer.
            ASSERT_NE(requirement.Education, nullptr) << "a required education id names no education";
            // A degree level equal to the number of degrees is allowed and means the whole
            // education is needed: level 3 of 3 passes, level 4 does not.
            EXPECT_LE(requirement.DegreeLevel, static_cast<int>(requirement.Education->Degrees.size()));
            // An education that opened later than the job would leave the player at the right
            // level but unable to qualify.
            EXPECT_LE(requirement.Education->RequiredLevel, job.RequiredLevel);
        }
        if (previous != nullptr) {
            // Two neighbouring jobs may open at the same level, but pay must strictly rise: equal
            // salaries fail.
            EXPECT_GE(job.RequiredLevel, previous->RequiredLevel) << "jobs are listed in the order they open";
            EXPECT_TRUE(job.BaseSalary > previous->BaseSalary) << "a later job pays more";
        }
        previous = &job;
    }
    for (const Education& education : configuration.Educations()) {
        SCOPED_TRACE(education.ID);
        EXPECT_TRUE(IsColourEmoji(education.Icon));
        EXPECT_GE(education.RequiredLevel, 1);
        EXPECT_TRUE(statsReachable(education.RequiredVitality, education.RequiredStamina, education.RequiredResilience,
                                   education.RequiredIntelligence, education.RequiredCharisma));
    }
    for (const Business& business : configuration.Businesses()) {
        SCOPED_TRACE(business.ID());
        EXPECT_TRUE(IsColourEmoji(business.Icon()));
        EXPECT_GE(business.LevelRequirement(), 1);
        EXPECT_TRUE(statsReachable(business.RequiredVitality(), business.RequiredStamina(),
                                   business.RequiredResilience(), business.RequiredIntelligence(),
                                   business.RequiredCharisma()));
        // Guards against a business without levels too, whose start cost comes out as 0.
        EXPECT_TRUE(business.StartCost() > BigRational(0));
    }
    for (const Food& food : configuration.Foods()) {
        EXPECT_TRUE(IsColourEmoji(food.Sprite)) << food.ID;
    }
    for (const Book& book : configuration.Books()) {
        EXPECT_TRUE(IsColourEmoji(book.Icon)) << book.ID;
    }
    for (const Transport& transport : configuration.Transports()) {
        EXPECT_TRUE(IsColourEmoji(transport.Icon)) << transport.ID;
    }

    // The last station level must be payable from a full bar of some stamina and resilience.
    ASSERT_FALSE(Sheets().TrainingStationLevelDatas.empty());
    const TrainingStationLevelData& lastStation = Sheets().TrainingStationLevelDatas.back();
    EXPECT_LE(lastStation.EnergyCost, configuration.StaminaValueDatas().back().MaxEnergy);
    EXPECT_LE(lastStation.HungerCost, configuration.ResilienceValueDatas().back().MaxHunger);

    const std::vector<int>& experience = Sheets().LevelsTotalRequiredExperience;
    ASSERT_FALSE(experience.empty());
    EXPECT_EQ(experience.front(), 0);
    for (std::size_t level = 1; level < experience.size(); ++level) {
        // Index 0 is level 1, hence the + 1 in the message. Two equal totals would make a level
        // that takes no experience to pass, so the order has to be strict.
        EXPECT_GT(experience[level], experience[level - 1]) << "level " << level + 1;
    }
}

// A price strays from its base by at most the sum of the layer variances, so a base above that sum
// can't drop to 0. A base of 24 with variances adding up to 5.52 stays at 18.48 or more.
TEST(EconomyTest, StockPricesStayPositive) {
    for (const Stock& stock : Configuration().Stocks()) {
        float variances = 0.0f;
        for (const Stock::Layer& layer : stock.Layers()) {
            variances += layer.PriceVariance();
        }
        EXPECT_GT(stock.BasePrice(), variances) << stock.ID;
    }
}

} // namespace
} // namespace Quelt
