/*
 * Steps small behaviours frame by frame in a harness that is rebuilt for each test, and checks
 * what they leave in the world: a camera's position, a list of audio sources, a loading count and
 * the active scene. The loading tests pass their input through the global scenename::SceneName,
 * which the harness does not own, so they set and clear it themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/kit/AudionManager.h"
#include "game/kit/CameTaget.h"
#include "game/kit/LoadingScene.h"
#include "game/kit/scenename.h"

namespace {

class UtilityBehavioursTest : public ::testing::Test {
protected:
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
};

// The following camera keeps the target's x (plus offset) and its own y (plus offset) inside the
// fixed strip; at either end it rests at y 0 and z -10.
TEST_F(UtilityBehavioursTest, TheFollowingCameraStaysInsideItsStrip) {
    struct Case {
        const char* name;
        float targetX;
        eng::Vector3 offset;
        eng::Vector3 after;  // one frame later, from (0, 2, 5)
    };
    // In the first row x is 5 + 1 = 6 and y stays 2; in the second y is 2 + 0.5 = 2.5. The end
    // rows use an offset z of -3, so the expected -10 there cannot have come from the offset.
    const Case cases[] = {
        {"inside the strip", 5, {1, 0, -10}, {6, 2, -10}},
        {"a y offset drifts a step a frame", 5, {0, 0.5f, -10}, {5, 2.5f, -10}},
        {"at the left end", -0.3f, {0, 0.5f, -3}, {CameTaget::kLeft, 0, -10}},
        {"past the left end", -40, {1, 0, -3}, {CameTaget::kLeft, 0, -10}},
        {"past the right end", 100, {0, 0.5f, -3}, {CameTaget::kRight, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* target = eng::GameObject::Create("Target");
        target->transform()->set_position({c.targetX, -7, 0});
        eng::GameObject* cam = eng::GameObject::Create("FollowCam");
        cam->transform()->set_position({0, 2, 5});
        auto* follow = cam->AddComponent<CameTaget>();
        follow->Target.Reset(target->transform());
        follow->offset = c.offset;
        h.Step();
        const eng::Vector3 p = cam->transform()->position();
        EXPECT_NEAR(p.x, c.after.x, 1e-4f);
        EXPECT_NEAR(p.y, c.after.y, 1e-4f);
        EXPECT_NEAR(p.z, c.after.z, 1e-4f);
        // The follower goes before its target, and both go before the next case builds its own
        // pair.
        eng::DestroyImmediate(cam);
        eng::DestroyImmediate(target);
    }
}

// One list of sources on one object, which plays nothing by itself.
TEST_F(UtilityBehavioursTest, TheSoundListKeepsItsSourcesOnOneObject) {
    AudionManager* manager = AudionManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(AudionManager::GetInstance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "AudionManager");

    auto ding = eng::AudioClip::Silent("ding", 1);
    auto dong = eng::AudioClip::Silent("dong", 1);
    eng::AudioSource* a = manager->AddSound(ding);
    eng::AudioSource* b = manager->AddSound(dong);
    ASSERT_EQ(manager->GetSoundPoolList().size(), 2u);
    EXPECT_EQ(a->gameObject(), manager->gameObject());
    EXPECT_EQ(a->clip(), ding);
    EXPECT_FALSE(a->isPlaying());

    manager->ChangeClip(a, dong);
    EXPECT_EQ(a->clip(), dong);
    // Only the list entry goes: the list drops to one while the object still carries two
    // AudioSource components.
    manager->RemoveScound(a);
    ASSERT_EQ(manager->GetSoundPoolList().size(), 1u);
    EXPECT_EQ(manager->GetSoundPoolList().front().get(), b);
    EXPECT_EQ(manager->gameObject()->GetComponents<eng::AudioSource>().size(), 2u) << "the source itself stays";

    // This takes the manager and its sources along, so manager, a and b must not be used below.
    eng::DestroyImmediate(manager->gameObject());
    AudionManager* again = AudionManager::GetInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetSoundPoolList().empty()) << "a new one after the old one is gone";
}

// The count climbs by one a frame toward the load's progress, to 100 once the load is ready, and
// only then does the new scene take over.
TEST_F(UtilityBehavioursTest, TheLoadingCountClimbsAFrameAtATimeAndHoldsTheSceneUntil100) {
    RegisterGameComponents();
    scenename::SceneName = "Start";
    // The scene switch destroys this component; the Ref then tests false, which is how the loop
    // notices the end.
    eng::Ref<LoadingScene> loading(eng::GameObject::Create("Loading")->AddComponent<LoadingScene>());
    h.Step();
    ASSERT_TRUE(loading->async);
    // A shared copy keeps the operation readable after the component is gone.
    const std::shared_ptr<eng::AsyncOperation> load = loading->async;
    int shown = loading->nowProcess;
    int frames = 0;
    // The cap of 200 ends the loop if the switch never comes.
    while (loading && frames < 200) {
        EXPECT_EQ(load->allowSceneActivation, shown >= 100) << "held below 100, at " << shown;
        if (shown < 100) {
            EXPECT_NE(eng::World::Current().activeScene()->name(), "Start");
        }
        h.Step();
        ++frames;
        if (!loading) break;  // the new scene has taken over
        // Standing still is allowed: from 41, both 41 and 42 pass and 43 fails.
        ASSERT_LE(loading->nowProcess - shown, 1) << "at most one a frame";
        shown = loading->nowProcess;
    }
    // The step that reaches 100 may also switch scenes, leaving 99 as the last value read.
    EXPECT_GE(shown, 99) << "the count seen last before the switch";
    EXPECT_GE(frames, 100);
    EXPECT_TRUE(load->allowSceneActivation);
    h.Step(2);
    EXPECT_EQ(eng::World::Current().activeScene()->name(), "Start");
    scenename::SceneName.clear();
}

TEST_F(UtilityBehavioursTest, WithoutASceneNameNothingLoads) {
    // Cleared here too, so the result does not depend on which test ran before.
    scenename::SceneName.clear();
    auto* loading = eng::GameObject::Create("Loading")->AddComponent<LoadingScene>();
    h.Step(3);
    EXPECT_FALSE(loading->async);
    EXPECT_EQ(loading->nowProcess, 0);
    EXPECT_TRUE(h.log().Contains("no scene to load"));
}

}  // namespace
