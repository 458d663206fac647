/*
 * Checks what Instantiate carries over into a copy and when the copy is created. Plain fields are
 * copied, references to objects inside the copied tree are turned to their new counterparts, and
 * run-time fields start afresh. The Row component writes its value to the shared Journal on
 * creation, which lets the tests see both the moment of creation and whether the copied fields
 * were already in place. The Journal outlives a single test, so tests that read it clear it first
 * and last.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/scene/CloneMap.hpp"
#include "engine/scene/Journal.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

using Engine::HeadlessDriver;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;
using EngineTest::Journal;

namespace {

class Row : public Engine::Component {
public:
    // Authored state, copied.
    bool initialized = false;
    int value = 0;
    Ref<SceneObject> label;   // inside the row: re-pointed to the copy
    Ref<SceneObject> outside; // outside the row: kept
    std::vector<Ref<SceneObject>> parts;
    // Run-time only: a copy starts fresh.
    Engine::RuntimeField<int> createCount;

    // Passing a reference that points outside the copied tree does no harm, since the map leaves
    // it as it is. A reference field left out here would keep pointing into the template.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(label);
        map.Remap(outside);
        map.Remap(parts);
    }

protected:
    // The value goes into the line so that a test can tell a creation before the fields were
    // copied from one after.
    void OnCreate() override {
        ++*createCount;
        Journal::Add(GetName() + ":Create:" + std::to_string(value));
    }
};

class Uncopyable : public Engine::Component {
public:
    // Held directly and not as a run-time field, which is what keeps this component from being
    // cloned.
    Engine::Event<> changed;
};

// An event held as a run-time field keeps the component clonable; the copy has no listeners.
class Notifier : public Engine::Component {
public:
    Engine::RuntimeField<Engine::Event<>> changed;
    int authored = 0;
};

} // namespace

TEST(CloneTest, CopiesAuthoredFieldsAndRepointsInsideReferences) {
    Journal::Clear();
    HeadlessDriver driver([](Scene& scene) {
        auto& list = scene.CreateObject("List");
        auto& other = scene.CreateObject("Other");
        auto& templ = list.CreateChild("Row");
        // Made inactive before Row is added, so the template itself is never created: its count
        // stays 0 and it writes nothing to the Journal.
        templ.SetActive(false);
        templ.SetLocalPosition({1, 2, 3});
        templ.SetLocalScale({2, 2, 2});
        templ.SetLocalRotation(30);
        templ.SetLayer(7);
        auto& label = templ.CreateChild("Label");
        auto& row = templ.AddComponent<Row>();
        row.initialized = true;
        row.value = 42;
        row.label = label;
        row.outside = other;
        // One inside and one outside reference in the same list, so each element has to be decided
        // by itself.
        row.parts = {Ref<SceneObject>(label), Ref<SceneObject>(other)};
        // A sibling after the template tells the two possible places apart: the copy lands at
        // index 2, the end, and not at 1, right behind the template.
        list.CreateChild("Footer");
    });
    driver.RunFrame();
    Row& original = driver.GetComponent<Row>("List/Row");
    // Cloning through a component copies its whole object with the children and returns the
    // matching component of the copy.
    Row& copy = driver.GetScene().Instantiate(original);
    SceneObject& copyObject = copy.GetSceneObject();

    // Placed as the last child of the template's parent, inactive like the template, not yet created.
    EXPECT_EQ(copyObject.GetParent(), &driver.Get("List"));
    EXPECT_EQ(copyObject.GetSiblingIndex(), 2u);
    EXPECT_FALSE(copyObject.IsActiveSelf());
    EXPECT_EQ(copyObject.GetLocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(copyObject.GetLocalScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(copyObject.GetLocalRotation(), 30.0f);
    EXPECT_EQ(copyObject.GetLayer(), 7);
    EXPECT_TRUE(Journal::Lines().empty());

    EXPECT_TRUE(copy.initialized);
    EXPECT_EQ(copy.value, 42);
    EXPECT_EQ(copy.label.Get(), copyObject.Find("Label"));
    EXPECT_NE(copy.label.Get(), original.label.Get());
    EXPECT_EQ(copy.outside.Get(), &driver.Get("Other"));
    ASSERT_EQ(copy.parts.size(), 2u);
    EXPECT_EQ(copy.parts[0].Get(), copyObject.Find("Label"));
    EXPECT_EQ(copy.parts[1].Get(), &driver.Get("Other"));

    // Creation runs inside the activation, with the copied fields in place.
    copyObject.SetActive(true);
    // A single line, so only the copy was created, and 42 shows that its fields came first.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Row:Create:42"}));
    EXPECT_EQ(*copy.createCount, 1);
    EXPECT_EQ(*original.createCount, 0);
    Journal::Clear();
}

TEST(CloneTest, ActiveCloneIsCreatedOnceWholeCopyExists) {
    Journal::Clear();
    // The source is active, so building the scene already writes the first Create line. The copy
    // adds the second inside Instantiate, without a frame being run.
    HeadlessDriver driver([](Scene& scene) { scene.CreateObject("Source").AddComponent<Row>().value = 3; });
    // With no parent the copy becomes a root, which makes two of them.
    SceneObject& copy = driver.GetScene().Instantiate(driver.Get("Source"), nullptr);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Source:Create:3", "Source:Create:3"}));
    EXPECT_EQ(driver.GetScene().GetRootCount(), 2u);
    EXPECT_EQ(copy.GetComponent<Row>()->value, 3);
    Journal::Clear();
}

TEST(CloneTest, ComponentThatCannotBeCopiedIsLeftOutWithAnError) {
    Engine::LogCapture log;
    HeadlessDriver driver([](Scene& scene) {
        // The component that cannot be cloned comes first, so the test also shows that leaving it
        // out does not stop the ones after it.
        auto& source = scene.CreateObject("Source");
        source.AddComponent<Uncopyable>();
        source.AddComponent<Row>();
    });
    SceneObject& copy = driver.GetScene().Instantiate(driver.Get("Source"));
    EXPECT_EQ(copy.GetComponentCount(), 1u);
    EXPECT_NE(copy.GetComponent<Row>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be cloned"));
}

TEST(CloneTest, RunTimeEventStartsEmptyInTheCopy) {
    HeadlessDriver driver([](Scene& scene) {
        auto& notifier = scene.CreateObject("Source").AddComponent<Notifier>();
        notifier.authored = 5;
        notifier.changed->Subscribe([] {});
    });
    Notifier& copy = driver.GetScene().Instantiate(driver.GetComponent<Notifier>("Source"));
    EXPECT_EQ(copy.authored, 5);
    EXPECT_TRUE(copy.changed->Empty());
    // The source keeps its one listener: copying neither shares nor moves subscriptions.
    EXPECT_EQ(driver.GetComponent<Notifier>("Source").changed->Count(), 1u);
}
