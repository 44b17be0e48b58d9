/*
 * Checks how the dark layer's alpha is built from lamp steps and a night share, faded in, and
 * remembered per scene. In the expected values one ChangeLight step is worth 0.05, night adds 0.3,
 * and changes made within a scene stop at 0.75. Leaving stores the darkness without the night
 * share in eachSceneLight, and arriving adds the share again if it is night. DontDestory::isDay is
 * static, so the fixture sets it back to day around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/DontDestory.h"

namespace {

// A light with a per-scene global that does not run its own arrival routine, and helpers that play
// the two halves of a scene switch.
class MyGlobalLightTest : public ::testing::Test {
protected:
    void SetUp() override {
        DontDestory::isDay = true;
        global = eng::GameObject::Create("Global")->AddComponent<MyGlobal>();
        global->set_enabled(false);
        global->ActiveScene_Enum = SceneNameType::Keting;
        light = eng::GameObject::Create("Light")->AddComponent<MyGlobalLight>();
        h.Step();
    }
    void TearDown() override { DontDestory::isDay = true; }

    float Alpha() const { return light->darkSR->color.a; }
    // 0.3 s outlasts the 0.2 s fade, so the alpha read afterwards is the final one.
    void Settle() { h.Advance(0.3f); }
    void Leave() { MyEvent::Instance()->_GetMyData(); }
    // The active scene changes before the arrival event is sent. Leave has to run earlier, while
    // ActiveScene_Enum still names the old scene, so that the darkness is remembered under the
    // right key.
    void Arrive(SceneNameType scene) {
        global->ActiveScene_Enum = scene;
        MyEvent::Instance()->_LoadSceneDone(scene);
        Settle();
    }
    void GoTo(SceneNameType scene) {
        Leave();
        Arrive(scene);
    }

    eng::testing::Harness h;
    MyGlobal* global = nullptr;
    MyGlobalLight* light = nullptr;
};

TEST_F(MyGlobalLightTest, LayerStartsHiddenAndTransparentOverTheWholeView) {
    EXPECT_FALSE(light->darkSR->enabled());
    EXPECT_EQ(light->darkSR->color, eng::Color(0, 0, 0, 0));
    EXPECT_EQ(light->darkSR->sortingOrder, 20);
    EXPECT_EQ(light->transform()->localScale(), eng::Vector3(10000, 10000, 1));
    EXPECT_EQ(light->eachSceneLight.at(SceneNameType::Keting), eng::Color(0, 0, 0, 0));
}

TEST_F(MyGlobalLightTest, NightShareIsAddedOnArrivalAboveTheLimitAndLeftOutWhenRemembered) {
    light->eachSceneLight[SceneNameType::Canting] = eng::Color(0, 0, 0, 0.6f);
    DontDestory::isDay = false;
    GoTo(SceneNameType::Canting);
    EXPECT_TRUE(light->darkSR->enabled());
    // 0.6 remembered plus 0.3 for night gives 0.9, as arrival does not apply the 0.75 limit. The
    // next lamp step does: 0.95 is cut to 0.75, and leaving then stores 0.75 - 0.3 = 0.45.
    EXPECT_NEAR(Alpha(), 0.9f, 1e-5);

    light->ChangeLight(true, 1);
    Settle();
    EXPECT_NEAR(Alpha(), 0.75f, 1e-5);

    GoTo(SceneNameType::Keting);
    EXPECT_NEAR(light->eachSceneLight.at(SceneNameType::Canting).a, 0.45f, 1e-5);
}

TEST_F(MyGlobalLightTest, LampsDarkenedToZeroAtNightRememberANegativeAlphaAndComeBackAtZero) {
    DontDestory::isDay = false;
    GoTo(SceneNameType::Canting);
    EXPECT_NEAR(Alpha(), 0.3f, 1e-5);  // first visit at night
    // Six steps take off 0.3 and bring the visible alpha to 0. Without the night share that is
    // remembered as -0.3, which must not be clamped, or the lamps would come back at 0.3 instead
    // of 0.
    light->ChangeLight(false, 6);
    Settle();
    EXPECT_NEAR(Alpha(), 0, 1e-5);

    GoTo(SceneNameType::Keting);
    EXPECT_NEAR(light->eachSceneLight.at(SceneNameType::Canting).a, -0.3f, 1e-5);
    GoTo(SceneNameType::Canting);
    EXPECT_NEAR(Alpha(), 0, 1e-5);
}

TEST_F(MyGlobalLightTest, DayAndNightSwitchGoesBackToTheSameDarknessUnlessALimitCutIt) {
    GoTo(SceneNameType::Canting);
    EXPECT_NEAR(Alpha(), 0, 1e-5);  // first visit by day
    light->ChangeLight(true, 2);
    // No time passes between the two calls, so the second has to build on the first one's target,
    // not on the alpha shown: 0.1 + 0.3 = 0.4.
    light->ChangeSunLight(true);
    Settle();
    EXPECT_NEAR(Alpha(), 0.4f, 1e-5);
    light->ChangeSunLight(false);
    Settle();
    EXPECT_NEAR(Alpha(), 0.1f, 1e-5);

    light->ChangeLight(true, 12);  // 0.7
    // 0.7 + 0.3 is cut to 0.75, and taking the 0.3 off again leaves 0.45. The part lost to the
    // limit does not come back.
    light->ChangeSunLight(true);   // cut at 0.75
    light->ChangeSunLight(false);
    Settle();
    EXPECT_NEAR(Alpha(), 0.45f, 1e-5);
}

TEST_F(MyGlobalLightTest, SceneWithoutDaylightHidesTheLayerButKeepsItsDarkness) {
    global->unUseDayLightScenes = {SceneNameType::Yongchi};
    GoTo(SceneNameType::Canting);
    EXPECT_TRUE(light->darkSR->enabled());
    GoTo(SceneNameType::Yongchi);
    EXPECT_FALSE(light->darkSR->enabled());
    // Four steps are counted as 0.2 although the layer is disabled, and the value is stored on
    // leaving like that of a visible scene.
    light->ChangeLight(true, 4);
    Settle();
    GoTo(SceneNameType::Canting);
    EXPECT_TRUE(light->darkSR->enabled());
    EXPECT_NEAR(light->eachSceneLight.at(SceneNameType::Yongchi).a, 0.2f, 1e-5);
    GoTo(SceneNameType::Yongchi);
    EXPECT_NEAR(Alpha(), 0.2f, 1e-5);
}

TEST_F(MyGlobalLightTest, EachFadeReplacesTheRunningOneAndTakesAFifthOfASecond) {
    GoTo(SceneNameType::Canting);
    light->ChangeLight(true, 10);
    h.Advance(0.1f);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 0.5f);
    // Replacing the fade halfway still ends at 0, because the ten steps come off the target of 0.5
    // and not off the alpha reached so far.
    light->ChangeLight(false, 10);
    Settle();
    EXPECT_NEAR(Alpha(), 0, 1e-5);
}

}  // namespace
