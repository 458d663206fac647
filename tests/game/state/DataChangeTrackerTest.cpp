/*
 * Checks a tracker that polls a list of value getters and reports changes one per call. A caller
 * repeats CheckChanged until it returns false to use up the changes that are waiting.
 */
#include "game/state/DataChangeTracker.hpp"

#include <gtest/gtest.h>

namespace {

using Quelt::DataChangeTracker;

TEST(DataChangeTracker, ReportsEachChangedValueOnceInTurn) {
    int a = 1;
    bool b = false;
    std::string c = "x";
    DataChangeTracker tracker({[&] { return DataChangeTracker::Value(a); }, [&] { return DataChangeTracker::Value(b); },
                               [&] { return DataChangeTracker::Value(c); }});
    // Nothing has been seen yet, so each of the three values counts as changed once. Three calls
    // report them and the fourth finds nothing left; the same happens after all three are
    // reassigned.
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_FALSE(tracker.CheckChanged());
    a = 2;
    b = true;
    c = "y";
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_FALSE(tracker.CheckChanged());
}

TEST(DataChangeTracker, EqualBoxedNumbersAndEmptyReferencesAreNoChange) {
    const int* none = nullptr;
    DataChangeTracker tracker({[] { return DataChangeTracker::Value(Quelt::BigRational(5)); },
                               [&] { return DataChangeTracker::Value(none); }});
    EXPECT_TRUE(tracker.CheckChanged()); // the first present value
    EXPECT_FALSE(tracker.CheckChanged()); // a new box of the same number; none equals the empty start
    int target = 0;
    none = &target;
    EXPECT_TRUE(tracker.CheckChanged());
    EXPECT_FALSE(tracker.CheckChanged());
}

} // namespace
