/*
 * Checks prefabs that contain other prefabs, using the Box, Toy and Loop fixture files. Box is
 * loaded before each nested test, and its two instances of Toy are compared with what the prefab
 * alone gives and with what the overrides ask for. Further tests follow references across the
 * border between the outer file and an instance, copy the outer prefab, and load a prefab that
 * contains itself.
 */
#include "engine/data/Resources.h"
#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

using eng::GameObject;
using eng::Resources;

// Keeps the order of the components, so the tests can also see where an added one ends up.
std::vector<int> TallyValues(GameObject* go) {
    std::vector<int> out;
    for (Tally* t : go->GetComponents<Tally>()) out.push_back(t->value);
    return out;
}

std::vector<std::string> ChildNames(GameObject* go) {
    std::vector<std::string> out;
    for (eng::Transform* c : go->transform()->children()) out.push_back(c->gameObject()->name());
    return out;
}

// Box holds two copies of Toy: one as it is, one with the root's keys, added components and
// children, and overrides of fields and of objects inside it.
class NestedPrefabTest : public DataTest {
protected:
    void SetUp() override {
        // Strict loading lasts until SetUp returns; within it a faulty file gives null instead of
        // a partly built prefab. Loads in the test bodies are not strict unless they ask for it.
        eng::StrictLoading strict;
        box = Resources::Load<GameObject>("Test/Box");
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(log.ErrorCount(), 0);
    }
    GameObject* box = nullptr;
};

TEST_F(NestedPrefabTest, AnInstanceWithoutOverridesIsThePrefab) {
    GameObject* first = Child(box, "First");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->layer, 3);
    EXPECT_EQ(first->transform()->localPosition(), eng::Vector3(1, 2, 0));
    EXPECT_EQ(TallyValues(first), (std::vector<int>{1, 2}));
    // The second Tally is disabled in the prefab; the overrides of Second switch it on, which a
    // later test checks.
    EXPECT_FALSE(first->GetComponents<Tally>()[1]->enabled());
    EXPECT_EQ(ChildNames(first), (std::vector<std::string>{"Body", "Hat"}));
    // The copy's own references point into the copy, not into the template.
    auto* probe = first->GetComponent<Probe>();
    EXPECT_EQ(probe->target.get(), Child(first, "Body/Head"));
    EXPECT_EQ(Child(first, "Body/Head")->GetComponent<Probe>()->peer.get(), probe);
}

TEST_F(NestedPrefabTest, RootKeysReplaceOnlyWhatTheyGive) {
    GameObject* second = Child(box, "Second");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->layer, 5);
    EXPECT_EQ(second->tag, "Player");
    // The same position as in First: a key that the instance does not give keeps the prefab's
    // value, while the scale is replaced.
    EXPECT_EQ(second->transform()->localPosition(), eng::Vector3(1, 2, 0));
    EXPECT_EQ(second->transform()->localScale(), eng::Vector3(2, 2, 2));
    // Compared with {1, 2} in First, the first value is kept, the second is overridden and the 9
    // belongs to an added component.
    EXPECT_EQ(TallyValues(second), (std::vector<int>{1, 7, 9}));
    // Hat has been renamed to Cap and keeps its place; the added child comes after the prefab's
    // own.
    EXPECT_EQ(ChildNames(second), (std::vector<std::string>{"Body", "Cap", "Extra"}));
}

TEST_F(NestedPrefabTest, OverridesReachComponentsAndObjectsInside) {
    GameObject* second = Child(box, "Second");
    auto* head = Child(second, "Body/Head")->GetComponent<Probe>();
    EXPECT_EQ(head->count, 42);
    EXPECT_EQ(head->mood, Mood::Sad);
    // "@First" is a path of the file that holds the instance.
    EXPECT_EQ(head->target.get(), Child(box, "First"));
    // Not overridden, so it still points at the root of its own instance.
    EXPECT_EQ(head->peer.get(), second->GetComponent<Probe>());
    EXPECT_TRUE(second->GetComponents<Tally>()[1]->enabled());
    GameObject* cap = Child(second, "Cap");
    EXPECT_FALSE(cap->activeSelf());
    EXPECT_EQ(cap->transform()->localPosition(), eng::Vector3(0, 3, 0));
    // The prefab's template is untouched.
    GameObject* toy = Resources::Load<GameObject>("Test/Toy");
    // Overriding count with 42 in Second must not reach the shared template, which keeps its 10.
    EXPECT_EQ(Child(toy, "Body/Head")->GetComponent<Probe>()->count, 10);
    EXPECT_EQ(TallyValues(toy), (std::vector<int>{1, 2}));
}

TEST_F(NestedPrefabTest, TheOuterFilesReferencesReachIntoInstances) {
    auto* probe = box->GetComponent<Probe>();
    EXPECT_EQ(probe->target.get(), Child(box, "Second/Body/Head"));
    ASSERT_EQ(probe->points.size(), 2u);
    EXPECT_EQ(probe->points[0].get(), Child(box, "First"));
    // Bound after the overrides ran, so the renamed object is found by its new name.
    EXPECT_EQ(probe->points[1].get(), Child(box, "Second/Cap"));
}

TEST_F(NestedPrefabTest, InstantiatingTheOuterPrefabRemapsIntoTheCopy) {
    GameObject* copy = eng::Instantiate(box);
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->target.get(), Child(copy, "Second/Body/Head"));
    // This reference came from an override and crosses from one instance to its sibling; in the
    // copy it has to lead to the copy's First, not to the one in box.
    EXPECT_EQ(Child(copy, "Second/Body/Head")->GetComponent<Probe>()->target.get(), Child(copy, "First"));
    // awakes is not a reflected field, so the 1 is the copy's own single Awake and not a number
    // taken from the template.
    EXPECT_EQ(Child(copy, "First")->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(Child(copy, "Second/Body/Head")->GetComponent<Probe>()->awakes, 0) << "Second is inactive";
}

// Runs on DataTest directly, so Box is not loaded and the first load is not strict: the self
// reference costs only that child, and the rest of the prefab is kept.
TEST_F(DataTest, APrefabThatContainsItselfIsRefused) {
    GameObject* loop = Resources::Load<GameObject>("Test/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(ChildNames(loop), (std::vector<std::string>{"Kept"}));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "\"Test/Loop\" contains itself"));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Loop.json: /children/1/prefab: missing prefab"));

    // Drops the template from the first load, so that the strict one has to build the prefab
    // again. The same fault then fails the whole load.
    Resources::UnloadAll();
    eng::StrictLoading strict;
    EXPECT_EQ(Resources::Load<GameObject>("Test/Loop"), nullptr);
}

}  // namespace
}  // namespace datatest
