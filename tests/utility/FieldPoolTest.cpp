/*
 * Checks a pool that clones rows from one template component and keeps them for reuse.
 * PrepareInstances sets how many rows are active: it adds clones when there are too few and
 * deactivates the surplus, without removing or resetting any. The template only serves as a source
 * and is kept inactive. The fixture puts the pool in a component on a screen, so cloning that
 * screen also tests that the copy works on its own rows.
 */
#include "utility/FieldPool.hpp"

#include "engine/log/LogCapture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

using Engine::HeadlessDriver;
using Engine::Scene;
using Engine::SceneObject;
using Quelt::Utility::FieldPool;

namespace {

class RowView : public Engine::Component {
public:
    // Stands for a row's content. The value -1 marks a row nobody has filled, so a reused row can
    // be told from a fresh one.
    int shown = -1;
};

// A screen holding a pool; cloning the screen re-points the pool at the clone's rows.
class ListScreen : public Engine::Component {
public:
    FieldPool<RowView> pool;
    void RemapReferences(const Engine::CloneMap& map) override { pool.RemapReferences(map); }
};

class FieldPoolTest : public ::testing::Test {
protected:
    FieldPoolTest()
        : driver([](Scene& scene) {
              auto& screen = scene.CreateObject("Screen");
              auto& content = screen.CreateChild("Content");
              auto& templ = content.CreateChild("Row");
              // A position other than zero, so that a clone with copied placement differs from one
              // left at the default.
              templ.SetLocalPosition({0, 5, 0});
              screen.AddComponent<ListScreen>().pool.SetInstanceTemplate(&templ.AddComponent<RowView>());
              // Comes after the template, so a clone added last is told apart from one inserted
              // right behind the template.
              content.CreateChild("Footer");
          }) {}
    FieldPool<RowView>& pool() { return driver.GetComponent<ListScreen>("Screen").pool; }
    std::vector<bool> ActiveFlags() {
        std::vector<bool> flags;
        for (const auto& row : pool().Instances()) {
            flags.push_back(row->GetSceneObject().IsActiveSelf());
        }
        return flags;
    }

    HeadlessDriver driver;
};

} // namespace

TEST_F(FieldPoolTest, GrowsByAppendingAndKeepsExistingRows) {
    pool().PrepareInstances(3);
    RowView* first = pool().Instances()[0].Get();
    pool().PrepareInstances(5);
    ASSERT_EQ(pool().Instances().size(), 5u);
    EXPECT_EQ(pool().Instances()[0].Get(), first);
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, true, true, true, true}));
    // Clones go last under the template's parent, placement copied.
    SceneObject& content = driver.Get("Screen/Content");
    EXPECT_EQ(&pool().Instances()[4]->GetSceneObject(), &content.GetChild(content.GetChildCount() - 1));
    EXPECT_EQ(pool().Instances()[4]->GetSceneObject().GetLocalPosition(), Engine::Vector3(0, 5, 0));
    EXPECT_FALSE(pool().InstanceTemplate()->GetSceneObject().IsActiveSelf());
}

// The pool keeps its largest size: going from 5 to 2 to 4 leaves five rows, with the last one
// inactive. The mark written to row 3 survives, so whoever shows a row must fill it again.
TEST_F(FieldPoolTest, ShrinkingDeactivatesAndReusesTheSameRows) {
    pool().PrepareInstances(5);
    pool().Instances()[3]->shown = 3;
    pool().PrepareInstances(2);
    EXPECT_EQ(pool().Instances().size(), 5u);
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, true, false, false, false}));
    pool().PrepareInstances(4);
    EXPECT_EQ(pool().Instances().size(), 5u);
    // Rows are not reset.
    EXPECT_EQ(pool().Instances()[3]->shown, 3);
    pool().PrepareInstances(0);
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{false, false, false, false, false}));
}

// The template is switched on by hand in between, because Init has already switched it off and
// CreateInstance would otherwise have nothing to prove.
TEST_F(FieldPoolTest, TemplateIsInactiveAfterAnyCall) {
    pool().Init();
    EXPECT_FALSE(pool().InstanceTemplate()->GetSceneObject().IsActiveSelf());
    pool().InstanceTemplate()->GetSceneObject().SetActive(true);
    pool().CreateInstance();
    EXPECT_FALSE(pool().InstanceTemplate()->GetSceneObject().IsActiveSelf());
}

// Init accepts a missing template, and only creating a row throws. A negative count is logged as
// an error and not thrown, so the capture has to exist before that call.
TEST_F(FieldPoolTest, PoolWithoutTemplateCannotCreate) {
    FieldPool<RowView> empty;
    empty.Init();
    EXPECT_THROW(empty.CreateInstance(), std::logic_error);
    Engine::LogCapture log;
    empty.PrepareInstances(-2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "negative"));
}

// The row leaves the list at once, while its scene object is only counted after a frame has run.
TEST_F(FieldPoolTest, DestroyedRowLeavesThePool) {
    pool().PrepareInstances(3);
    RowView* middle = pool().Instances()[1].Get();
    pool().DestroyInstance(*middle);
    EXPECT_EQ(pool().Instances().size(), 2u);
    driver.RunFrame();
    EXPECT_EQ(driver.Get("Screen/Content").GetChildCount(), 4u); // template, two rows, footer
}

// Growing the copy to three rows must leave the original at two. If the copy still referred to the
// original's template, its new row would appear in the wrong screen.
TEST_F(FieldPoolTest, CloningTheScreenCopiesTheInstanceList) {
    pool().PrepareInstances(2);
    ListScreen& copy = driver.GetScene().Instantiate(driver.GetComponent<ListScreen>("Screen"));
    ASSERT_EQ(copy.pool.Instances().size(), 2u);
    EXPECT_TRUE(copy.pool.Instances()[0]->GetSceneObject().IsDescendantOf(copy.GetSceneObject()));
    EXPECT_TRUE(copy.pool.InstanceTemplate()->GetSceneObject().IsDescendantOf(copy.GetSceneObject()));
    copy.pool.PrepareInstances(3);
    EXPECT_EQ(pool().Instances().size(), 2u);
}
