/*
 * Checks the object that ties press handlers to list rows and drops them together when a list is
 * rebuilt. Handlers are passed in the order of the events named in the template arguments, the
 * plain press first and the locked press second. They write numbers into a shared list, so the
 * values and their order tell which handlers ran.
 */
#include "game/ui/RowPressSubscriptions.hpp"

#include "engine/scene/Component.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace Quelt {
namespace {

// A row with two press events, as a list item with a main and a locked button has.
class TwoButtonRow : public Engine::Component {
public:
    Engine::Event<>& OnPressed() { return *onPressed; }
    Engine::Event<int>& OnLockedPressed() { return *onLockedPressed; }

private:
    Engine::RuntimeField<Engine::Event<>> onPressed;
    Engine::RuntimeField<Engine::Event<int>> onLockedPressed;
};

using Subscriptions = RowPressSubscriptions<TwoButtonRow, &TwoButtonRow::OnPressed, &TwoButtonRow::OnLockedPressed>;

class RowPressSubscriptionsTest : public ::testing::Test {
protected:
    TwoButtonRow& AddRow(const char* name) { return driver.GetScene().CreateObject(name).AddComponent<TwoButtonRow>(); }

    Engine::HeadlessDriver driver;
    std::vector<int> presses;
};

TEST_F(RowPressSubscriptionsTest, EachHandlerGoesToItsOwnEventAndAClearDropsThemAll) {
    TwoButtonRow& first = AddRow("First");
    TwoButtonRow& second = AddRow("Second");
    Subscriptions subscriptions;
    subscriptions.Add(
        first, [this] { presses.push_back(1); }, [this](int value) { presses.push_back(100 + value); });
    subscriptions.Add(
        second, [this] { presses.push_back(2); }, [this](int value) { presses.push_back(200 + value); });
    EXPECT_EQ(subscriptions.Rows(), (std::vector<TwoButtonRow*>{&first, &second}));

    first.OnPressed().Raise();
    // The second row's locked handler adds 200 + 7 = 207, and its plain handler stays silent.
    second.OnLockedPressed().Raise(7);
    EXPECT_EQ(presses, (std::vector<int>{1, 207}));

    // A rebuild: the old handlers are gone, so a press runs only the new one, once.
    subscriptions.Clear();
    subscriptions.Add(
        first, [this] { presses.push_back(3); }, [](int) {});
    presses.clear();
    first.OnPressed().Raise();
    first.OnLockedPressed().Raise(1);
    second.OnPressed().Raise();
    // Without the clear, the three raises would also have added 1, 101 and 2 from the old handlers
    // of both rows.
    EXPECT_EQ(presses, (std::vector<int>{3}));
}

TEST_F(RowPressSubscriptionsTest, ADestroyedRowIsLeftOutAndSkippedByTheClear) {
    TwoButtonRow& kept = AddRow("Kept");
    TwoButtonRow& destroyed = AddRow("Destroyed");
    Subscriptions subscriptions;
    subscriptions.Add(
        kept, [this] { presses.push_back(1); }, [](int) {});
    subscriptions.Add(
        destroyed, [this] { presses.push_back(2); }, [](int) {});
    destroyed.GetSceneObject().Destroy();
    // The frame lets the destruction take effect; from here on the destroyed reference must not be
    // used.
    driver.RunFrame();

    EXPECT_EQ(subscriptions.Rows(), (std::vector<TwoButtonRow*>{&kept}));
    // Has to unhook the remaining row without reaching for the events of the destroyed one, which
    // went with it.
    subscriptions.Clear();
    kept.OnPressed().Raise();
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(subscriptions.Rows().empty());
}

} // namespace
} // namespace Quelt
