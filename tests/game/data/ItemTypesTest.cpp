/*
 * Exercises the item types directly, with hand-made values instead of loaded data. It covers the
 * step tables of a business, the seeds, layers and price curve of stocks, the exact description
 * texts and a few default values. The stock numbers are pinned to exact results, so changing the
 * seed or noise arithmetic shows up here even when prices still look plausible.
 */
#include "game/data/Bed.hpp"
#include "game/data/Book.hpp"
#include "game/data/Business.hpp"
#include "game/data/Food.hpp"
#include "game/data/Job.hpp"
#include "game/data/Stock.hpp"
#include "game/data/Transport.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;

// Employees and locations get two rows each with different BP costs, 0 and 2 against 0 and 3, so a
// lookup in the wrong table or row is noticed.
Business MakeBusiness(std::vector<BusinessLevelData> levels) {
    return Business("stand", "Stand", "🍋", BigRational(2), 1, std::move(levels),
                    {BusinessEmployeesData(BigRational(0), 0), BusinessEmployeesData(BigRational(50), 2)},
                    {BusinessLocationsData(BigRational(0), 0), BusinessLocationsData(BigRational(70), 3)}, {});
}

TEST(Business, StepTablesClampAndStartCost) {
    const Business business =
        MakeBusiness({BusinessLevelData(BigRational(100), 0, 1, 1), BusinessLevelData(BigRational(200), 5, 2, 2)});
    // Starting a business costs what its first level costs.
    EXPECT_EQ(business.StartCost(), BigRational(100));
    // Compares addresses to show that the table's own row comes back. Levels count from 1, and 0
    // and 9 are drawn to the nearest end.
    EXPECT_EQ(&business.GetLevelData(0), &business.Levels()[0]);
    EXPECT_EQ(&business.GetLevelData(1), &business.Levels()[0]);
    EXPECT_EQ(&business.GetLevelData(2), &business.Levels()[1]);
    EXPECT_EQ(&business.GetLevelData(9), &business.Levels()[1]);
    EXPECT_EQ(business.GetEmployeesData(-4).BPCost(), 0);
    EXPECT_EQ(business.GetEmployeesData(3).BPCost(), 2);
    EXPECT_EQ(business.GetLocationsData(2).BPCost(), 3);
    EXPECT_EQ(business.GetLocationsData(0).BPCost(), 0);
}

TEST(Business, NoLevelsStartsForFreeButHasNoLevelRow) {
    // Without levels the two calls differ: the start cost falls back to 0, while asking for a
    // level row throws because there is none to refer to.
    const Business business = MakeBusiness({});
    EXPECT_EQ(business.StartCost(), BigRational(0));
    EXPECT_THROW(business.GetLevelData(1), std::out_of_range);
}

TEST(Stock, SeedNumberWrapsIn32Bits) {
    // The pinned results fit a running value s that becomes c * (s - c) for each character code c.
    // For "a" that is 97 * (0 - 97) = -9409, and "b" then gives 98 * (-9409 - 98) = -931686.
    EXPECT_EQ(Stock::SeedNumber("a"), -9409);
    EXPECT_EQ(Stock::SeedNumber("ab"), -931686);
    EXPECT_EQ(Stock::SeedNumber(""), 0);
    // Long ids overflow many times over; the result still lies within seven digits.
    const int longSeed = Stock::SeedNumber("a_very_long_stock_identifier_that_overflows_32_bit_arithmetic");
    EXPECT_GT(longSeed, -10000000);
    EXPECT_LT(longSeed, 10000000);
    // Non-ASCII text counts in UTF-16 code units: U+00E9 is one unit of 233.
    EXPECT_EQ(Stock::SeedNumber("\xC3\xA9"), 233 * (0 - 233));

    const auto layers = Stock::BuildLayers("a", 1.0f, 2.0f, 3.0f, 4.0f);
    ASSERT_EQ(layers.size(), 5u);
    // The largest scale comes first, so the variances run in the opposite order to the arguments.
    // The first argument, 1, is shared between the last two layers as 0.8 and 0.2.
    const float expectedVariance[] = {4.0f, 3.0f, 2.0f, 0.8f, 0.2f};
    const float expectedScale[] = {2920, 240, 56, 8, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        // Layer seeds follow on from the stock's own: -9409 + 1 for the first layer, then one more
        // for each next layer.
        EXPECT_EQ(layers[i].NoiseSeed(), -9408 + static_cast<int>(i));
        EXPECT_FLOAT_EQ(layers[i].PriceVariance(), expectedVariance[i]);
        EXPECT_FLOAT_EQ(layers[i].NoiseScalePerHour(), expectedScale[i]);
    }
}

TEST(Stock, PriceIsAFixedCurveAroundTheBase) {
    // With every variance at 0 the noise has no effect, and only the base price is left.
    const Stock flat("FLAT", "Flat", 42.0f, Stock::BuildLayers("FLAT", 0, 0, 0, 0));
    EXPECT_FLOAT_EQ(flat.GetPrice(Engine::Decimal(1234)), 42.0f);

    const Stock stock("SUNF", "Sunleaf", 24.0f, Stock::BuildLayers("SUNF", 0.48f, 0.72f, 1.44f, 2.88f));
    const Engine::Decimal hour = Engine::Decimal::Parse("1000.5");
    // Pinned: the same stock must show the same history on every device and every start.
    EXPECT_FLOAT_EQ(stock.GetPrice(Engine::Decimal(0)), 23.1720009f);
    EXPECT_FLOAT_EQ(stock.GetPrice(hour), 24.2157459f);
    // A curve stuck at the base price would pass both range checks, so at least one sample has to
    // differ from it.
    bool moved = false;
    for (int h = 0; h < 200; ++h) {
        const float price = stock.GetPrice(Engine::Decimal(h * 7));
        // The four variances add up to 5.52, which puts each price between 18.48 and 29.52.
        ASSERT_GE(price, 24.0f - (0.48f + 0.72f + 1.44f + 2.88f));
        ASSERT_LE(price, 24.0f + (0.48f + 0.72f + 1.44f + 2.88f));
        moved = moved || price != 24.0f;
    }
    EXPECT_TRUE(moved);
}

TEST(Descriptions, ExactTexts) {
    const Food bread{"bread", "Bread", "🥖", 20, 5, BigRational(4)};
    EXPECT_EQ(bread.GetDescription(), "Restores 20 <sprite name=\"Hunger\"> <color=#FE7FBB>Hunger</color>");

    Book charismaBook;
    charismaBook.RewardedCharisma = 3;
    EXPECT_EQ(charismaBook.GetDescription(), "Increases Charisma by <nobr>3 <sprite name=\"Charisma\"></nobr>\n");
    Book twoStats;
    twoStats.RewardedVitality = 1;
    twoStats.RewardedIntelligence = 2;
    // A negative reward writes no line, just like a reward of 0. Each line that is written ends in
    // a newline, the last one included.
    twoStats.RewardedStamina = -1;
    EXPECT_EQ(twoStats.GetDescription(), "Increases Vitality by <nobr>1 <sprite name=\"Vitality\"></nobr>\n"
                                         "Increases Intelligence by <nobr>2 <sprite name=\"Intelligence\"></nobr>\n");
    EXPECT_EQ(Book{}.GetDescription(), "");

    const Transport bike{"bike", "Bike", "🚲", BigRational(300), 15};
    EXPECT_EQ(bike.GetDescription(), "Decreases work/school time by 15%");
    const Bed bed{"Bed", "🛏️"};
    // The energy is passed in by the caller, since the bed built here holds only a name and an
    // icon.
    EXPECT_EQ(bed.GetDescription(40), "Raise your energy by 40 when sleeping. <sprite name=\"Energy\">");
}

TEST(ItemDefaults, SetByCode) {
    const Job job;
    EXPECT_EQ(job.BaseSalary, BigRational(1));
    EXPECT_EQ(job.ExperienceGain, 50);
    EXPECT_EQ(Book{}.RequiredReadings, 2);
}

} // namespace
