/*
 * Checks when 2D collision and trigger callbacks arrive, which objects get them and what a
 * Collision2D carries. ContactRecorder components append a line per callback to one shared log,
 * and the tests step the world and then count or compare those lines. The log outlives each test's
 * World, so the fixture clears it before anything is built. In the collision tests a ball from
 * Ball drops onto the box from Ground, whose top lies at y 0.5.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

// Recorders on different objects write to this one list, so its order is the order of delivery
// across objects.
std::vector<std::string> log;

// Records each contact callback as "<own object>.<Callback>(<other object>)".
class ContactRecorder : public MonoBehaviour {
public:
    std::function<void(const Collision2D&)> onCollisionEnter;
    Collision2D lastEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        // The entry is written before the hook runs, because the hook may throw or destroy the
        // other object, whose name is needed here.
        Note("CollisionEnter", c.collider);
        lastEnter = c;
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }
    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }

private:
    void Note(const char* what, Collider2D* other) {
        log.push_back(gameObject()->name() + "." + what + "(" + other->gameObject()->name() + ")");
    }
};

class Physics2DContactTest : public ::testing::Test {
protected:
    Physics2DContactTest() {
        log.clear();
        world.AddModule(std::make_unique<Physics2DModule>());
    }

    // Without a Rigidbody2D the ground is static and stays where it is.
    GameObject* Ground() {
        GameObject* go = GameObject::Create("ground");
        go->AddComponent<BoxCollider2D>()->set_size({10, 1});
        return go;
    }
    // With a radius of 0.5 the ball rests on the ground when its centre is at y 1.
    GameObject* Ball(Vector2 at) {
        GameObject* go = GameObject::Create("ball");
        go->transform()->set_position({at.x, at.y, 0});
        go->AddComponent<CircleCollider2D>()->set_radius(0.5f);
        go->AddComponent<Rigidbody2D>();
        return go;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    // Steps frames until the entry shows up (at most two seconds).
    bool StepUntil(const std::string& entry) {
        for (int i = 0; i < 120; ++i) {
            // Checking before each step means that an entry already in the log costs no step, and
            // that stepping ends with the frame that produced it.
            if (Count(entry) > 0) return true;
            world.Step();
        }
        // The last step of the loop is not followed by a check inside it, so its entries are
        // looked up here.
        return Count(entry) > 0;
    }

    World world;
};

TEST_F(Physics2DContactTest, CollisionEnterReachesBothSidesAfterTheStepWithContactPoints) {
    GameObject* ground = Ground();
    // The ball's lowest point starts at 0.7, which is 0.2 above the ground, so the contact begins
    // during the simulation and not at the start.
    GameObject* ball = Ball({0, 1.2f});
    ground->AddComponent<ContactRecorder>();
    auto* ballRecorder = ball->AddComponent<ContactRecorder>();
    ASSERT_TRUE(StepUntil("ball.CollisionEnter(ground)"));
    EXPECT_EQ(Count("ground.CollisionEnter(ball)"), 1);
    const Collision2D& c = ballRecorder->lastEnter;
    // The collision is seen from the ball: gameObject(), collider and rigidbody belong to the
    // object that was hit, while otherCollider and otherRigidbody are the ball's own.
    EXPECT_EQ(c.gameObject(), ground);
    EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(c.rigidbody, nullptr) << "the ground is static";
    // This one has to stop the test on failure, as the next lines read contacts[0].
    ASSERT_EQ(c.contactCount(), 1);
    EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3f) << "from the ground into the ball";
    EXPECT_GT(c.relativeVelocity.y, 0) << "the ground comes up at the falling ball";

    // Ten frames last 0.167 s, about eight physics steps, which leaves room above the five stays
    // asked for. The contact is never broken in that time, so no second enter may appear.
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_GT(Count("ball.CollisionStay(ground)"), 5);
    EXPECT_EQ(Count("ball.CollisionEnter(ground)"), 1);

    ball->transform()->set_position({0, 5, 0});
    // Two frames are longer than one physics step, so the lost contact is noticed for certain.
    world.Step();
    world.Step();
    EXPECT_EQ(Count("ball.CollisionExit(ground)"), 1);
    EXPECT_EQ(Count("ground.CollisionExit(ball)"), 1);
}

TEST_F(Physics2DContactTest, TriggersReportEnterStayExitInOrderAlsoToDisabledBehaviours) {
    GameObject* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->set_isTrigger(true);
    box->set_size({4, 1});
    // The recorder is switched off on purpose: trigger callbacks must reach it all the same.
    zone->AddComponent<ContactRecorder>()->set_enabled(false);
    GameObject* ball = Ball({0, 2});
    ball->GetComponent<Rigidbody2D>()->set_gravityScale(0);
    ball->GetComponent<Rigidbody2D>()->set_velocity({0, -5});
    // At 5 units per second the ball touches the zone when its centre is at y 1, after 0.2 s, and
    // leaves it at y -1, after 0.6 s. The 1.5 s stepped here cover the whole passage.
    for (int i = 0; i < 90; ++i) world.Step();

    std::vector<std::string> phases;
    // Runs of equal entries shrink to one, since the number of stays depends on timing. A second
    // enter, or a stay after the exit, would still show up as an extra phase.
    for (const auto& e : log)
        if (phases.empty() || phases.back() != e) phases.push_back(e);
    EXPECT_EQ(phases, (std::vector<std::string>{"zone.TriggerEnter(ball)", "zone.TriggerStay(ball)",
                                                "zone.TriggerExit(ball)"}));
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, -5, 1e-3f) << "triggers do not push";
}

TEST_F(Physics2DContactTest, CallbacksMayCreateAndDestroyBodies) {
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 1.2f});
    auto* recorder = ground->AddComponent<ContactRecorder>();
    GameObject* spawned = nullptr;
    // The hook runs again when the spawned box lands: it then destroys that box and makes another
    // one, after the entry the test waits for has been written.
    recorder->onCollisionEnter = [&](const Collision2D& c) {
        spawned = GameObject::Create("spawned");
        spawned->transform()->set_position({0, 3, 0});
        spawned->AddComponent<BoxCollider2D>();
        spawned->AddComponent<Rigidbody2D>();
        DestroyImmediate(c.collider->gameObject());
    };
    ball->AddComponent<ContactRecorder>();
    ASSERT_TRUE(StepUntil("ground.CollisionEnter(ball)"));
    EXPECT_EQ(Count("ball.CollisionEnter(ground)"), 0) << "the ball was gone before its turn";
    ASSERT_NE(spawned, nullptr);
    // The box falls two units, from a bottom edge at 2.5 to the ground at 0.5, in about 0.64 s,
    // well within the limit of StepUntil.
    EXPECT_TRUE(StepUntil("ground.CollisionEnter(spawned)")) << "the new body simulates from the next step";
    // Destroying one side of a contact ends it without an exit callback to the other.
    EXPECT_EQ(Count("ground.CollisionExit(ball)"), 0);
}

TEST_F(Physics2DContactTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    GameObject* ground = Ground();
    GameObject* ball = Ball({0, 1.2f});
    ground->AddComponent<ContactRecorder>()->onCollisionEnter = [](const Collision2D&) {
        throw std::runtime_error("boom");
    };
    // This second recorder on the same object must still be called after the first has thrown.
    // Both write their entry before any hook runs, hence the count of 2 below.
    ground->AddComponent<ContactRecorder>();
    ball->AddComponent<ContactRecorder>();
    ASSERT_TRUE(StepUntil("ball.CollisionEnter(ground)"));
    EXPECT_EQ(Count("ground.CollisionEnter(ball)"), 2);
    EXPECT_EQ(capture.Count("on ground failed: boom"), 1);
}

}  // namespace
