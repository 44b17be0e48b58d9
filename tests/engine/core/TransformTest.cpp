/*
 * Checks the arithmetic of transforms: reading Euler angles back, combining poses through parents,
 * changing parents and inverting points. Results are compared with a small tolerance because they
 * pass through floating point rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(TransformTest, EulerReadBackIsNormalisedTo0To360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}}, {{0, 0, 360}, {0, 0, 0}},
        {{30, 0, 0}, {30, 0, 0}},   {{0, -45, 0}, {0, 315, 0}}, {{10, 20, 30}, {10, 20, 30}},
    };
    World world;
    Transform* t = GameObject::Create("t")->transform();
    for (const auto& c : cases) {
        t->set_localEulerAngles(c.in);
        const Vector3 e = t->localEulerAngles();
        // The range is checked apart from the value: for an expected 0, a result of -0.0005 would
        // pass the tolerance but is out of range.
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        ExpectNear(e, c.out);
    }
}

TEST(TransformTest, WorldPoseFollowsParentsAndSetParentKeepsWorldPose) {
    World world;
    Transform* parent = GameObject::Create("p")->transform();
    Transform* child = GameObject::Create("c", parent)->transform();
    parent->set_position({10, 0, 0});
    parent->set_localScale({2, 2, 1});
    parent->set_localEulerAngles({0, 0, 90});
    child->set_localPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns by 90
    // degrees to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    Transform* other = GameObject::Create("o")->transform();
    other->set_position({-5, 0, 0});
    child->SetParent(other);
    ExpectNear(child->position(), {10, 2, 0});
    // The world position is kept, so the local one is worked out anew: 10 - (-5) = 15.
    ExpectNear(child->localPosition(), {15, 2, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    // With false the local values are kept instead, and the object moves in the world, here to (6,
    // 30, 0).
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {15, 2, 0});
}

TEST(TransformTest, ZeroScaleDoesNotPoisonInverse) {
    World world;
    Transform* t = GameObject::Create("t")->transform();
    // Inverting this scale naively means dividing by zero, and infinity times zero is NaN.
    t->set_localScale({0, 0, 0});
    const Vector3 p = t->InverseTransformPoint({1, 1, 0});
    EXPECT_FALSE(std::isnan(p.x));
}
