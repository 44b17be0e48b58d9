/*
 * Checks what Instantiate carries over to a copy and when that copy wakes. Linker is the measuring
 * tool: its reflected fields should arrive in the copy, references into the copied tree should
 * point at the copied objects, and its Awake bumps a global counter and notes whether a parent was
 * already set. The last test covers UI objects, whose place comes from anchors and the size of the
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

int awakeCount = 0;

class Linker : public MonoBehaviour {
public:
    float speed = 1;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    int runtimeOnly = 0;
    bool awokeWithParent = false;
    // runtimeOnly and awokeWithParent are not listed here, so Instantiate does not carry them
    // over; in a copy they hold their defaults until the copy's own code sets them.
    static void Reflect(FieldTable<Linker>& t) {
        t.Field("speed", &Linker::speed).Field("target", &Linker::target).Field("anchor", &Linker::anchor);
    }
    void Awake() override {
        ++awakeCount;
        awokeWithParent = transform()->parent() != nullptr;
    }
};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry::Instance().Register<Linker>("Linker");
        // The counter is a global shared by the tests, so each one has to start it from zero.
        awakeCount = 0;
    }
    World world;
};

TEST_F(InstantiateTest, CopiesFieldsAndRemapsReferencesInsideTheTree) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    auto* l = root->AddComponent<Linker>();
    l->speed = 3;
    l->runtimeOnly = 7;
    l->target.Reset(child);
    l->anchor.Reset(outside->transform());
    child->transform()->set_localPosition({1, 2, 0});

    GameObject* copy = Instantiate(root);
    auto* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(cl->speed, 3);
    EXPECT_EQ(cl->runtimeOnly, 0) << "only serialised fields are copied";
    ASSERT_TRUE(cl->target);
    EXPECT_NE(cl->target.get(), child);
    EXPECT_EQ(cl->target->transform()->parent(), copy->transform());
    EXPECT_EQ(cl->anchor.get(), outside->transform()) << "a reference out of the tree is kept";
    EXPECT_EQ(cl->target->transform()->localPosition(), Vector3(1, 2, 0));
    // One Awake came from AddComponent on the active root, the second from the copy.
    EXPECT_EQ(awakeCount, 2) << "the copy woke inside the call";
}

TEST_F(InstantiateTest, CopyOfInactiveTemplateStartsInactiveAndAsleep) {
    GameObject* tmpl = GameObject::Create("tmpl");
    // The template is switched off before Linker is added; on an active object AddComponent would
    // run Awake at once and the count below would not be 0.
    tmpl->SetActive(false);
    tmpl->AddComponent<Linker>();
    GameObject* copy = Instantiate(tmpl);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(awakeCount, 0);
    copy->SetActive(true);
    EXPECT_EQ(awakeCount, 1);
}

TEST_F(InstantiateTest, CopyWakesAlreadyPlacedUnderItsParent) {
    GameObject* tmpl = GameObject::Create("tmpl");
    tmpl->AddComponent<Linker>();
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->set_position({5, 0, 0});
    // The position given is in world space. With the parent at x = 5, world x = 1 becomes local x
    // = 1 - 5 = -4.
    GameObject* copy = Instantiate(tmpl, Vector3(1, 1, 0), Quaternion(1, 0, 0, 0), parent->transform());
    EXPECT_TRUE(copy->GetComponent<Linker>()->awokeWithParent);
    EXPECT_NEAR(copy->transform()->position().x, 1, 1e-5);
    EXPECT_NEAR(copy->transform()->localPosition().x, -4, 1e-5);
}

// A corner-anchored child of a stretched panel keeps its corner when the panel is copied into a
// parent of another size: the layout places it, not the original's local position.
TEST_F(InstantiateTest, CopiedUiStandsAtItsAnchorsInTheNewParent) {
    GameObject* small = GameObject::Create("small", nullptr, true);
    small->rectTransform()->set_sizeDelta({200, 100});
    GameObject* panel = GameObject::Create("panel", small->transform(), true);
    panel->rectTransform()->set_anchorMin({0, 0});
    panel->rectTransform()->set_anchorMax({1, 1});
    panel->rectTransform()->set_sizeDelta({0, 0});
    GameObject* back = GameObject::Create("back", panel->transform(), true);
    back->rectTransform()->set_anchorMin({0, 1});
    back->rectTransform()->set_anchorMax({0, 1});
    back->rectTransform()->set_anchoredPosition({10, -10});
    // Only z changes; x and y are written back as they are, so the anchored position stays (10,
    // -10). The layout sets x and y, which leaves z as the part the copy must take from the
    // original.
    back->transform()->set_localPosition({back->transform()->localPosition().x, back->transform()->localPosition().y, 3});

    GameObject* large = GameObject::Create("large", nullptr, true);
    large->rectTransform()->set_sizeDelta({1920, 1080});
    GameObject* copy = Instantiate(panel, large->transform());
    const Transform* copiedBack = copy->transform()->Find("back");
    ASSERT_NE(copiedBack, nullptr);
    // The stretched panel now measures 1920 by 1080, so its top left corner lies at (-960, 540)
    // from the centre and the offset gives (-950, 530). In the 200 by 100 parent the same rule
    // gives (-90, 40).
    EXPECT_NEAR(copiedBack->localPosition().x, -960 + 10, 1e-3);
    EXPECT_NEAR(copiedBack->localPosition().y, 540 - 10, 1e-3);
    EXPECT_NEAR(copiedBack->localPosition().z, 3, 1e-5);
    EXPECT_EQ(static_cast<const RectTransform*>(copiedBack)->anchoredPosition(), Vector2(10, -10));
}

}  // namespace
