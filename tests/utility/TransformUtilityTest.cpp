/*
 * Exercises helpers that reorder siblings, count active children, set layers and collect
 * components in a small hierarchy. The fixture builds one parent with five named children, and
 * each test changes that tree and reads it back through names, layers or returned pointers. No
 * frames are run, so the helpers' effects must be visible as soon as they return.
 */
#include "utility/TransformUtility.hpp"

#include "engine/log/LogCapture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

using Engine::HeadlessDriver;
using Engine::Scene;
using Engine::SceneObject;
using Utility::TransformUtility;

namespace {

// Has no behaviour; it gives the component search a type that appears only where a test adds it.
class Tag : public Engine::Component {};

class TransformUtilityTest : public ::testing::Test {
protected:
    TransformUtilityTest()
        : driver([](Scene& scene) {
              auto& list = scene.CreateObject("List");
              for (const char* name : {"R0", "R1", "R2", "R3", "R4"}) {
                  list.CreateChild(name);
              }
          }) {}
    SceneObject& List() { return driver.Get("List"); }
    // Turns the sibling order into a list of names, so one comparison covers both the moved
    // children and those that should have stayed.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (SceneObject* child : List().GetChildren()) {
            names.push_back(child->GetName());
        }
        return names;
    }

    HeadlessDriver driver;
};

} // namespace

TEST_F(TransformUtilityTest, SwappingChildrenOneAndFourLeavesTheOthersInOrder) {
    // Moving one child can shift the indices of those between the two places, so R2 and R3 are
    // part of the check.
    TransformUtility::SwapHierarchyPositions(driver.Get("List/R1"), driver.Get("List/R4"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"R0", "R4", "R2", "R3", "R1"}));
    // The argument order does not matter.
    TransformUtility::SwapHierarchyPositions(driver.Get("List/R1"), driver.Get("List/R4"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4"}));
    // Neighbours are a case of their own, here with the later sibling passed first.
    TransformUtility::SwapHierarchyPositions(driver.Get("List/R3"), driver.Get("List/R2"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"R0", "R1", "R3", "R2", "R4"}));
}

TEST_F(TransformUtilityTest, SwappingNonSiblingsIsRefused) {
    Engine::LogCapture log;
    SceneObject& stranger = driver.GetScene().CreateObject("Stranger");
    TransformUtility::SwapHierarchyPositions(driver.Get("List/R1"), stranger);
    TransformUtility::SwapHierarchyPositions(stranger, stranger);
    EXPECT_EQ(Order(), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4"}));
    // The two calls together log one error, and neither changes the order of the list.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(TransformUtilityTest, CountsChildrenByTheirOwnFlagOnly) {
    driver.Get("List/R1").SetActive(false);
    driver.Get("List/R3").SetActive(false);
    // Five children less the two switched off.
    EXPECT_EQ(TransformUtility::GetActiveChildrenCount(List()), 3);
    // The parent's state is not considered.
    List().SetActive(false);
    EXPECT_EQ(TransformUtility::GetActiveChildrenCount(List()), 3);
}

TEST_F(TransformUtilityTest, ChangesLayerOfWholeSubtree) {
    driver.Get("List/R2").SetActive(false);
    // The new object sits below an inactive child, so the layer change has to descend through
    // inactive objects to reach it.
    driver.Get("List/R2").CreateChild("Deep");
    TransformUtility::ChangeLayerRecursively(List(), 9);
    EXPECT_EQ(driver.Get("List/R2/Deep").GetLayer(), 9);
    EXPECT_EQ(List().GetLayer(), 9);
}

TEST_F(TransformUtilityTest, FirstComponentPerChildIsDepthFirstAndSkipsObjectsWithoutOne) {
    List().AddComponent<Tag>();
    Tag& first = driver.Get("List/R1").AddComponent<Tag>();
    driver.Get("List/R1").AddComponent<Tag>(); // only the first counts
    driver.Get("List/R1").CreateChild("Inner").AddComponent<Tag>();
    driver.Get("List/R3").AddComponent<Tag>();
    driver.Get("List/R3").SetActive(false);
    // Without inactive objects the result is List, R1 and Inner. The starting object counts too,
    // and R1 gives one entry despite its two tags.
    const auto active = TransformUtility::GetFirstComponentPerChild<Tag>(List(), false);
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0]->GetName(), "List");
    // Compared by address, since both tags on R1 would report the same object name.
    EXPECT_EQ(active[1], &first);
    EXPECT_EQ(active[2]->GetName(), "Inner");
    // Including inactive objects adds R3 to the three found before.
    EXPECT_EQ(TransformUtility::GetFirstComponentPerChild<Tag>(List(), true).size(), 4u);
}
