/*
 * Plays the skeletal animations of the start screen, the opening cartoon, the garden dragon and
 * the garage doors, and checks which clip runs and when it ends. Each test loads its own scene,
 * finds the armature by path and advances simulated time between checks. Record attaches a
 * completion listener that fills completes and times, with t0 as the zero point where a test sets
 * it. The room tests also move the main camera, because what is in view decides whether the dragon
 * flies and whether a door can be tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Time.h"
#include "engine/core/EngineScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"
#include "game/framework/DoorType.h"
#include "game/shell/Main_YiLong.h"
#include "game/shell/Start_lny.h"

namespace {

// The shipped scenes with their armature files, played on simulated time.
class ShellArmatureTest : public ::testing::Test {
protected:
    // No scene is loaded here because the tests start from different ones, "Start" or "Main".
    void SetUp() override { RegisterGameComponents(); }

    // Gives null both for a path that is not found and for an object without an armature, so
    // callers test the result before using it.
    eng::Armature* ArmatureAt(const char* path) {
        eng::GameObject* go = h.Find(path);
        return go ? go->GetComponent<eng::Armature>() : nullptr;
    }
    // Every completion an armature raises, with the time since `t0`.
    void Record(eng::Armature* a, const std::string& who) {
        // The listener keeps its own copy of the name and stays attached. Recording the same
        // armature twice would enter each completion twice.
        a->AddEventListener(eng::AnimationEvent::kComplete, [this, who](const eng::AnimationEvent& e) {
            completes.push_back(who + ":" + e.animationName);
            times.push_back(eng::Time::time() - t0);
        });
    }
    // Always goes forward, so each call puts the room just left on the back stack. The 4 s outlast
    // a whole switch.
    void EnterRoom(SceneNameType room) {
        DontDestory::Instance()->LoadSceneFakeAsync(room, true);
        h.Advance(4);
    }
    bool On(SceneNameType scene) {
        auto& objs = MyGlobal::Instance()->allSceneObj;
        return objs.contains(scene) && objs[scene] && objs[scene]->activeSelf();
    }
    // A root object of the "Start" scene, switched off or not.
    eng::GameObject* OffRoot(const std::string& name) {
        // Walks the scene's roots because a lookup by path does not return objects that are
        // switched off. The "Start" scene must be loaded.
        for (eng::Transform* t : h.world().GetScene("Start")->rootTransforms())
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    void CameraAt(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        // Only x changes; the height and depth of the camera stay as the scene set them.
        cam->set_position({x, cam->position().y, cam->position().z});
    }
    void TapObject(const std::string& path) {
        eng::GameObject* go = h.Find(path);
        // A failed assertion leaves only this helper, so the calling test goes on without the tap.
        ASSERT_NE(go, nullptr) << path;
        h.TapWorld(go->transform()->position());
    }

    eng::testing::Harness h;
    std::vector<std::string> completes;
    std::vector<float> times;
    float t0 = 0;
};

}  // namespace

TEST_F(ShellArmatureTest, StartMascotWavesAndItsWandFollowsTheWandBone) {
    h.LoadScene("Start");
    h.Step(2);
    h.Tap({960, 540});  // the brand video skipped: the start screen shows
    h.Step(3);
    eng::Armature* mascot = ArmatureAt("Main Camera/StartUI/Mascot/lny");
    ASSERT_TRUE(mascot && mascot->armatureData());
    EXPECT_EQ(mascot->lastAnimationName(), "idle");
    eng::Transform* wand = h.Find("Main Camera/StartUI/Mascot/Wand")->transform();
    std::vector<eng::Vector3> seen;
    for (int i = 0; i < 3; ++i) {
        h.Advance(0.3f);
        const eng::Bone* bone = mascot->GetBone("wand");
        ASSERT_NE(bone, nullptr);
        // The bone's x and y are relative to the armature, so they are turned into world
        // coordinates before being compared with the wand.
        const eng::Vector3 expected = mascot->transform()->TransformPoint({bone->x(), bone->y(), 0});
        // The wand is placed in the routine pass, before the armature poses for the frame.
        EXPECT_NEAR(glm::distance(wand->position(), expected), 0, 0.05f) << "frame " << i;
        seen.push_back(wand->position());
    }
    // The samples are 0.3 s apart. A wand that stood still beside a still bone would pass the
    // distance check above but not this one.
    EXPECT_GT(glm::distance(seen[0], seen[1]), 0.01f) << "the wand moves with the waving arm";
    EXPECT_TRUE(mascot->isPlaying());
}

TEST_F(ShellArmatureTest, OpeningCartoonPlaysBothClipsThenOpensTheLoadingScene) {
    h.LoadScene("Start");
    h.Step(2);
    eng::GameObject* cartoon = OffRoot("OPAnim");
    ASSERT_NE(cartoon, nullptr);
    EXPECT_FALSE(cartoon->activeSelf()) << "not on the shipped start-up path";
    // The children are reached through the parent's transform, since the cartoon is still switched
    // off at this point.
    eng::Armature* left = cartoon->transform()->Find("Left")->gameObject()->GetComponent<eng::Armature>();
    eng::Armature* right = cartoon->transform()->Find("Right")->gameObject()->GetComponent<eng::Armature>();
    ASSERT_TRUE(left && right);
    cartoon->SetActive(true);
    // Time zero is the moment the cartoon is switched on; the hold of 0.8 s and both clips are
    // counted from here.
    t0 = eng::Time::time();
    Record(left, "left");
    Record(right, "right");
    h.Step();
    // Together with the step before it this is a little over 0.7 s, still inside the 0.8 s hold;
    // the next 0.2 s goes past it.
    h.Advance(0.7f);
    EXPECT_FALSE(left->isPlaying()) << "held on the first frame";
    EXPECT_EQ(left->lastAnimationName(), "pian1");
    h.Advance(0.2f);
    EXPECT_TRUE(left->isPlaying());
    h.Advance(4.5f);  // 0.8 + 2 s of pian1, 0.5 s, 2 s of piantou2
    ASSERT_EQ(completes, (std::vector<std::string>{"left:pian1", "right:piantou2"}));
    // The first clip ends at 0.8 + 2 = 2.8 s. After a pause of 0.5 s the second runs for 2 s and
    // ends at 5.3 s.
    EXPECT_NEAR(times[0], 2.8f, 0.05f);
    EXPECT_NEAR(times[1], 5.3f, 0.05f);
    // The time is now about 5.4 s, just after the second clip, and the next scene must not be
    // there yet. By about 6 s it has to be.
    EXPECT_FALSE(h.world().IsSceneLoaded("Loading"));
    h.Advance(0.6f);
    EXPECT_TRUE(SaveReadInfo::Instance()->DataInfo().watchedOPAnim);
    EXPECT_TRUE(h.world().IsSceneLoaded("Loading"));
}

TEST_F(ShellArmatureTest, GardenDragonFliesOnceEachTimeItScrollsIntoView) {
    h.LoadScene("Main");
    h.Advance(1);
    EnterRoom(SceneNameType::Garden);
    ASSERT_TRUE(On(SceneNameType::Garden));
    auto* dragon = h.Find("MyGlobal/Garden/YiLong")->GetComponent<Main_YiLong>();
    ASSERT_TRUE(dragon && dragon->UAC);
    // The animation sits on an object of its own, which is switched off out of view while the
    // component that watches for the camera lives on.
    eng::GameObject* anim = dragon->UAC->gameObject();
    CameraAt(0);
    h.Advance(1.1f);
    EXPECT_FALSE(anim->activeSelf()) << "out of view";

    CameraAt(14);
    // Attached before any time passes at the new camera position, so the first flight cannot end
    // unrecorded.
    Record(dragon->UAC.get(), "dragon");
    h.Advance(1.1f);
    EXPECT_TRUE(anim->activeSelf());
    EXPECT_EQ(dragon->UAC->lastAnimationName(), "hd");
    // The dragon has now been in view for 4.6 s in all; a looping clip or a restarted flight would
    // have left a second entry.
    h.Advance(3.5f);
    EXPECT_EQ(completes, std::vector<std::string>{"dragon:hd"}) << "once, while it stays in view";
    EXPECT_TRUE(anim->activeSelf());

    // Leaving the view is what allows the next flight, so the camera has to go away and come back;
    // waiting longer in view would not do.
    CameraAt(0);
    h.Advance(1.1f);
    EXPECT_FALSE(anim->activeSelf()) << "re-armed out of view";
    CameraAt(14);
    h.Advance(1.1f);
    EXPECT_TRUE(dragon->UAC->isPlaying()) << "and plays again on the way back";
}

TEST_F(ShellArmatureTest, SkeletalDoorsOpenOnTheFirstTapAndStayOpen) {
    h.LoadScene("Main");
    h.Advance(1);
    EnterRoom(SceneNameType::Cheku);
    ASSERT_TRUE(On(SceneNameType::Cheku));
    // Every way into the garage but the first comes from the garden, so going back leads there.
    struct Case {
        const char* door;
        SceneNameType leadsTo;
    };
    // The order matters. The first entry comes from home, so BackDoor tried first would lead to
    // SelectRoom; after GardenDoor the garage is entered again from the garden, which is then on
    // top of the stack.
    for (const Case c : {Case{"GardenDoor", SceneNameType::Garden}, Case{"BackDoor", SceneNameType::Garden}}) {
        SCOPED_TRACE(c.door);
        const std::string path = std::string("MyGlobal/Cheku/") + c.door;
        eng::GameObject* door = h.Find(path);
        ASSERT_NE(door, nullptr);
        eng::Armature* leaf = ArmatureAt((path + "/DoorAnim").c_str());
        ASSERT_TRUE(leaf && leaf->armatureData());
        CameraAt(door->transform()->position().x);
        h.Step();
        // Cleared for each door, so the completion checked below can only be that of the door just
        // tapped.
        completes.clear();
        Record(leaf, c.door);
        TapObject(path);
        EXPECT_TRUE(door->GetComponent<DoorType>()->isDoorOpen);
        EXPECT_EQ(leaf->lastAnimationName(), "open");
        // One second is enough for the "open" clip to finish and be recorded.
        h.Advance(1);
        EXPECT_EQ(completes, std::vector<std::string>{std::string(c.door) + ":open"});
        EXPECT_TRUE(On(SceneNameType::Cheku)) << "the first tap only opens";

        TapObject(path);
        h.Advance(4);
        EXPECT_TRUE(On(c.leadsTo));
        EnterRoom(SceneNameType::Cheku);
        ASSERT_TRUE(On(SceneNameType::Cheku));
        EXPECT_TRUE(door->GetComponent<DoorType>()->isDoorOpen) << "a skeletal door stays open";
        // Arriving again may place the camera elsewhere, so it is brought back to the door before
        // the tap.
        CameraAt(door->transform()->position().x);
        h.Step();
        TapObject(path);
        h.Advance(4);
        EXPECT_TRUE(On(c.leadsTo)) << "one tap after coming back";
        // Puts the game back in the garage, where the next door is looked up.
        EnterRoom(SceneNameType::Cheku);
    }
}
