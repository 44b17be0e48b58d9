/*
 * Checks ray queries against box colliders: where a ray enters a box, which boxes are reported and
 * in what order, and what size a box takes when none was given. The tests place objects in a live
 * world, fire rays through eng::Physics and compare the hits with values worked out by hand. No
 * test steps the world, so queries must see changes to transforms, sizes and activity at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Vector3;

// Scale starts at 1 rather than 0, so a table entry such as {{1, 0, 0}} moves an object without
// flattening it.
struct Pose {
    Vector3 position{0, 0, 0};
    Vector3 euler{0, 0, 0};
    Vector3 scale{1, 1, 1};
};

void Apply(eng::Transform& t, const Pose& p) {
    t.set_localPosition(p.position);
    t.set_localEulerAngles(p.euler);
    t.set_localScale(p.scale);
}

class BoxColliderRaycastTest : public ::testing::Test {
protected:
    eng::BoxCollider* MakeBox(const char* name, const Vector3& position, const Vector3& size = {1, 1, 1}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->set_position(position);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->set_size(size);
        return box;
    }
    // GameObject::Create is given no world, so one has to exist before a test makes its first
    // object.
    eng::World world;
};

TEST(BoxColliderRayTest, RayAgainstPosedBoxes) {
    struct Case {
        const char* name;
        Pose parent, child;
        Vector3 center, size;
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // The slanted ray reaches the box edge at (-0.5, 0, -0.5) after 9.5 along x and 9.5 along z,
    // about 13.44 in all. Its direction is not of unit length, so distances must come out in world
    // units.
    const float diagonal = 9.5f * std::sqrt(2.0f);
    // The turned bar is 2 long and 0.2 thick: (0.5, 0.5) lies 0.71 along its axis, within the half
    // length of 1, but (0.5, -0.5) lies 0.71 off the axis, beyond the half thickness of 0.1.
    // Turned about y, the 4 long box reaches z -2, so 10 - 2 = 8. Under the doubling parent the
    // box starts at z -1, hence 9. From z -30 the face is 29.5 away, past the limit of 20.
    const Case cases[] = {
        {"plain box", {}, {}, {0, 0, 0}, {1, 1, 1}, {0, 0, -10}, {0, 0, 1}, true, 9.5f},
        {"slanted ray enters at an edge", {}, {}, {0, 0, 0}, {1, 1, 1}, {-10, 0, -10}, {1, 0, 1}, true, diagonal},
        {"offset centre", {}, {}, {0, 3, 0}, {1, 1, 1}, {0, 3, -10}, {0, 0, 1}, true, 9.5f},
        {"offset centre leaves the origin empty", {}, {}, {0, 3, 0}, {1, 1, 1}, {0, 0, -10}, {0, 0, 1}, false, 0},
        // A thin bar turned 45 degrees: its world box covers both points, the bar only one.
        {"turned bar, on the bar", {}, {{0, 0, 0}, {0, 0, 45}}, {0, 0, 0}, {2, 0.2f, 1}, {0.5f, 0.5f, -10}, {0, 0, 1},
         true, 9.5f},
        {"turned bar, beside the bar", {}, {{0, 0, 0}, {0, 0, 45}}, {0, 0, 0}, {2, 0.2f, 1}, {0.5f, -0.5f, -10},
         {0, 0, 1}, false, 0},
        {"turned about y, long side faces the ray", {}, {{0, 0, 0}, {0, 90, 0}}, {0, 0, 0}, {4, 1, 1}, {0, 0, -10},
         {0, 0, 1}, true, 8},
        // Parent at (5,0,0), doubled and turned 90 degrees: the child's (1,0,0) lands at (5,2,0).
        {"parented, where the parent puts it", {{5, 0, 0}, {0, 0, 90}, {2, 2, 2}}, {{1, 0, 0}}, {0, 0, 0}, {1, 1, 1},
         {5, 2, -10}, {0, 0, 1}, true, 9},
        {"parented, not where it would be unturned", {{5, 0, 0}, {0, 0, 90}, {2, 2, 2}}, {{1, 0, 0}}, {0, 0, 0},
         {1, 1, 1}, {7, 0, -10}, {0, 0, 1}, false, 0},
        {"scaled to zero", {}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}, {1, 1, 1}, {0, 0, -10}, {0, 0, 1}, false, 0},
        {"parent scaled to zero", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {}, {0, 0, 0}, {1, 1, 1}, {0, 0, -10}, {0, 0, 1},
         false, 0},
        {"ray starting inside", {}, {}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, false, 0},
        {"ray pointing away", {}, {}, {0, 0, 0}, {1, 1, 1}, {0, 0, -10}, {0, 0, -1}, false, 0},
        {"beyond the maximum distance", {}, {}, {0, 0, 0}, {1, 1, 1}, {0, 0, -30}, {0, 0, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, or boxes of earlier cases would stand in this ray's way.
        eng::World local;
        eng::GameObject* parent = eng::GameObject::Create("Parent");
        eng::GameObject* child = eng::GameObject::Create("Box", parent->transform());
        Apply(*parent->transform(), c.parent);
        Apply(*child->transform(), c.child);
        auto* box = child->AddComponent<eng::BoxCollider>();
        box->set_center(c.center);
        box->set_size(c.size);
        const eng::RaycastHit hit = eng::Physics::Raycast(eng::Ray(c.origin, c.direction), 20);
        ASSERT_EQ(static_cast<bool>(hit), c.hit);
        if (!c.hit) continue;
        EXPECT_EQ(hit.collider, box);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        const eng::Ray ray(c.origin, c.direction);
        EXPECT_NEAR(glm::length(hit.point - ray.GetPoint(c.distance)), 0, 1e-4f);
    }
}

// The boxes are created out of order along z, so the order of the hits must come from distance.
// From z -10 the entry faces are 7.5 away for Ignored, 9.5 for Near, 13.5 for Middle and 19.5 for
// Far.
TEST_F(BoxColliderRaycastTest, RaycastAllIsNearestFirstAndHonoursLayersAndActivity) {
    eng::BoxCollider* far = MakeBox("Far", {0, 0, 10});
    eng::BoxCollider* ignored = MakeBox("Ignored", {0, 0, -2});
    ignored->gameObject()->layer = eng::kIgnoreRaycastLayer;
    eng::BoxCollider* near = MakeBox("Near", {0, 0, 0});
    eng::BoxCollider* middle = MakeBox("Middle", {0, 0, 5}, {1, 1, 3});
    MakeBox("Disabled", {0, 0, 1})->set_enabled(false);
    MakeBox("Inactive", {0, 0, 2})->gameObject()->SetActive(false);
    MakeBox("Aside", {3, 0, 0});

    const eng::Ray ray({0, 0, -10}, {0, 0, 1});
    const auto hits = eng::Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_FLOAT_EQ(hits[1].distance, 13.5f);
    EXPECT_EQ(hits[1].point, Vector3(0, 0, 3.5f));

    EXPECT_EQ(eng::Physics::Raycast(ray).collider, near);
    // Near begins at 9.5, past the limit of 9. Ignored at 7.5 is within it, but the default mask
    // leaves its layer out.
    EXPECT_EQ(eng::Physics::Raycast(ray, 9).collider, nullptr);
    const auto all = eng::Physics::RaycastAll(ray, eng::Physics::kInfinity, eng::Physics::kAllLayers);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].collider, ignored);
    EXPECT_TRUE(eng::Physics::RaycastAll(ray, eng::Physics::kInfinity, 1 << 5).empty());
}

TEST_F(BoxColliderRaycastTest, MovingOrResizingABoxMovesWhatTheRayHits) {
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    eng::BoxCollider* box = MakeBox("Box", {0, 0, 0});
    box->transform()->SetParent(parent->transform());
    const eng::Ray ray({0, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(eng::Physics::Raycast(ray));
    parent->transform()->set_position({4, 0, 0});
    EXPECT_FALSE(eng::Physics::Raycast(ray));
    box->set_size({9, 1, 1});
    EXPECT_FLOAT_EQ(eng::Physics::Raycast(ray).distance, 9.5f);
    // The centre is an offset from the object at x 4, so the box is back around x 0. Its front
    // face is at -2 - 0.5 = -2.5, which is 7.5 from the ray's start.
    box->set_center({-4, 0, -2});
    EXPECT_FLOAT_EQ(eng::Physics::Raycast(ray).distance, 7.5f);
    EXPECT_EQ(box->bounds(), eng::Bounds({0, 0, -2}, {9, 1, 1}));
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(eng::Physics::Raycast(ray));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(eng::Physics::Raycast(ray));
    eng::DestroyImmediate(box->gameObject());
    EXPECT_FALSE(eng::Physics::Raycast(ray));
}

// World bounds are axis-aligned, so a square of side 2 turned 45 degrees needs its diagonal, about
// 2.83, in x and y. Depth along the turning axis stays 2.
TEST_F(BoxColliderRaycastTest, BoundsOfATurnedBoxEncloseIt) {
    eng::BoxCollider* box = MakeBox("Box", {1, 2, 3}, {2, 2, 2});
    box->transform()->set_localEulerAngles({0, 0, 45});
    const eng::Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-5f);
    EXPECT_NEAR(b.size.x, 2 * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.size.y, 2 * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.size.z, 2, 1e-5f);
}

TEST_F(BoxColliderRaycastTest, ABoxAddedWithoutASizeFitsItsRenderer) {
    eng::RegisterInputComponents(eng::ComponentRegistry::Instance());
    eng::GameObject* sprite = eng::GameObject::Create("Sprite");
    sprite->transform()->set_localScale({2, 2, 1});
    auto* renderer = sprite->AddComponent<eng::SpriteRenderer>();
    renderer->set_sprite(eng::Sprite::Placeholder("Rooms/box"));
    renderer->size = {3, 1.5f};
    auto* fitted = sprite->AddComponent<eng::BoxCollider>();
    EXPECT_EQ(fitted->size(), Vector3(3, 1.5f, 0));
    EXPECT_EQ(fitted->center(), Vector3(0, 0, 0));
    // In world units the box is scaled with its object.
    EXPECT_EQ(fitted->bounds().size, Vector3(6, 3, 0));

    // Other renderers give their world box, brought back to the object's own units.
    eng::GameObject* line = eng::GameObject::Create("Line");
    line->transform()->set_position({10, 0, 0});
    line->transform()->set_localScale({2, 2, 2});
    auto* lr = line->AddComponent<eng::LineRenderer>();
    lr->startWidth = lr->endWidth = 0;
    // The points span a world box with centre (10, 0) and size (4, 2). Taking off the object's
    // position and dividing by its scale of 2 leaves centre 0 and size (2, 1).
    lr->SetPositions({{8, -1, 0}, {12, 1, 0}});
    auto* lineBox = line->AddComponent<eng::BoxCollider>();
    EXPECT_EQ(lineBox->center(), Vector3(0, 0, 0));
    EXPECT_EQ(lineBox->size(), Vector3(2, 1, 0));

    // Without a renderer it takes the unit size.
    eng::GameObject* bare = eng::GameObject::Create("Bare");
    EXPECT_EQ(bare->AddComponent<eng::BoxCollider>()->size(), Vector3(1, 1, 1));

    // A size given before the box wakes is kept.
    eng::GameObject* sleeping = eng::GameObject::Create("Sleeping");
    // A box on an inactive object does not wake yet, which leaves time to set its size; activating
    // the object must then not replace it.
    sleeping->SetActive(false);
    sleeping->AddComponent<eng::SpriteRenderer>()->set_sprite(eng::Sprite::Placeholder("Rooms/box"));
    auto* given = sleeping->AddComponent<eng::BoxCollider>();
    given->set_size({0.5f, 0.5f, 0.5f});
    sleeping->SetActive(true);
    EXPECT_EQ(given->size(), Vector3(0.5f, 0.5f, 0.5f));

    // A copy keeps the size of its original; it does not fit itself again.
    renderer->size = {5, 5};
    // The renderer is now 5 by 5, so a copy that fitted itself again would show that instead of 3
    // by 1.5.
    eng::GameObject* copy = eng::Instantiate(sprite);
    ASSERT_NE(copy->GetComponent<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(copy->GetComponent<eng::BoxCollider>()->size(), Vector3(3, 1.5f, 0));
}

}  // namespace
