/*
 * Checks the order in which sprites are drawn, and which ones are left out, by comparing the names
 * drawn after a step with an expected list. Renderers sort by layer, then order, then distance,
 * then place in the hierarchy. A sorting group takes one place among its surroundings and sorts
 * its members only against each other. Later tests change the hierarchy between steps, so an order
 * remembered from an earlier frame would show up as a wrong list. The last test covers sprites
 * outside the camera's view.
 */
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/testing/TestName.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using eng::Color;

struct Item {
    std::string name;
    std::string layer;
    int order;
    float z;
    int parent;  // index of an earlier item, or -1
};

struct OrderCase {
    std::string what;
    std::vector<Item> items;
    std::vector<std::string> expected;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }
};

// The layer list is global, so TearDown puts back the single default layer for the tests that
// follow. The list's order is the drawing order, with Back drawn first.
class DrawOrderTest : public RenderTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    void SetUp() override { eng::SortingLayer::SetLayers({"Back", "Default", "Front"}); }
    void TearDown() override { eng::SortingLayer::SetLayers({"Default"}); }
};

TEST_P(DrawOrderTest, SortsByLayerThenOrderThenFartherZThenHierarchy) {
    const OrderCase& c = GetParam();
    std::vector<eng::SpriteRenderer*> made;
    for (const Item& it : c.items) {
        // Only items already made can be looked up, so a parent has to come earlier in the list
        // than its child.
        eng::Transform* parent = it.parent >= 0 ? made[static_cast<size_t>(it.parent)]->transform() : nullptr;
        auto* sr = Box(it.name, 0, 0, it.z, Color::White(), 1, 1, parent);
        sr->set_sortingLayerName(it.layer);
        sr->sortingOrder = it.order;
        made.push_back(sr);
    }
    world.Step();
    EXPECT_EQ(DrawnNames(), c.expected) << c.what;
}

// Each case sets a later key against the one under test. In "layer before order", Front is drawn
// last in spite of its order of -5 and Back first in spite of 99. In the hierarchy case all other
// keys are equal, and p.child comes before q although it was created after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(
        OrderCase{"order", {{"a", "Default", 2, 0, -1}, {"b", "Default", 1, 0, -1}, {"c", "Default", 3, 0, -1}},
                  {"b", "a", "c"}},
        OrderCase{"layer before order",
                  {{"front", "Front", -5, 0, -1}, {"default", "Default", 10, 0, -1}, {"back", "Back", 99, 0, -1}},
                  {"back", "default", "front"}},
        OrderCase{"farther z first", {{"near", "Default", 0, -1, -1}, {"far", "Default", 0, 2, -1}, {"mid", "Default", 0, 0, -1}},
                  {"far", "mid", "near"}},
        OrderCase{"order before z", {{"far", "Default", 1, 5, -1}, {"near", "Default", 0, -5, -1}}, {"near", "far"}},
        OrderCase{"hierarchy last: creation, parent before child",
                  {{"p", "Default", 0, 0, -1}, {"q", "Default", 0, 0, -1}, {"p.child", "Default", 0, 0, 0}},
                  {"p", "p.child", "q"}}),
    [](const auto& info) { return eng::testing::TestName(info.param.what); });

class SortingGroupTest : public RenderTest {};

// The group's order of 5 puts it between x at 4 and y at 6. The members' 100 and -100 count only
// inside it, so m2 comes before m1 and neither moves past x or y. With the group disabled the same
// numbers compete with everything, giving -100, 4, 6, 100.
TEST_F(SortingGroupTest, MembersSortAmongThemselvesAndTheGroupSortsAsOneUnit) {
    auto* groupObject = eng::GameObject::Create("G");
    auto* group = groupObject->AddComponent<eng::SortingGroup>();
    group->sortingOrder = 5;
    Box("x", 0, 0, 0, Color::White())->sortingOrder = 4;
    Box("m1", 0, 0, 0, Color::White(), 1, 1, groupObject->transform())->sortingOrder = 100;
    Box("m2", 0, 0, 0, Color::White(), 1, 1, groupObject->transform())->sortingOrder = -100;
    Box("y", 0, 0, 0, Color::White())->sortingOrder = 6;
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"x", "m2", "m1", "y"}));

    // Without the group its members sort one by one again.
    group->set_enabled(false);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"m2", "x", "y", "m1"}));

    // Re-enabled and moved in order: the whole group moves.
    group->set_enabled(true);
    group->sortingOrder = 10;
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"x", "y", "m2", "m1"}));
}

// An inner group is one entry among the outer group's members. Its order of -1 places it before
// outerMember at 0, and the 50 of its own members is never compared with that 0. The outer group
// has order 1, so all of it follows loose at 0.
TEST_F(SortingGroupTest, NestedGroupsAndSiblingOrder) {
    auto* outer = eng::GameObject::Create("Outer");
    outer->AddComponent<eng::SortingGroup>()->sortingOrder = 1;
    auto* inner = eng::GameObject::Create("Inner", outer->transform());
    inner->AddComponent<eng::SortingGroup>()->sortingOrder = -1;
    Box("outerMember", 0, 0, 0, Color::White(), 1, 1, outer->transform())->sortingOrder = 0;
    Box("innerA", 0, 0, 0, Color::White(), 1, 1, inner->transform())->sortingOrder = 50;
    Box("innerB", 0, 0, 0, Color::White(), 1, 1, inner->transform())->sortingOrder = 50;
    Box("loose", 0, 0, 0, Color::White())->sortingOrder = 0;
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"loose", "innerA", "innerB", "outerMember"}));

    // Equal keys fall back to sibling order, which follows SetSiblingIndex.
    inner->transform()->GetChild(1)->SetAsFirstSibling();
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"loose", "innerB", "innerA", "outerMember"}));
}

TEST_F(SortingGroupTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    auto* a = Box("a", 0, 0, 0, Color::White());
    auto* b = Box("b", 0, 0, 0, Color::White());
    Box("c", 0, 0, 0, Color::White());
    a->set_enabled(false);
    b->gameObject()->SetActive(false);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"c"}));
    eng::Destroy(a->gameObject());
    b->gameObject()->SetActive(true);
    world.Step();
    world.Step();
    // b returns to its place ahead of c, although it was switched on later, because equal keys
    // follow the hierarchy and not the time of activation.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(SortingGroupTest, SiblingOrderHoldsAfterASiblingGoesAndAnotherComes) {
    auto* parent = eng::GameObject::Create("Parent");
    Box("first", 0, 0, 0, Color::White(), 1, 1, parent->transform());
    Box("second", 0, 0, 0, Color::White(), 1, 1, parent->transform());
    Box("third", 0, 0, 0, Color::White(), 1, 1, parent->transform());
    // Drawing once before the change means that the renderer has already seen the old sibling
    // positions.
    world.Step();
    // The ones after removed siblings move up; newcomers come after them.
    eng::DestroyImmediate(parent->transform()->GetChild(0)->gameObject());
    // Index 0 again on purpose: "second" moved there as soon as "first" was destroyed, so this
    // leaves only "third".
    eng::DestroyImmediate(parent->transform()->GetChild(0)->gameObject());
    world.Step();
    Box("fourth", 0, 0, 0, Color::White(), 1, 1, parent->transform());
    Box("fifth", 0, 0, 0, Color::White(), 1, 1, parent->transform());
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"third", "fourth", "fifth"}));
}

// Moving the object while it is inactive tests that its place is worked out afresh when it
// returns. Inside the group it sorts with the group's order of 10, after b; as the first root with
// equal keys it comes before b.
TEST_F(SortingGroupTest, AnObjectSwitchedOffAndOnSortsByWhereItIsNow) {
    auto* group = eng::GameObject::Create("Group");
    group->AddComponent<eng::SortingGroup>()->sortingOrder = 10;
    auto* a = Box("a", 0, 0, 0, Color::White(), 1, 1, group->transform());
    Box("b", 0, 0, 0, Color::White());
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "a"}));
    // Switched off, then taken out of the group and put first among the roots.
    a->gameObject()->SetActive(false);
    world.Step();
    a->transform()->SetParent(nullptr);
    a->transform()->SetAsFirstSibling();
    a->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b"}));
    // Switched off and on with nothing changed: the same place.
    a->gameObject()->SetActive(false);
    world.Step();
    a->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a", "b"}));
}

// Layer 5 belongs to the second camera alone: one mask has only bit 5 set, the other has every bit
// except it. Each box is therefore drawn once, and the list shows the order of the cameras.
TEST_F(SortingGroupTest, CameraCullingMaskAndDepthOrder) {
    auto* second = eng::GameObject::Create("UiCamera");
    second->transform()->set_position({0, 0, -10});
    auto* ui = second->AddComponent<eng::Camera>();
    ui->depth = 5;
    ui->cullingMask = 1 << 5;
    camera->cullingMask = ~(1 << 5);
    camera->depth = -1;
    auto* onUi = Box("onUi", 0, 0, 0, Color::White());
    onUi->gameObject()->layer = 5;
    Box("world", 0, 0, 0, Color::White());
    world.Step();
    // The main camera (lower depth) draws first, each only its layers.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"world", "onUi"}));
    // Now below the main camera's -1, so the second camera draws first.
    ui->depth = -5;
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"onUi", "world"}));
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A 400 x 200 screen at orthographic size 5 sees x in [-10, 10] and y in [-5, 5].
TEST_F(RenderTest, SpritesWhollyOutOfViewAreSkipped) {
    // The checks need a default half width between 0.4 and 0.6 units, since a box at 10.4 must
    // reach back over the edge at 10 and one at 10.6 must not. The wide box has its centre at y 7,
    // outside the view, but its lower edge at 7 - 2.5 = 4.5 is inside, so testing centres alone
    // would lose it.
    Box("inside", 0, 0, 0, Color::White());
    Box("straddles the right edge", 10.4f, 0, 0, Color::White());
    Box("beyond the right edge", 10.6f, 0, 0, Color::White());
    Box("below", 0, -6, 0, Color::White());
    Box("wide across", 0, 7, 0, Color::White(), 30, 5);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"inside", "straddles the right edge", "wide across"}));

    // The view now spans x 1 to 21: "inside" drops out, the box at 10.6 comes in, and the wide box
    // still reaches to 15.
    cameraObject->transform()->set_position({11, 0, -10});
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"straddles the right edge", "beyond the right edge", "wide across"}))
        << "the view follows the camera";

    cameraObject->transform()->set_eulerAngles({0, 0, 30});
    world.Step();
    // Even boxes outside the turned view are in the list, so a rotated camera is expected to draw
    // all five.
    EXPECT_EQ(DrawnNames().size(), 5u) << "a turned camera culls nothing";
}

}  // namespace
}  // namespace rendertest
