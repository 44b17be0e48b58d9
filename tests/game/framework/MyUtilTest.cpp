/*
 * Exercises small helpers for text, boxes, colours, transforms, child lookup, container clearing
 * and the settings record. The pure functions run through tables of inputs and expected results.
 * Those that touch game objects first create a Harness and build a small hierarchy in it. Several
 * helpers accept null or unusable input, and the tests fix what comes back in those cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/framework/Extensions.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyID.h"
#include "game/framework/MyUtil.h"
#include "game/framework/UI_Util.h"

namespace {

TEST(MyUtil, IsNull) {
    struct Case {
        const char* text;
        bool isNull;
    };
    // Whitespace alone counts as null, and so do the words in exactly these spellings. Nothing is
    // trimmed or case-folded before the comparison, so "NULL" and " null" are ordinary text.
    for (const Case& c : {Case{nullptr, true}, Case{"", true}, Case{"  ", true}, Case{"\t\n", true},
                          Case{"None", true}, Case{"none", true}, Case{"null", true}, Case{"Null", true},
                          Case{"NULL", false}, Case{" null", false}, Case{"apple", false}})
        EXPECT_EQ(MyUtil::IsNull(c.text), c.isNull) << (c.text ? c.text : "(missing)");
}

TEST(MyUtil, BoxesIgnoreDepth) {
    // Centre and size, so the box runs from -1 to 1 in x and y. Depth 5 is chosen so that the
    // points and boxes below would fail if z took part.
    const eng::Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_TRUE(MyUtil::Contains_IgnoreZ(box, {0.5f, -1, -100}));
    EXPECT_FALSE(MyUtil::Contains_IgnoreZ(box, {1.5f, 0, 5}));
    // This box spans x from 1 to 3 and shares only the edge x = 1; a shared edge counts as an
    // overlap.
    EXPECT_TRUE(MyUtil::Intersects_IgnoreZ(box, eng::Bounds({2, 0, -50}, {2, 2, 0})));  // touching
    // Its lower edge is 3.1 - 1 = 2.1, above the top at 1.
    EXPECT_FALSE(MyUtil::Intersects_IgnoreZ(box, eng::Bounds({0, 3.1f, 5}, {2, 2, 2})));
    EXPECT_EQ(MyUtil::GetUpPoint(box), eng::Vector3(0, 1, 5));
    EXPECT_EQ(MyUtil::GetDownPoint(box), eng::Vector3(0, -1, 5));
}

TEST(MyUtil, ColoursAndTransforms) {
    struct Case {
        const char* html;
        eng::Color colour;
    };
    // The leading # is optional for hex digits, a fourth pair is the alpha (80 is 128 of 255), and
    // the short form doubles each digit. Colour names work only whole and without #. Whatever
    // cannot be parsed gives the clear colour instead of an error.
    for (const Case& c : {Case{"#FF0000", {1, 0, 0, 1}}, Case{"00ff0080", {0, 1, 0, 128 / 255.f}},
                          Case{"#00F", {0, 0, 1, 1}}, Case{"#GG0000", eng::Color::Clear()}, Case{"", eng::Color::Clear()},
                          Case{"red", {1, 0, 0, 1}}, Case{"grey", {0.5f, 0.5f, 0.5f, 1}},
                          Case{"yellow", {1, 0.92f, 0.016f, 1}}, Case{"#red", eng::Color::Clear()},
                          Case{"reddish", eng::Color::Clear()}}) {
        const eng::Color got = MyUtil::TryParseHtmlString(c.html);
        EXPECT_NEAR(got.r, c.colour.r, 1e-6) << c.html;
        EXPECT_NEAR(got.g, c.colour.g, 1e-6) << c.html;
        EXPECT_NEAR(got.b, c.colour.b, 1e-6) << c.html;
        EXPECT_NEAR(got.a, c.colour.a, 1e-6) << c.html;
    }

    eng::testing::Harness h;
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->transform()->set_position({10, 0, 0});
    eng::GameObject* child = eng::GameObject::Create("child", parent->transform());
    child->transform()->set_localPosition({1, 2, 3});
    MyUtil::SetX(child->transform(), 4);
    // The child began at world (11, 2, 3). Setting world x to 4 leaves y and z alone and makes the
    // local x 4 - 10 = -6, which the next check relies on.
    EXPECT_EQ(child->transform()->position(), eng::Vector3(4, 2, 3));
    MyUtil::SetLocalZ(child->transform(), 9);
    EXPECT_EQ(child->transform()->localPosition(), eng::Vector3(-6, 2, 9));

    // The child has no renderer yet, so this call adds one; the repeated call at the end must
    // return the same one.
    auto* sr = MyUtil::AddOrGetComponent<eng::SpriteRenderer>(child);
    sr->color = {0.2f, 0.4f, 0.6f, 1};
    MyUtil::SetColorA(sr, 0.5f);
    EXPECT_EQ(sr->color, eng::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(MyUtil::AddOrGetComponent<eng::SpriteRenderer>(child), sr);
}

TEST(UI_Util, MoveToPiont) {
    eng::testing::Harness h;
    eng::Transform* t = eng::GameObject::Create("mover")->transform();
    struct Case {
        eng::Vector3 from, target;
        float speed;
        eng::Vector3 expected;
    };
    // The target is 5 units away, so speed 1 covers a fifth of the way: (0.6, 0.8). Speed 5 lands
    // exactly on it, and a negative speed backs away. Starting on the target there is no direction
    // to follow, and the position stays as it is.
    for (const Case& c : {Case{{0, 0, 0}, {3, 4, 0}, 1, {0.6f, 0.8f, 0}}, Case{{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},
                          Case{{0, 0, 0}, {3, 4, 0}, -1, {-0.6f, -0.8f, 0}}, Case{{3, 4, 0}, {3, 4, 0}, -1, {3, 4, 0}}}) {
        t->set_position(c.from);
        Util::UI_Util::MoveToPiont(t, c.target, c.speed);
        EXPECT_NEAR(glm::distance(t->position(), c.expected), 0, 1e-5) << c.speed;
    }
    t->set_position({0, 0, 0});
    h.Step();  // so the frame time is 1/60 s
    // 60 units per second over 1/60 s is one unit to the left.
    Util::UI_Util::Move(t, 60, Util::Direction::left);
    EXPECT_NEAR(glm::distance(t->position(), eng::Vector3(-1, 0, 0)), 0, 1e-4);
}

TEST(FindHelper, DirectChildrenBeforeGrandchildren) {
    eng::testing::Harness h;
    eng::Transform* root = eng::GameObject::Create("root")->transform();
    eng::Transform* first = eng::GameObject::Create("first", root)->transform();
    // This grandchild shares its name with a direct child created after it, so a search that went
    // down each branch first would return the wrong one.
    eng::Transform* deep = eng::GameObject::Create("target", first)->transform();
    eng::Transform* direct = eng::GameObject::Create("target", root)->transform();
    eng::Transform* only = eng::GameObject::Create("only", deep)->transform();

    EXPECT_EQ(FindHelper::FindChild(root, "target"), direct);
    EXPECT_EQ(FindHelper::FindChild(root, "only"), only);
    // A path with a slash picks the deeper one explicitly.
    EXPECT_EQ(FindHelper::FindChild(root, "first/target"), deep);
    EXPECT_EQ(FindHelper::FindChild(root, "missing"), nullptr);
    EXPECT_EQ(FindHelper::FindChild<eng::SpriteRenderer>(root, "missing"), nullptr);

    // "only" was created without a renderer, so the typed lookup adds one when the child exists;
    // for an unknown name it returns null, as checked above.
    auto* sr = FindHelper::FindChild<eng::SpriteRenderer>(root, "only");
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->gameObject(), only->gameObject());
    EXPECT_EQ(FindHelper::FindChild<eng::SpriteRenderer>(root, "only"), sr);
}

// Stands in for an owned resource. Dispose writes the id to a list held by reference, so the list
// must outlive the object and afterwards shows who was disposed and in which order.
struct Disposable {
    explicit Disposable(std::vector<int>& log, int id) : log_(log), id_(id) {}
    void Dispose() { log_.push_back(id_); }
    std::vector<int>& log_;
    int id_;
};

TEST(Extensions, MissingAndEmptySequences) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty, one{1};
    EXPECT_TRUE(Extensions::isNullOrDefault(missing));
    EXPECT_TRUE(Extensions::isEmpty(missing));
    EXPECT_TRUE(Extensions::isNullOrEmpty(missing));
    EXPECT_TRUE(Extensions::isEmpty(&empty));
    EXPECT_FALSE(Extensions::isEmpty(&one));
    EXPECT_FALSE(Extensions::isNullOrEmpty(&one));

    std::vector<int> disposed;
    std::vector<std::unique_ptr<Disposable>> list;
    list.push_back(std::make_unique<Disposable>(disposed, 1));
    // An empty slot in the list, which clearing has to step over.
    list.push_back(nullptr);
    list.push_back(std::make_unique<Disposable>(disposed, 2));
    Extensions::ContainerClear(&list);
    std::map<int, std::unique_ptr<Disposable>> map;
    map[5] = std::make_unique<Disposable>(disposed, 5);
    Extensions::ContainerClear(&map);
    // A null container is accepted and adds nothing to the log.
    Extensions::ContainerClear(static_cast<std::vector<std::unique_ptr<Disposable>>*>(nullptr));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(list.empty() && map.empty());
}

TEST(MyID, SettingsAreReadAndBadOnesLogged) {
    // Capturing starts before the first Parse so that its messages are caught.
    eng::LogCapture log;
    const MyID ids = MyID::Parse(R"({"Ad_banner":"b-1","platformID":"42"})", "test ids");
    EXPECT_EQ(ids.Ad_banner, "b-1");
    EXPECT_EQ(ids.platformID, "42");
    EXPECT_TRUE(ids.Ad_video.empty());
    // A setting absent from the text stays empty and is named in an error, while the others are
    // still read.
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Ad_video"));
    EXPECT_TRUE(MyID::Parse("not json", "test ids").Ad_banner.empty());

    eng::testing::Harness h;
    const MyID shipped = MyID::Load();
    // Only checks that values are present, so the shipped ids can change without touching this
    // test.
    EXPECT_FALSE(shipped.Ad_interstitial.empty());
    EXPECT_FALSE(shipped.platformID.empty());
}

}  // namespace
