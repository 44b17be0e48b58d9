/*
 * Drives the real scene loading from Main into the lab and checks what has to survive it: the
 * record that the arrival animation was watched, and the dolls' place on their bench. Both trips
 * and waits go through GoTo, which returns at the step where the CloseLoading event names the
 * wanted scene, so the seconds counted in the tests start there. Objects that should disappear are
 * held through eng::Ref, which turns false once they are destroyed, while what was saved is read
 * back from SaveReadInfo.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Character.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/magic/ULAnim.h"
#include "game/magic/UL_CharaMPoint.h"
#include "tests/game/magic/MagicPlace.h"

// The lab's arrival animation, shown until it has once played through, and the monster dolls,
// brought home to their bench after every scene load.
namespace {

class LabArrivalTest : public MagicPlace {
protected:
    // Goes to the lab and stops as the loading screen lifts on it.
    void Arrive() {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
        GoTo(SceneNameType::UndergroundLab);
        // Only Arrive sets room, and it can do so only after the load, when the lab is the active
        // scene. A later GoTo leaves room as it is.
        room = MyGlobal::Instance()->ActiveScene_Tf();
    }

    // Waits at most 600 steps for the event. The listener writes to a local by reference, so it is
    // removed before the assertion, which may leave the function early.
    void GoTo(SceneNameType scene) {
        bool lifted = false;
        const auto id = MyEvent::Instance()->CloseLoading.Add([&](SceneNameType s) { lifted = s == scene; });
        DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
        for (int i = 0; i < 600 && !lifted; ++i) h.Step(1);
        MyEvent::Instance()->CloseLoading.Remove(id);
        ASSERT_TRUE(lifted) << eng::EnumName(scene);
    }

    static ULAnim* Anim() { return eng::FindObjectOfType<ULAnim>(); }
    static bool Watched() { return SaveReadInfo::Instance()->DataInfo().watchedULAnim; }
};

TEST_F(LabArrivalTest, TheArrivalPlaysLeftThenRightAndIsRememberedOnceBothHavePlayed) {
    Arrive();
    ULAnim* anim = Anim();
    ASSERT_TRUE(anim && anim->lUAC && anim->rUAC);
    eng::Ref<ULAnim> alive(anim);
    h.Advance(ULAnim::kFirstDelay - 0.1f);
    EXPECT_FALSE(anim->lUAC->isPlaying()) << "the left side waits";
    h.Advance(0.2f);
    EXPECT_TRUE(anim->lUAC->isPlaying());
    EXPECT_EQ(anim->lUAC->lastAnimationName(), "pianzhong1");
    EXPECT_FALSE(anim->rUAC->isPlaying());

    const float left = anim->lUAC->GetAnimationDuration("pianzhong1");
    // The left side has already played for about 0.1 s, so this wait ends about 0.1 s after the
    // right side is due.
    h.Advance(left + ULAnim::kGap);
    EXPECT_TRUE(anim->rUAC->isPlaying()) << "the right side follows half a second after the left";
    EXPECT_EQ(anim->rUAC->lastAnimationName(), "pianzhong2");
    EXPECT_FALSE(Watched());

    h.Advance(anim->rUAC->GetAnimationDuration("pianzhong2") + ULAnim::kGap + 0.1f);
    EXPECT_TRUE(Watched());
    EXPECT_FALSE(alive) << "the animation goes once watched";

    GoTo(SceneNameType::SelectRoom);
    GoTo(SceneNameType::UndergroundLab);
    EXPECT_FALSE(Anim()) << "watched once, it never plays again";
}

TEST_F(LabArrivalTest, LeavingBeforeTheEndTakesTheAnimationAwayUnwatched) {
    Arrive();
    eng::Ref<ULAnim> anim(Anim());
    ASSERT_TRUE(anim);
    h.Advance(1.5f);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::SelectRoom, true);
    // Two steps are far too few to wait for the loading screen to lift, so the animation has to go
    // as soon as leaving begins.
    h.Step(2);
    EXPECT_FALSE(anim);
    // Gives a sequence that outlived its object time to run on and set the flag, which must stay
    // false.
    h.Advance(6);
    EXPECT_FALSE(Watched());
    GoTo(SceneNameType::UndergroundLab);
    EXPECT_TRUE(Anim()) << "unwatched, it plays again at the next arrival";
}

TEST_F(LabArrivalTest, MonsterDollsCarriedOutAreBackOnTheirBenchAfterTheNextLoad) {
    Arrive();
    h.Advance(5);
    UL_CharaMPoint* point = UL_CharaMPoint::Instance();
    ASSERT_EQ(point->charas.size(), 2u);
    Vessel* bench = point->thisVessel.get();
    ASSERT_TRUE(bench);
    EXPECT_TRUE(SaveReadInfo::Instance()->DataInfo().wentCheku) << "the first arrival is remembered";
    for (const auto& doll : point->charas) {
        ASSERT_TRUE(doll);
        EXPECT_EQ(doll->parentVessel.get(), bench) << doll->gameObject()->name();
    }

    Character* monster = point->charas[0].get();
    LookAt(24);
    Carry(monster->transform()->position() + eng::Vector3(0, 0.5f, 0), {27, -1.5f, 0});
    ASSERT_NE(monster->parentVessel.get(), bench);
    ExpectCountsAgree();

    // Another room is loaded first, so that being home is shown to be the work of any load and not
    // of entering the lab. The bench is read here too, so it has to outlive the lab's scene.
    GoTo(SceneNameType::BedRoom);
    const eng::Transform* row = BanShi::Instance()->fitScroll()->transform();
    for (const auto& doll : point->charas) {
        EXPECT_EQ(doll->parentVessel.get(), bench) << doll->gameObject()->name() << " is home";
        EXPECT_NE(doll->transform()->parent(), row) << doll->gameObject()->name() << " is not in the tray";
    }
    EXPECT_EQ(bench->itemCount, 2);

    GoTo(SceneNameType::UndergroundLab);
    h.Advance(1);
    for (const auto& doll : point->charas) EXPECT_EQ(doll->parentVessel.get(), bench);
    ExpectCountsAgree();
}

}  // namespace
