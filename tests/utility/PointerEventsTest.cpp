/*
 * Sends pointer input to one interface rectangle and checks which callbacks its relay raises, in
 * what order, and how its inside and pressed flags follow. The fixture builds the rectangle and
 * relay; tests subscribe loggers that append to a shared list, inject input, then compare the
 * whole list.
 */
#include "utility/PointerEvents.hpp"

#include "engine/ui/InterfaceFixture.hpp"
#include "engine/ui/InterfaceImage.hpp"

#include <string>
#include <vector>

namespace {

using Engine::PointerButton;
using Engine::PointerEventData;
using Engine::Vector2;
using Quelt::PointerEvents;

class PointerEventsTest : public UiTest::InterfaceFixture {
protected:
    PointerEventsTest() {
        auto& rect = AddRect("Title", nullptr, {0, 0}, {100, 100}, {200, 80});
        rect.GetSceneObject().AddComponent<Engine::InterfaceImage>();
        relay = &rect.GetSceneObject().AddComponent<PointerEvents>();
    }
    void Log(PointerEvents::PointerCallback& slot, const char* name) {
        // The flag is read when the callback runs, so the " pressed" suffix records whether it was
        // already set by then.
        slot.Subscribe([this, name](PointerEventData&) {
            calls.push_back(std::string(name) + (relay->PointerDown() ? " pressed" : ""));
        });
    }

    PointerEvents* relay = nullptr;
    std::vector<std::string> calls;
};

TEST_F(PointerEventsTest, ATouchRaisesDownThenLeftDownAndTheFlagIsSetFirst) {
    Log(relay->OnDown(), "down");
    Log(relay->OnUp(), "up");
    Log(relay->OnClick(), "click");
    relay->OnLeftDown().Subscribe([this] { calls.push_back("left down"); });
    relay->OnLeftUp().Subscribe([this] { calls.push_back("left up"); });
    Tap({150, 120});
    // The plain "up" shows that the flag is cleared before the release callback runs. The general
    // callback precedes the left one in each pair, and the click comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"down pressed", "left down", "up", "left up", "click"}));
}

TEST_F(PointerEventsTest, ASecondaryButtonSkipsTheLeftCallbacks) {
    Log(relay->OnDown(), "down");
    relay->OnLeftDown().Subscribe([this] { calls.push_back("left down"); });
    interface.GetDispatcher().Press(GetScene(), {150, 120}, PointerButton::Right);
    EXPECT_EQ(calls, (std::vector<std::string>{"down pressed"}));
}

TEST_F(PointerEventsTest, WithoutHandlersOnlyTheFlagsChange) {
    MoveTo({150, 120});
    EXPECT_TRUE(relay->PointerInside());
    Press({150, 120});
    // The flags must be kept up even when no callback has a subscriber.
    EXPECT_TRUE(relay->PointerDown());
    Release({150, 120});
    EXPECT_FALSE(relay->PointerDown());
    MoveTo({10, 10});
    EXPECT_FALSE(relay->PointerInside());
}

TEST_F(PointerEventsTest, EnterExitAndMoveFollowThePointer) {
    Log(relay->OnEnter(), "enter");
    Log(relay->OnMove(), "move");
    Log(relay->OnExit(), "exit");
    MoveTo({150, 120});
    MoveTo({160, 120});
    MoveTo({10, 10});
    // Entering raises both enter and move, while the step to (10, 10) raises exit without another
    // move.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "move", "move", "exit"}));
}

} // namespace
