#include "game/data/Food.hpp"
#include "game/data/Stock.hpp"
#include "game/money/BigRational.hpp"
#include "game/state/DictionaryStat.hpp"
#include "game/state/Stat.hpp"
#include "game/state/StorageValue.hpp"
#include "game/tasks/TaskCategory.hpp"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace Quelt;

TEST(Stat, AssigningAPlainValueMakesANewBox) {
    Stat<int> fridgeLevel = 1;
    const Stat<int> heldElsewhere = fridgeLevel;
    fridgeLevel.SetValue(2); // in place: every holder sees it
    EXPECT_EQ(heldElsewhere.Value(), 2);
    fridgeLevel = 3; // a new box: the other holder keeps the old value
    EXPECT_EQ(fridgeLevel.Value(), 3);
    EXPECT_EQ(heldElsewhere.Value(), 2);
    EXPECT_FALSE(fridgeLevel.SharesBoxWith(heldElsewhere));
    const int plain = fridgeLevel;
    EXPECT_EQ(plain, 3);
    EXPECT_EQ(Stat<BigRational>().Value(), BigRational(0));
    EXPECT_FALSE(Stat<bool>().Value());
}

TEST(StorageValue, CountsPerItemFlooredAtZero) {
    const Food apple{"apple", "Apple", "🍎", 1, 1, BigRational(1)};
    const Food pear = apple; // another object with the same id: a different key
    StorageValue<Food> storage;
    int changes = 0;
    storage.OnChanged.Subscribe([&] { ++changes; });

    EXPECT_EQ(storage.GetAmount(&apple), 0);
    EXPECT_TRUE(storage.Storage().Empty()); // reading makes no entry
    storage.Remove(&apple, 2);              // makes the entry with 0 and still raises
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(storage.Storage().Count(), 1u);
    EXPECT_EQ(storage.GetAmount(&apple), 0);
    storage.Add(&apple, 3);
    storage.Remove(&apple, 5);
    EXPECT_EQ(storage.GetAmount(&apple), 0);
    storage.Add(&pear, 0);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(storage.Storage().Count(), 2u);
    storage.Add(&pear, INT_MAX);
    storage.Add(&pear, 5); // stops at the top instead of wrapping
    EXPECT_EQ(storage.GetAmount(&pear), INT_MAX);
    storage.Remove(&pear, INT_MIN); // removing a negative amount adds, still without wrapping
    EXPECT_EQ(storage.GetAmount(&pear), INT_MAX);
}

TEST(DictionaryStat, MissingKeysAndDefaults) {
    DictionaryStat<TaskCategory, int> completed;
    EXPECT_EQ(completed.GetValue(TaskCategory::Ad), 0);
    int changes = 0;
    completed.OnChanged.Subscribe([&] { ++changes; });
    completed.SetValue(TaskCategory::Hard, 2);
    completed.SetValue(TaskCategory::Hard, 2);
    EXPECT_EQ(changes, 2); // raised even when the value did not change
    EXPECT_EQ(completed.GetValue(TaskCategory::Hard), 2);

    const Stock stock("S", "S", 1.0f, {});
    DictionaryStat<const Stock*, BigRational> bought;
    EXPECT_EQ(bought.GetValue(&stock), BigRational(0));
    bought.getDefaultValue = [] { return BigRational(7); };
    EXPECT_EQ(bought.GetValue(&stock), BigRational(7));
    EXPECT_TRUE(bought.Dictionary().Empty()); // the default is returned, not stored
    bought.SetValue(&stock, BigRational(3));
    EXPECT_EQ(bought.GetValue(&stock), BigRational(3));
}

} // namespace
