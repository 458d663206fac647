/*
 * Checks a listener that runs its action on the first click or raise and then removes its own
 * subscription. The subscription owns the listener, while Create hands back only a weak pointer,
 * so expiry of that pointer shows that the listener is gone. The cases cover buttons, events with
 * and without arguments, nested raises, cancelling, and callback types that bring their own
 * subscribe and unsubscribe functions.
 */
#include "game/tutorial/OneShotListener.hpp"

#include "engine/events/Event.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Quelt::Tutorial::OneShotListener;

TEST(OneShotListenerTest, ButtonClickRunsTheActionOnceAndTheButtonKeepsWorking) {
    Engine::HeadlessDriver driver;
    auto& button = driver.GetScene().CreateObject("Button").AddComponent<Engine::Button>();
    std::vector<std::string> calls;
    button.AddListener([&] { calls.push_back("own"); });
    OneShotListener::Create(button, [&] { calls.push_back("once"); });
    button.Press();
    button.Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"own", "once", "own"}));
    // Only the button's own handler is left.
    EXPECT_EQ(button.OnClick().Count(), 1u);
}

TEST(OneShotListenerTest, EventArgumentsAreIgnoredAndOnlyTheFirstRaiseCounts) {
    Engine::Event<int, const std::string&> event;
    int runs = 0;
    const auto listener = OneShotListener::Create(event, [&] { ++runs; });
    EXPECT_FALSE(listener.expired());
    event.Raise(3, "three");
    event.Raise(4, "four");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(event.Empty());
    // Nothing but the subscription held it.
    EXPECT_TRUE(listener.expired());
}

TEST(OneShotListenerTest, ARaiseNestedInAnEarlierHandlerStillRunsTheActionOnce) {
    Engine::Event<> event;
    int runs = 0;
    bool nested = false;
    event.Subscribe([&] {
        // The flag stops the handler from raising the event again without end.
        if (!nested) {
            nested = true;
            event.Raise();
        }
    });
    // Subscribed second on purpose: the inner raise reaches the listener first, and the outer
    // raise then carries on past the same place, where the action must not run again.
    OneShotListener::Create(event, [&] { ++runs; });
    event.Raise();
    EXPECT_EQ(runs, 1);
}

TEST(OneShotListenerTest, ListenerGoesWithItsEventAndCanBeCancelled) {
    // Declared outside the block so that it can be checked after the event is destroyed.
    std::weak_ptr<OneShotListener> orphan;
    {
        Engine::Event<> event;
        orphan = OneShotListener::Create(event, [] {});
    }
    EXPECT_TRUE(orphan.expired());

    Engine::Event<> event;
    int runs = 0;
    const auto listener = OneShotListener::Create(event, [&] { ++runs; });
    // The temporary shared pointer from lock() ends with this statement, so it does not keep the
    // listener alive for the expiry check below.
    listener.lock()->Cancel();
    event.Raise();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(listener.expired());
}

TEST(OneShotListenerTest, AnyCallbackTypeThroughItsOwnSubscribeAndUnsubscribe) {
    using Handler = std::function<void(double)>;
    Engine::Event<double> event;
    int made = 0;
    int runs = 0;
    // The three functions subscribe a handler, unsubscribe it by the id the first one returned,
    // and wrap the plain action in the handler type, here by dropping the double.
    OneShotListener::Create<Handler>([&](Handler handler) { return event.Subscribe(std::move(handler)); },
                                     [&](Engine::SubscriptionId id) { event.Unsubscribe(id); },
                                     [&](OneShotListener::Action action) -> Handler {
                                         ++made;
                                         // Captured by value because the handler outlives this
                                         // call.
                                         return [action](double) { action(); };
                                     },
                                     [&] { ++runs; });
    event.Raise(1.5);
    event.Raise(2.5);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(runs, 1);
}

} // namespace
