/*
 * Pins down the rules of Event: handlers run in the order they subscribed, changes made during a
 * raise wait for the next one, and removal by id touches one handler. The handlers write to a
 * local vector or counter, which then shows who ran.
 */
#include "engine/events/Event.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Event, RaisesHandlersInSubscriptionOrder) {
    Engine::Event<int> event;
    std::vector<int> calls;
    // The last digit names the handler and the rest is the argument, so raising 3 gives 31 and
    // then 32.
    event.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
    event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(Event, ChangesWhileRaisingApplyToTheNextRaise) {
    Engine::Event<> event;
    std::vector<int> calls;
    // Captured by reference, since the first handler needs an id that exists only after the second
    // has subscribed.
    Engine::SubscriptionId second = 0;
    event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back(3); });
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    // The second handler still runs although the first has just removed it, and the newly added
    // one has to wait.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, UnsubscribeRemovesOnlyThatHandlerAndIgnoresUnknownIds) {
    Engine::Event<> event;
    int count = 0;
    // Adding 1 and 10 tells the handlers apart: a total of 10 means only the second ran.
    const auto first = event.Subscribe([&] { count += 1; });
    event.Subscribe([&] { count += 10; });
    event.Unsubscribe(first);
    event.Unsubscribe(first);
    event.Unsubscribe(12345);
    event.Raise();
    EXPECT_EQ(count, 10);
    EXPECT_EQ(event.Count(), 1u);
}

} // namespace
