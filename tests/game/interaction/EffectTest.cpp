/*
 * Runs an effect through its timed disposal and checks whether its object survives, stays active
 * and reports being collected. Each run moves the harness clock to either side of the expected
 * moment, so both a disposal that comes too early and one that never comes would fail.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/Effect.h"

// An effect disposes of itself delayTime after it was enabled; switched off early, only a pending
// destruction still happens, and its run-time listeners are dropped.
TEST(EffectTest, DisposalByTypeAndEarlyDeactivation) {
    struct Case {
        Effect::DestroyType type;
        bool hideEarly;
        bool alive, active;
        int collected;
    };
    const Case cases[] = {
        {Effect::DestroyType::gameobjectPoolCollect, false, true, false, 1},
        {Effect::DestroyType::destroy, false, false, false, 1},
        {Effect::DestroyType::justHide, false, true, false, 1},
        {Effect::DestroyType::destroy, true, false, false, 0},
        {Effect::DestroyType::justHide, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.type) + (c.hideEarly ? " hidden early" : ""));
        eng::testing::Harness h;
        eng::GameObject* go = eng::GameObject::Create("Smoke");
        // Inactive while it is set up, so that destroyType is already in place when enabling
        // starts the timer.
        go->SetActive(false);
        Effect* fx = go->AddComponent<Effect>();
        fx->destroyType = c.type;
        go->SetActive(true);
        int collected = 0;
        fx->onCollect.Add([&] { ++collected; });
        // The raw pointer can't tell that its object was destroyed; this reference then turns
        // false, and the active state is read only while it holds.
        eng::Ref<eng::GameObject> ref(go);
        h.Advance(0.5f);
        if (c.hideEarly) go->SetActive(false);
        h.Advance(1);
        EXPECT_EQ(static_cast<bool>(ref), c.alive);
        if (ref) {
            EXPECT_EQ(ref->activeSelf(), c.active);
        }
        EXPECT_EQ(collected, c.collected);
    }
}

TEST(EffectTest, DelayDestroyReplacesTheRunningTimer) {
    eng::testing::Harness h;
    eng::GameObject* go = eng::GameObject::Create("Bubbles");
    Effect* fx = go->AddComponent<Effect>();
    fx->DelayDestroy(Effect::DestroyType::justHide, 3);
    h.Advance(2);
    EXPECT_TRUE(go->activeSelf()) << "the 1 s timer of enabling was replaced";
    h.Advance(1.1f);
    EXPECT_FALSE(go->activeSelf());
    // Enabling starts the count afresh with the stored 3 s: still shown after 2.9 s, hidden by 3.1
    // s.
    go->SetActive(true);
    h.Advance(2.9f);
    EXPECT_TRUE(go->activeSelf()) << "the last delay is kept for the next use";
    h.Advance(0.2f);
    EXPECT_FALSE(go->activeSelf());
}
