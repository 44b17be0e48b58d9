/*
 * Checks how objects, children and components are looked up and how inactive objects change the
 * answer. The fixture constructor builds the same tree for each test: Canvas holds Panel and
 * Hidden, Panel holds Button, and Hidden, which is switched off, holds Deep. Pinger sits on Button
 * and on Hidden, and Marker on Deep, so a search that lets inactive objects through gives a
 * different result from one that skips them.
 */
#include <gtest/gtest.h>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

class IPingable {
public:
    virtual ~IPingable() = default;
    virtual int Ping() = 0;
};
class Pinger : public MonoBehaviour, public IPingable {
public:
    int Ping() override { return 1; }
};
class Marker : public MonoBehaviour {};

class FindTest : public ::testing::Test {
protected:
    FindTest() {
        root = GameObject::Create("Canvas");
        panel = GameObject::Create("Panel", root->transform());
        button = GameObject::Create("Button", panel->transform());
        hidden = GameObject::Create("Hidden", root->transform());
        deep = GameObject::Create("Deep", hidden->transform());
        // Deep is not switched off itself; it counts as inactive because Hidden above it is.
        hidden->SetActive(false);
        button->AddComponent<Pinger>();
        deep->AddComponent<Marker>();
        hidden->AddComponent<Pinger>();
    }
    World world;
    GameObject *root, *panel, *button, *hidden, *deep;
};

TEST_F(FindTest, ByNameAndPathFindsOnlyActiveObjects) {
    struct Case {
        const char* query;
        GameObject* expected;
    };
    const Case cases[] = {{"Button", button}, {"Canvas/Panel/Button", button}, {"Canvas", root}};
    for (const auto& c : cases) EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;
    // Deep has an inactive parent and Hidden is inactive itself. Panel/Button fails because a path
    // with a slash has to start at a root, as Canvas/Panel/Button does above.
    for (const char* missing : {"Deep", "Canvas/Hidden", "Panel/Button", "Canvas/Nope", ""})
        EXPECT_EQ(GameObject::Find(missing), nullptr) << missing;
}

TEST_F(FindTest, ChildBySlashPathIncludesInactive) {
    EXPECT_EQ(root->transform()->Find("Hidden/Deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(root->transform()->Find("Deep"), nullptr) << "only direct children by name";
}

TEST_F(FindTest, ComponentsInChildrenAndParents) {
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deep->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponentsInChildren<Pinger>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Pinger>(true).size(), 2u);
    // The search begins at the object itself, so Button's own Pinger is the answer.
    EXPECT_EQ(button->GetComponentInParent<Pinger>(), button->GetComponent<Pinger>());
    EXPECT_EQ(deep->GetComponentInParent<Pinger>(), nullptr) << "inactive parents are skipped";
    EXPECT_EQ(deep->GetComponentInParent<Pinger>(true), hidden->GetComponent<Pinger>());
}

TEST_F(FindTest, ObjectsOfTypeAndInterfaceSkipInactive) {
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Pinger>(), button->GetComponent<Pinger>());
    // IPingable does not derive from MonoBehaviour, so the search has to match on an interface
    // that a component implements. Hidden's Pinger is left out, hence one result.
    const auto all = FindObjectsOfType<IPingable>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Ping(), 1);
}

TEST_F(FindTest, SiblingOrderIsStableAndSettable) {
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(hidden->transform()->GetSiblingIndex(), 1);
    hidden->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), hidden->transform());
    EXPECT_EQ(button->transform()->GetPath(), "Canvas/Panel/Button");
}

}  // namespace
