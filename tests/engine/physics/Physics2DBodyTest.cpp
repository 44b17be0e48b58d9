/*
 * Checks how Rigidbody2D bodies move while the world is stepped: gravity, hinges, kinematic
 * targets, transform writes, constraints, body types, materials and mass. Each test gets a fresh
 * World with a Physics2DModule, places bodies through Body, lets time pass through Step or Seconds
 * and then compares transforms, velocities or Physics2D queries with values worked out by hand.
 * The table-driven tests run their cases in that one world, so each case destroys its objects
 * before the next one puts new ones in the same place.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

class Physics2DBodyTest : public ::testing::Test {
protected:
    Physics2DBodyTest() { world.AddModule(std::make_unique<Physics2DModule>()); }

    // The collider keeps its default size, a unit box centred on the object, so the top of a body
    // is 0.5 above its position. Tests rely on this for ray hits and for the default mass.
    Rigidbody2D* Body(const char* name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>();
        return go->AddComponent<Rigidbody2D>();
    }
    // Turns seconds into frames at 60 per second; adding 0.5 makes the cast round to the nearest
    // frame, so 0.5 s gives 30 frames and 1 s gives 60. Physics advances in its own steps of 0.02
    // s, so 60 frames hold about 50 of them.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.Step();
    }

    World world;
};

TEST_F(Physics2DBodyTest, DynamicBodyFallsUnderGravityAndMovesItsTransform) {
    Rigidbody2D* rb = Body("crate", {0, 10});
    Seconds(1);
    // 50 steps of 0.02 s with semi-implicit Euler: 9.81 * 0.02^2 * (50 * 51 / 2).
    EXPECT_NEAR(rb->transform()->position().y, 10 - 5.003f, 0.01f);
    // Each of the 50 steps adds 9.81 * 0.02 = 0.1962 to the fall speed, which makes 9.81 after one
    // second.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(Physics2D::Raycast({0, 20}, {0, -1}).point.y, rb->transform()->position().y + 0.5f, 1e-3f)
        << "its collider went with it";
}

// The motor turns at 90 degrees per second, so one second gives 90 degrees when free and 45 when
// the upper limit stops it.
TEST_F(Physics2DBodyTest, HingeMotorTurnsTheBodyAndLimitsStopIt) {
    struct Case {
        bool useLimits;
        float expectedAngle;
    } cases[] = {{false, 90}, {true, 45}};
    for (const auto& c : cases) {
        Rigidbody2D* rb = Body("wheel", {2, 3});
        // Without gravity the motor is the only thing that moves the wheel.
        rb->set_gravityScale(0);
        auto* hinge = rb->gameObject()->AddComponent<HingeJoint2D>();
        hinge->set_motor({90, 1e6f});
        hinge->set_useMotor(true);
        hinge->set_limits({0, 45});
        hinge->set_useLimits(c.useLimits);
        // No connected body was set, yet the hinge has to count as connected: it then pins the
        // wheel to a fixed place in the world, which is why x stays at 2 below.
        ASSERT_TRUE(hinge->isConnected());
        Seconds(1);
        EXPECT_NEAR(hinge->jointAngle(), c.expectedAngle, 2) << c.useLimits;
        EXPECT_NEAR(rb->transform()->eulerAngles().z, c.expectedAngle, 2) << c.useLimits;
        EXPECT_NEAR(rb->transform()->position().x, 2, 1e-3f) << "it turns about its anchor";
        // The next case makes its wheel at the same spot, where a leftover one would overlap it.
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(Physics2DBodyTest, HingeHoldsABodyToItsConnectedBody) {
    Rigidbody2D* post = Body("post", {0, 0});
    post->set_bodyType(RigidbodyType2D::Static);
    Rigidbody2D* arm = Body("arm", {1, 0});
    auto* hinge = arm->gameObject()->AddComponent<HingeJoint2D>();
    // The anchor is in the arm's own space: with the arm at (1, 0), (-1, 0) lands on the centre of
    // the post at the origin.
    hinge->set_anchor({-1, 0});
    hinge->set_connectedBody(post);
    Seconds(1);
    // A pendulum about (0, 0): its distance from the pivot stays one metre while it swings down.
    const Vector3 p = arm->transform()->position();
    EXPECT_NEAR(glm::length(Vector2(p.x, p.y)), 1, 0.02f);
    // An arm that never moved would also pass the distance check, so this one proves that it
    // swung.
    EXPECT_LT(p.y, -0.1f);
}

TEST_F(Physics2DBodyTest, KinematicMovePositionArrivesAtTheNextStepAndStops) {
    Rigidbody2D* rb = Body("lift", {0, 0});
    rb->set_bodyType(RigidbodyType2D::Kinematic);
    world.Step();
    rb->MovePosition({0, 0.5f});
    // One frame of 1/60 s is shorter than a physics step of 0.02 s. Two frames last 0.033 s, so at
    // least one physics step falls within them and carries out the move.
    world.Step();
    world.Step();
    EXPECT_NEAR(rb->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 1e-4f);
    // The move must not leave a velocity behind that carries the lift past its target.
    Seconds(0.5f);
    EXPECT_NEAR(rb->position().y, 0.5f, 1e-4f);
}

TEST_F(Physics2DBodyTest, TransformMovedByCodeMovesTheBody) {
    Rigidbody2D* rb = Body("crate", {0, 0});
    rb->set_gravityScale(0);
    world.Step();
    rb->transform()->set_position({4, 4, 0});
    // No step runs between the transform write and these checks, so reading the body and querying
    // the world must each pick up the new position by themselves.
    EXPECT_NEAR(rb->position().x, 4, 1e-4f) << "synced before the query";
    EXPECT_NE(Physics2D::OverlapPoint({4, 4}), nullptr);
}

TEST_F(Physics2DBodyTest, ConstraintsFreezeTheirAxes) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves, turns;
    } cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePosition, false, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
    };
    for (const auto& c : cases) {
        Rigidbody2D* rb = Body("crate", {0, 0});
        rb->set_gravityScale(0);
        rb->set_constraints(c.constraints);
        rb->set_velocity({1, 1});
        rb->set_angularVelocity(90);
        // In half a second a free axis moves about 0.5 units and a free rotation turns about 45
        // degrees, well clear of the thresholds 0.1 and 5 below.
        Seconds(0.5f);
        const Vector3 p = rb->transform()->position();
        const std::string name = EnumName(c.constraints);
        EXPECT_EQ(std::abs(p.x) > 0.1f, c.xMoves) << name;
        EXPECT_EQ(std::abs(p.y) > 0.1f, c.yMoves) << name;
        EXPECT_EQ(std::abs(DeltaAngle(0, rb->rotation())) > 5, c.turns) << name;
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(Physics2DBodyTest, OnlySimulatedDynamicBodiesFall) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        bool simulated;
        bool falls;
    } cases[] = {
        {"dynamic", RigidbodyType2D::Dynamic, true, true},
        {"kinematic", RigidbodyType2D::Kinematic, true, false},
        {"static", RigidbodyType2D::Static, true, false},
        {"not simulated", RigidbodyType2D::Dynamic, false, false},
    };
    for (const auto& c : cases) {
        Rigidbody2D* rb = Body(c.name, {0, 0});
        rb->set_bodyType(c.type);
        rb->set_simulated(c.simulated);
        // A falling body drops about 1.28 units in these 25 physics steps (9.81 * 0.02^2 * (25 *
        // 26 / 2)), far more than the 0.1 tested for.
        Seconds(0.5f);
        EXPECT_EQ(rb->transform()->position().y < -0.1f, c.falls) << c.name;
        // The point follows the body's current height because the dynamic one has fallen away from
        // the origin. Kinematic and static bodies are still found by queries; a body that is not
        // simulated is not.
        EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, rb->transform()->position().y)) != nullptr, c.simulated) << c.name;
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(Physics2DBodyTest, MaterialsSetBounceAndFriction) {
    struct Case {
        PhysicsMaterial2D material;
        bool bounces;      // comes back up fast after landing
        float slideSpeed;  // sideways speed after a second on the ground
    } cases[] = {
        {{0, 0}, false, 2},
        {{0, 1}, true, 2},
        {{1, 0}, false, 0},
    };
    for (const auto& c : cases) {
        GameObject* ground = GameObject::Create("ground");
        auto* floor = ground->AddComponent<BoxCollider2D>();
        floor->set_size({100, 1});
        floor->set_sharedMaterial(c.material);
        Rigidbody2D* rb = Body("crate", {0, 2});
        // Both surfaces get the same material, so the outcome does not hang on how two different
        // values would be combined.
        rb->GetComponent<BoxCollider2D>()->set_sharedMaterial(c.material);
        // With its rotation frozen, the box can only be slowed by friction, not tipped over.
        rb->set_constraints(RigidbodyConstraints2D::FreezeRotation);
        float rebound = 0;
        // The box falls one unit, from a bottom edge at 1.5 to the floor's top at 0.5, and lands
        // after about 0.45 s at roughly 4.4 units per second. One second therefore covers the
        // landing and the rebound, and a full bounce clears the threshold of 2.
        for (int i = 0; i < 60; ++i) {
            world.Step();
            rebound = std::max(rebound, rb->velocity().y);
        }
        EXPECT_EQ(rebound > 2, c.bounces) << c.material.friction << "/" << c.material.bounciness;
        // The slide needs a box at rest on the floor, which the bouncing one is not. At friction 1
        // a speed of 2 is used up in about 0.2 s, so the second that follows is ample.
        if (c.material.bounciness == 0) {
            rb->set_velocity({2, 0});
            Seconds(1);
            EXPECT_NEAR(rb->velocity().x, c.slideSpeed, 0.05f) << c.material.friction;
        }
        DestroyImmediate(ground);
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(Physics2DBodyTest, MassScalesImpulses) {
    Rigidbody2D* rb = Body("crate", {0, 0});
    rb->set_gravityScale(0);
    EXPECT_NEAR(rb->mass(), 1, 1e-4f) << "a unit box of density 1";
    rb->set_mass(4);
    rb->AddForce({8, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity by impulse / mass, here 8 / 4 = 2, and does so at once: no
    // step has run.
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
}

}  // namespace
