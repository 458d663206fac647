/*
 * Checks the object tree: sibling order, re-parenting, active flags, layers, searches, world
 * placement and change notifications. Each test gets a fresh scene with one root and five
 * children, C0 to C4, and reaches objects by path. A path follows the current tree, so it stops
 * matching once an object is moved, while a reference taken earlier still holds. Refused
 * operations are expected to leave the tree as it was and log an error.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/scene/Journal.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <cmath>
#include <gtest/gtest.h>

using Engine::HeadlessDriver;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Vector3;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

// Two empty types, so that a search can find one and miss the other on the same object.
class Marker : public Engine::Component {};
class OtherMarker : public Engine::Component {};

// Names in sibling order, which lets a test compare the whole order at once.
std::vector<std::string> ChildNames(const SceneObject& parent) {
    std::vector<std::string> names;
    for (SceneObject* child : parent.GetChildren()) {
        names.push_back(child->GetName());
    }
    return names;
}

class HierarchyTest : public ::testing::Test {
protected:
    HierarchyTest()
        : driver([](Scene& scene) {
              auto& root = scene.CreateObject("Root");
              for (const char* name : {"C0", "C1", "C2", "C3", "C4"}) {
                  root.CreateChild(name);
              }
          }) {}
    SceneObject& Root() { return driver.Get("Root"); }

    HeadlessDriver driver;
};

} // namespace

TEST_F(HierarchyTest, SettingSiblingIndexRemovesThenInserts) {
    SceneObject& c1 = driver.Get("Root/C1");
    // The index counts in the list without the moved child: taking C1 out leaves four, and index 4
    // is then the end.
    c1.SetSiblingIndex(4);
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"C0", "C2", "C3", "C4", "C1"}));
    // The later one moved to the earlier index.
    driver.Get("Root/C4").SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"C0", "C4", "C2", "C3", "C1"}));
    EXPECT_EQ(driver.Get("Root/C3").GetSiblingIndex(), 3u);
    // An index past the end puts the child last.
    driver.Get("Root/C0").SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(Root()).back(), "C0");
    driver.Get("Root/C0").SetAsFirstSibling();
    EXPECT_EQ(ChildNames(Root()).front(), "C0");
    driver.Get("Root/C2").SetAsLastSibling();
    EXPECT_EQ(ChildNames(Root()).back(), "C2");
}

TEST_F(HierarchyTest, ReparentedRowLandsDirectlyAfterTheScreen) {
    // A row placed before the screen under the same parent, then moved after it the way a tab
    // row follows its screen: re-parent (to the end), then the index after the screen.
    SceneObject& row = driver.Get("Root/C0");
    SceneObject& screen = driver.Get("Root/C2");
    // Setting the same parent again is not idle: it sends the row to the end, so the screen moves
    // down to index 1 and the row goes to 2. Without it the screen would be at 2, and index 3,
    // counted after the row is taken out, would place the row behind C3.
    row.SetParent(&Root());
    row.SetSiblingIndex(screen.GetSiblingIndex() + 1);
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"C1", "C2", "C0", "C3", "C4"}));
}

TEST_F(HierarchyTest, ReparentingKeepsLocalPlacementAndRefusesCycles) {
    SceneObject& moved = driver.Get("Root/C3");
    moved.SetLocalPosition({10, 20, 0});
    moved.SetLocalScale({2, 2, 1});
    moved.SetLocalRotation(75);
    SceneObject& other = driver.GetScene().CreateObject("Other");
    // The offset tells the two behaviours apart: keeping the world position would have changed the
    // local x from 10 to -90.
    other.SetLocalPosition({100, 0, 0});
    moved.SetParent(&other);
    EXPECT_EQ(moved.GetParent(), &other);
    EXPECT_EQ(moved.GetLocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(moved.GetLocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(moved.GetLocalRotation(), 75.0f);
    EXPECT_EQ(moved.GetPath(), "Other/C3");
    EXPECT_EQ(driver.Find("Root/C3"), nullptr);

    Engine::LogCapture log;
    // The object is already the parent of moved, so this would close a loop. It is refused with
    // one error and stays a root.
    other.SetParent(&moved);
    EXPECT_EQ(other.GetParent(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // No parent means a root, added behind the existing ones.
    moved.SetParent(nullptr);
    EXPECT_EQ(driver.GetScene().GetRoots().back(), &moved);
}

TEST_F(HierarchyTest, EffectiveActiveFlagFollowsAncestors) {
    Journal::Clear();
    SceneObject& child = driver.Get("Root/C0");
    SceneObject& grandChild = child.CreateChild("G");
    grandChild.AddComponent<Recorder>().logFrames = false;
    Root().SetActive(false);
    // The object's own flag is untouched; only the effective one follows the ancestors, and it is
    // the effective one that triggers the notification.
    EXPECT_TRUE(grandChild.IsActiveSelf());
    EXPECT_FALSE(grandChild.IsActiveInHierarchy());
    EXPECT_EQ(Journal::Lines().back(), "G:Disable");
    Root().SetActive(true);
    EXPECT_TRUE(grandChild.IsActiveInHierarchy());
    EXPECT_EQ(Journal::Lines().back(), "G:Enable");
    // Moving under an inactive parent deactivates.
    SceneObject& hidden = driver.GetScene().CreateObject("Hidden");
    hidden.SetActive(false);
    grandChild.SetParent(&hidden);
    EXPECT_FALSE(grandChild.IsActiveInHierarchy());
    EXPECT_EQ(Journal::Lines().back(), "G:Disable");
    Journal::Clear();
}

TEST_F(HierarchyTest, LayerIsSetOnSubtreeAndCheckedAgainstMask) {
    Engine::LogCapture log;
    SceneObject& deep = driver.Get("Root/C2").CreateChild("Deep");
    // Layers are set on inactive branches too.
    driver.Get("Root/C2").SetActive(false);
    Root().SetLayerRecursively(5);
    EXPECT_EQ(deep.GetLayer(), 5);
    EXPECT_EQ(Root().GetLayer(), 5);
    EXPECT_TRUE(deep.IsInLayerMask(1u << 5));
    // Every bit except 5, so only the object's own layer can decide.
    EXPECT_FALSE(deep.IsInLayerMask(~(1u << 5)));
    // Layer 31 uses the top bit of the mask, the highest one there is.
    deep.SetLayer(31);
    EXPECT_TRUE(deep.IsInLayerMask(0x80000000u));
    // The nearest values outside 0 to 31. Each one is refused with an error and leaves the layer
    // at 31.
    for (int bad : {-1, 32}) {
        deep.SetLayer(bad);
        EXPECT_EQ(deep.GetLayer(), 31);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

TEST_F(HierarchyTest, ComponentSearchesAreDepthFirstWithTheObjectFirst) {
    // Root(M) / C0(M) / C0a(M), C1 (inactive, M), C2(M)
    Root().AddComponent<Marker>();
    driver.Get("Root/C0").AddComponent<Marker>();
    driver.Get("Root/C0").CreateChild("C0a").AddComponent<Marker>();
    driver.Get("Root/C1").AddComponent<Marker>();
    driver.Get("Root/C1").SetActive(false);
    driver.Get("Root/C2").AddComponent<Marker>();
    auto owners = [](const std::vector<Marker*>& found) {
        std::vector<std::string> names;
        for (Marker* marker : found) {
            names.push_back(marker->GetName());
        }
        return names;
    };
    // A parent comes before its children and a whole branch before the next sibling, so C0a
    // precedes C2. C1 is inactive and is skipped unless asked for.
    EXPECT_EQ(owners(Root().GetComponentsInChildren<Marker>()), (std::vector<std::string>{"Root", "C0", "C0a", "C2"}));
    EXPECT_EQ(owners(Root().GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"Root", "C0", "C0a", "C1", "C2"}));
    EXPECT_EQ(Root().GetComponentInChildren<Marker>()->GetName(), "Root");
    // The filter applies to the starting object as well: C1 has the component but is inactive.
    EXPECT_EQ(driver.Get("Root/C1").GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(driver.Get("Root/C1").GetComponentInChildren<Marker>(true)->GetName(), "C1");
    EXPECT_EQ(driver.Get("Root/C3").GetComponentInChildren<OtherMarker>(true), nullptr);
    EXPECT_EQ(driver.Get("Root/C0/C0a").GetComponentInParent<OtherMarker>(), nullptr);
    Root().AddComponent<OtherMarker>();
    // The search goes up past C0, which has no such component, to the root.
    EXPECT_EQ(driver.Get("Root/C0/C0a").GetComponentInParent<OtherMarker>()->GetName(), "Root");
    // Scene-wide, active only unless asked.
    driver.Get("Root/C1").AddComponent<OtherMarker>();
    // Root and C1 both have one, but C1 is inactive, hence 1 here and 2 when inactive objects are
    // included.
    EXPECT_EQ(driver.GetScene().FindObjectsOfType<OtherMarker>().size(), 1u);
    EXPECT_EQ(driver.GetScene().FindObjectsOfType<OtherMarker>(true).size(), 2u);
    EXPECT_EQ(driver.GetScene().FindObjectOfType<Marker>()->GetName(), "Root");
}

TEST_F(HierarchyTest, FindsByPathAndGetOrAddReusesComponents) {
    EXPECT_EQ(driver.Find("Root/C4")->GetName(), "C4");
    EXPECT_EQ(driver.Find("Root/Missing"), nullptr);
    EXPECT_EQ(driver.Find("Nothing"), nullptr);
    // Searching from an object takes a path relative to it, without its own name.
    EXPECT_EQ(Root().Find("C2"), &driver.Get("Root/C2"));
    // Find answers a missing path with null, whereas Get throws, so tests can use its result
    // directly.
    EXPECT_THROW(driver.Get("Root/Missing"), std::runtime_error);
    Marker& first = Root().GetOrAddComponent<Marker>();
    // Comparing addresses shows that the second call returns the same component and does not add
    // another.
    EXPECT_EQ(&Root().GetOrAddComponent<Marker>(), &first);
    EXPECT_EQ(Root().GetComponentCount(), 1u);
}

TEST_F(HierarchyTest, WorldPlacementComposesParents) {
    Root().SetLocalPosition({100, 50, 0});
    Root().SetLocalRotation(90);
    Root().SetLocalScale({2, 2, 1});
    SceneObject& child = driver.Get("Root/C0");
    child.SetLocalPosition({10, 0, 0});
    // Scale first, then rotation, then offset: (10, 0) becomes (20, 0), a quarter turn makes it
    // (0, 20), and adding (100, 50) gives (100, 70).
    const Vector3 world = child.GetPosition();
    EXPECT_NEAR(world.x, 100.0f, 1e-4f);
    EXPECT_NEAR(world.y, 70.0f, 1e-4f);
    // The way back: the local position has to become (-25, 50), which scales to (-50, 100), turns
    // to (-100, -50) and cancels the root's offset.
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child.GetPosition().y, 0.0f, 1e-4f);
    // The child's own scale is 1 and its rotation 0, so the root's values come through unchanged.
    EXPECT_EQ(child.GetLossyScale(), Vector3(2, 2, 1));
    EXPECT_EQ(child.GetWorldRotation(), 90.0f);
}

namespace {
// Counts the tree-change notifications of its object.
class TreeWatcher : public Engine::Component {
public:
    int parentChanges = 0;
    int childChanges = 0;

protected:
    void OnParentChanged() override { ++parentChanges; }
    void OnChildrenChanged() override { ++childChanges; }
};
} // namespace

TEST_F(HierarchyTest, TreeChangesAreNotified) {
    TreeWatcher& root = Root().AddComponent<TreeWatcher>();
    SceneObject& other = driver.GetScene().CreateObject("Other");
    TreeWatcher& otherWatcher = other.AddComponent<TreeWatcher>();
    TreeWatcher& moved = driver.Get("Root/C1").AddComponent<TreeWatcher>();

    Root().CreateChild("C5");
    EXPECT_EQ(root.childChanges, 1);
    // A new order among the same children counts as a change too.
    driver.Get("Root/C2").SetSiblingIndex(0);
    EXPECT_EQ(root.childChanges, 2);
    // Three objects are told: the old parent, the new parent and the one that moved.
    driver.Get("Root/C1").SetParent(&other);
    EXPECT_EQ(root.childChanges, 3);
    EXPECT_EQ(otherWatcher.childChanges, 1);
    EXPECT_EQ(moved.parentChanges, 1);
    driver.Get("Root/C3").Destroy();
    // Destruction waits for the end of a frame, so the parent is told only once this one has run.
    driver.RunFrame();
    EXPECT_EQ(root.childChanges, 4);
    // Changes below an object do not count as a change of its own parent.
    EXPECT_EQ(root.parentChanges, 0);
}
