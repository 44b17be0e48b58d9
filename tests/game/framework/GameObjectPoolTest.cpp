/*
 * Checks how the pool hands out, takes back and purges objects stored under a key. An inactive
 * object counts as free, so the tests switch objects on after taking them and compare pointers to
 * see whether one was reused. Game time drives the purge and the delayed releases.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "game/framework/GameObjectPool.h"

namespace {

class GameObjectPoolTest : public ::testing::Test {
protected:
    GameObjectPoolTest() {
        pool = GameObjectPool::Instance();
        smoke = eng::GameObject::Create("smoke");
        smoke->SetActive(false);  // a template stand-in; copies of an inactive original start inactive
        h.Step();                 // the pool's first frame: its purge clock starts at 1/60 s
    }
    // The copy has to be switched on here: left inactive it would count as free, and the next call
    // would get the same object.
    eng::GameObject* Make() {
        eng::GameObject* o = pool->CreateObject("smoke", smoke, {0, 0, 0});
        o->SetActive(true);
        return o;
    }
    // Steps until game time reaches t.
    void AdvanceTo(float t) { h.Advance(t - eng::Time::time()); }

    eng::testing::Harness h;
    GameObjectPool* pool = nullptr;
    eng::GameObject* smoke = nullptr;
};

TEST_F(GameObjectPoolTest, ReusesAFreedObjectAtTheNewPoseUnderTheNewParent) {
    eng::GameObject* first = Make();
    eng::GameObject* second = Make();
    EXPECT_NE(first, second);

    pool->MyDestory(first);
    eng::Transform* parent = eng::GameObject::Create("parent")->transform();
    parent->set_position({10, 0, 0});
    const eng::Quaternion turn = eng::EulerToQuaternion({0, 0, 90});
    eng::GameObject* again = pool->CreateObject("smoke", smoke, {1, 2, 3}, turn, parent);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), parent);
    // The pose is given in world space: the parent stands at x = 10, yet the object ends up at 1,
    // 2, 3.
    EXPECT_NEAR(glm::distance(again->transform()->position(), eng::Vector3(1, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(again->transform()->eulerAngles().z, 90, 1e-3);

    pool->MyDestory(second);
    eng::GameObject* scaled = pool->CreateObjectScale("smoke", smoke, {0, 0, 0}, turn, nullptr, {2, 2, 2});
    EXPECT_EQ(scaled, second);
    EXPECT_EQ(scaled->transform()->localScale(), eng::Vector3(2, 2, 2));
    // Both objects are in use again, so the pool has nothing free under this key.
    EXPECT_EQ(pool->FindUsable("smoke"), nullptr);
}

TEST_F(GameObjectPoolTest, PurgeDestroysOnlyWhatIsStillFreeAtTheTick) {
    eng::GameObject* reused = Make();
    eng::GameObject* freed = Make();
    eng::Ref<eng::GameObject> freedRef(freed), reusedRef(reused);
    AdvanceTo(20);
    pool->MyDestory(reused);
    pool->MyDestory(freed);
    AdvanceTo(25);
    // Shows that no purge has come since both were freed at 20 s. Taking one back now leaves a
    // single free object for the tick before 31 s.
    EXPECT_EQ(Make(), reused);  // the first free entry
    AdvanceTo(31);
    EXPECT_FALSE(freedRef);
    EXPECT_TRUE(reusedRef);
}

TEST_F(GameObjectPoolTest, DelayedReleaseActsOnTheSameUseOnly) {
    eng::GameObject* o = Make();
    // Even a delay of zero waits for the next step, so the caller can go on using the object for
    // the rest of the call.
    pool->MyDestory(o, 0);
    EXPECT_TRUE(o->activeSelf());  // not inside the call
    h.Step();
    EXPECT_FALSE(o->activeSelf());

    // Freed, handed out again, then the old delayed release comes due: it leaves the new use alone.
    Make();
    // Due in 0.5 s, but the release on the next line ends this use first. The pointer is the same
    // after reuse, so the pool has to tell the uses apart.
    pool->MyDestory(o, 0.5f);
    pool->MyDestory(o);
    EXPECT_EQ(Make(), o);
    h.Advance(0.6f);
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(GameObjectPoolTest, AnObjectDestroyedInTheFrameItWasGivenBackIsNotHandedOut) {
    eng::GameObject* doomed = Make();
    // Destroy takes effect later in the frame, so the object still exists when the pool takes it
    // back and looks for a free one.
    eng::Destroy(doomed);
    pool->MyDestory(doomed);
    eng::GameObject* made = Make();
    EXPECT_NE(made, doomed);
    // Lets the pending destruction happen; had the doomed object been handed out, it would be gone
    // now.
    h.Step();
    EXPECT_TRUE(eng::IsAlive(made));
}

TEST_F(GameObjectPoolTest, SkipsDeadEntriesAndActiveObjectsUnderInactiveParents) {
    eng::GameObject* a = Make();
    eng::GameObject* b = Make();
    eng::GameObject* scene = eng::GameObject::Create("scene");
    b->transform()->SetParent(scene->transform());
    scene->SetActive(false);
    EXPECT_EQ(pool->FindUsable("smoke"), nullptr);  // b is active itself, only its parent is off

    pool->MyDestory(a);
    // Removes the object at once while its entry is still in the pool, so the search has to pass
    // over a dead entry.
    eng::DestroyImmediate(a);
    EXPECT_EQ(pool->FindUsable("smoke"), nullptr);
    EXPECT_EQ(pool->FindUsable("unknown"), nullptr);

    // Releases what is in use under the key, including b, whose parent is inactive. Once b itself
    // is switched off it can be found again.
    pool->MyDestory_Key("smoke");
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->FindUsable("smoke"), b);
}

}  // namespace
