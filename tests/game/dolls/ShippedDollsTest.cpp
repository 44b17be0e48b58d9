#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/dolls/BanShi.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/CharaTouVessel.h"
#include "game/dolls/Chair.h"
#include "game/dolls/Chair_mini.h"
#include "game/dolls/Character.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Food_HeadEffect.h"
#include "game/interaction/TouShi.h"
#include "game/interaction/Vessel_PRS.h"
#include "game/dolls/Vessel_Rope.h"
#include "game/interaction/WaterVessel.h"
#include "game/interaction/OpenCloseShelf.h"
#include "tests/game/support/RoomPlay.h"

// The shipped dolls out of the shipped tray, in the shipped rooms and their receptors.
namespace {

class ShippedDollsTest : public RoomPlay {
protected:
    Character* doll = nullptr;

    // Enters the room and puts the doll into it at the point, as the tray does.
    void EnterWithDoll(SceneNameType scene, const char* name, const eng::Vector3& at) {
        ASSERT_TRUE(Enter(scene));
        ShutDoors();
        doll = FindHelper::FindChild<Character>(FindHelper::FindChild(eng::FindObjectOfType<BanShi>()->transform(), "ScrollRange"), name);
        ASSERT_NE(doll, nullptr) << name << " is not on the tray";
        LookAt(at.x);
        doll->PutInScene(at, nullptr);
        h.Advance(1.5f);
    }

    void LookAt(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({x, cam->position().y, cam->position().z});
        h.Step(1);
    }

    // Leaves for another room and comes back, as the child does by the back button and a door.
    void Travel(SceneNameType away) {
        const SceneNameType home = MyGlobal::Instance()->ActiveScene_Enum;
        DontDestory::Instance()->LoadSceneFakeAsync(away, true);
        h.Advance(5);
        ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, away);
        onTheTrayAway();
        DontDestory::Instance()->LoadSceneFakeAsync(home, false);
        h.Advance(5);
        ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, home);
    }

    std::function<void()> onTheTrayAway = [] {};

    template <class T>
    T* Part(const char* name) {
        return doll->transform()->Find(name)->gameObject()->GetComponent<T>();
    }
    static float Z(const eng::Transform* t) { return std::remainder(t->localEulerAngles().z, 360.0f); }
    static bool Tinted(const Goods* g) { return g->mpb() != nullptr; }
};

// A doll let go beside the climbing pole clings to it, leaning in, and reaches up with the hand on
// the pole's side.
TEST_F(ShippedDollsTest, TheClimbingPoleTurnsTheHandOnItsSide) {
    EnterWithDoll(SceneNameType::GameRoom, "gou", {-1, 0, 0});
    auto* pole = FindHelper::FindChild<Vessel_Rope>(room, "ClimbPole");
    ASSERT_NE(pole, nullptr);
    doll->transform()->set_position(pole->transform()->position() + eng::Vector3(-0.4f, 2, 0));
    pole->InVessel(doll);
    h.Advance(0.5f);
    EXPECT_EQ(doll->parentVessel.get(), pole);
    EXPECT_NEAR(Z(doll->transform()), 22, 0.1f) << "leans in from the left";
    EXPECT_NEAR(Z(doll->rArm_Hand->transform()), 80, 0.1f) << "the right hand reaches up";
    EXPECT_NEAR(doll->transform()->localPosition().y, pole->transform()->GetChild(0)->localPosition().y, 1e-3f)
        << "clings no higher than the top";
    EXPECT_NEAR(doll->transform()->localPosition().x, -0.15f, 1e-3f) << "on the side it came from";
}

// An item given to a doll standing in the tray stays with it untouchable and keeps the tray open
// for another ten seconds; taken off again, it can be touched.
TEST_F(ShippedDollsTest, AGiftToADollInTheTrayKeepsTheTrayOpen) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    BanShi* tray = eng::FindObjectOfType<BanShi>();
    doll = FindHelper::FindChild<Character>(tray->transform(), "gou");
    auto* teddy = FindHelper::FindChild<Goods>(room, "Teddy");
    ASSERT_TRUE(doll && teddy);
    tray->OpenBanshi();
    h.Advance(8);
    ASSERT_TRUE(tray->isBanShiOpen);
    teddy->OutVessel(true);
    teddy->transform()->set_position(doll->lArm_Hand->transform()->position());
    doll->lArm_Hand->PutInVessel(teddy);
    h.Step(1);
    EXPECT_FALSE(teddy->canTouch) << "held by a doll in the tray";
    h.Advance(8);
    EXPECT_TRUE(tray->isBanShiOpen) << "the gift restarted the ten seconds";
    h.Advance(3);
    EXPECT_FALSE(tray->isBanShiOpen);
    doll->lArm_Hand->GetOutVessel(teddy);
    EXPECT_TRUE(teddy->canTouch);
}

// In the pool a doll is tinted below the water line; in the tray and in other rooms it is not,
// and back in the pool it is again.
TEST_F(ShippedDollsTest, ThePoolTintStaysInThePool) {
    EnterWithDoll(SceneNameType::Yongchi, "mao", {8, 1, 0});
    auto* pool = FindHelper::FindChild<WaterVessel>(room, "Pool");
    ASSERT_NE(pool, nullptr);
    pool->InVessel(doll);
    h.Advance(2);
    ASSERT_TRUE(Tinted(doll)) << "tinted in the water";
    onTheTrayAway = [&] { EXPECT_FALSE(Tinted(doll)) << "tinted on the tray and in the other room"; };
    Travel(SceneNameType::BedRoom);
    EXPECT_EQ(doll->parentVessel.get(), pool) << "back in the pool";
    EXPECT_TRUE(Tinted(doll)) << "tinted again in the water";
}

// The mini chair of the toy house: a doll dropped from high falls onto it, from just above it
// hops; it sits there at mini size and cannot be dressed; taken away by leaving the room it can be
// dressed anywhere again.
TEST_F(ShippedDollsTest, TheMiniChairTakesAFallOrAHopAndLeavingTheZoneAllowsDressingAgain) {
    EnterWithDoll(SceneNameType::GameRoom, "tuzi", {18, 0, 0});
    auto* chair = FindHelper::FindChild<Chair_mini>(room, "MiniChair");
    ASSERT_NE(chair, nullptr);
    auto* head = Part<CharaTouVessel>("Head");
    for (const float above : {2.0f, 0.3f}) {
        SCOPED_TRACE(above > 1 ? "a fall" : "a hop");
        doll->transform()->set_position(chair->transform()->position() + eng::Vector3(0, above, 0));
        chair->InVessel(doll);
        float highest = doll->transform()->localPosition().y;
        for (int i = 0; i < 20; ++i) {
            h.Step(1);
            highest = std::max(highest, doll->transform()->localPosition().y);
        }
        const float seat = chair->transform()->Find("SeatPoint")->localPosition().y - chair->charaMoveDownY;
        if (above > 1) EXPECT_LE(highest, above + 1e-3f) << "falls without rising";
        else EXPECT_NEAR(highest, seat + 0.5f, 0.02f) << "hops half a unit above the seat first";
        h.Advance(2);
        EXPECT_EQ(doll->parentVessel.get(), chair);
        EXPECT_NEAR(doll->transform()->localPosition().y, seat, 0.05f) << "seated";
        EXPECT_NEAR(doll->transform()->lossyScale().x, 0.5f, 0.05f) << "drawn small";
        EXPECT_FALSE(head->canHitVessel) << "no dressing in the zone";
        chair->GetOutVessel(doll);
        h.Step(1);
        EXPECT_TRUE(head->canHitVessel);
    }
    chair->InVessel(doll);
    h.Advance(2);
    onTheTrayAway = [&] { EXPECT_TRUE(head->canHitVessel) << "the doll can be dressed in the tray"; };
    Travel(SceneNameType::BedRoom);
    EXPECT_EQ(doll->parentVessel.get(), chair) << "back on the mini chair";
    EXPECT_FALSE(head->canHitVessel) << "back in the zone";
}

// The pool room's toilet flushes as the doll gets off it, not as it sits down.
TEST_F(ShippedDollsTest, TheToiletFlushesWhenTheDollGetsOff) {
    EnterWithDoll(SceneNameType::Yongchi, "gou", {17, 0, 0});
    auto* toilet = FindHelper::FindChild<Chair>(room, "Toilet");
    ASSERT_NE(toilet, nullptr);
    const auto flushing = [] {
        const auto& players = AudioManager::Instance()->SourceItems;
        return std::any_of(players.begin(), players.end(), [](const auto& p) { return p && p->audioname == "matongcl"; });
    };
    toilet->InVessel(doll);
    h.Advance(1);
    EXPECT_EQ(doll->parentVessel.get(), toilet);
    EXPECT_FALSE(flushing()) << "sitting down";
    toilet->GetOutVessel(doll);
    h.Step(1);
    EXPECT_TRUE(flushing()) << "getting off";
}

// A doll left asleep in the bed waits there while the child is in the living room; carried back
// through a door it comes out at the door instead, and the bed it slept in wakes up.
TEST_F(ShippedDollsTest, TheBedWakesWhenItsSleepersWaitingPlaceIsGivenUp) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    ShutDoors();
    auto* bed = FindHelper::FindChild<Bed_Vessel>(room, "Bed");
    doll = FindHelper::FindChild<Character>(eng::FindObjectOfType<BanShi>()->transform(), "mao");
    ASSERT_TRUE(bed && doll);
    LookAt(bed->transform()->position().x);
    doll->PutInScene(bed->transform()->position() + eng::Vector3(0, 0.3f, 0), nullptr);
    h.Advance(1);
    ASSERT_EQ(doll->parentVessel.get(), bed);
    ASSERT_TRUE(bed->z_Particle->activeSelf());
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Keting, true);
    h.Advance(5);
    EXPECT_TRUE(bed->z_Particle->activeSelf()) << "the bed keeps its sleeper's place";
    // The bedroom door the doll comes through, as the door of another room would lead there.
    eng::GameObject* door = eng::GameObject::Create("ArrivalFromKeting", room);
    door->transform()->set_position({5, -2.4f, -1.5f});
    door->AddComponent<CharacterThroughDoorPoint>()->lastSceneName = {SceneNameType::Keting};
    doll->isThroughDoor = true;
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::BedRoom, false);
    h.Advance(5);
    EXPECT_EQ(doll->transform()->parent(), room) << "out at the door";
    EXPECT_FALSE(bed->z_Particle->activeSelf()) << "the bed woke up";
    EXPECT_EQ(bed->itemCount, 0);
    EXPECT_TRUE(bed->closeShelf->isOpened);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
    EXPECT_TRUE(Part<CharaTouVessel>("Head")->canHitVessel) << "awake dolls can be dressed";
}

// Headwear by kind: a hat and glasses are worn together; new glasses replace only the glasses.
TEST_F(ShippedDollsTest, AHatAndGlassesAreWornTogetherAndNewGlassesReplaceOnlyTheGlasses) {
    EnterWithDoll(SceneNameType::BedRoom, "gou", {6, 0, 0});
    auto* crown = FindHelper::FindChild<TouShi>(room, "Crown");
    auto* glasses = FindHelper::FindChild<TouShi>(room, "Sunglasses");
    ASSERT_TRUE(crown && glasses);
    auto* other = eng::Instantiate(glasses->gameObject(), room)->GetComponent<TouShi>();
    other->gameObject()->set_name("OtherGlasses");
    h.Step(2);
    auto* head = Part<CharaTouVessel>("Head");
    const eng::Vector3 onHead = head->transform()->Find("HitTouPoint")->position();
    for (TouShi* item : {crown, glasses}) {
        item->OutVessel(true);
        item->transform()->set_position(onHead);
        ASSERT_TRUE(head->CanInVessel(item)) << item->gameObject()->name();
        head->PutInVessel(item);
        h.Advance(0.5f);
    }
    EXPECT_TRUE(crown->transform()->IsChildOf(doll->transform()));
    EXPECT_TRUE(glasses->transform()->IsChildOf(doll->transform()));
    other->OutVessel(true);
    other->transform()->set_position(onHead);
    ASSERT_TRUE(head->CanInVessel(other)) << "new glasses over worn ones";
    head->PutInVessel(other);
    h.Advance(2);
    EXPECT_TRUE(crown->transform()->IsChildOf(doll->transform())) << "the hat stays on";
    EXPECT_TRUE(other->transform()->IsChildOf(doll->transform())) << "the new glasses are worn";
    EXPECT_FALSE(glasses->transform()->IsChildOf(doll->transform())) << "the old glasses came off";
    ExpectCountsAgree();
}

// Chocolate makes a doll sparkle: eaten from the coffee table, it puts the sparkle on the eater's
// head half a second later, which goes again by itself, and the chocolate comes back.
TEST_F(ShippedDollsTest, ChocolateEatenPutsASparkleOnTheHeadThatGoesAgain) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    auto* chocolate = FindHelper::FindChild<Food_HeadEffect>(room, "Chocolate");
    ASSERT_NE(chocolate, nullptr);
    ShutDoors();
    const eng::Vector3 at = chocolate->transform()->position();
    doll = FindHelper::FindChild<Character>(FindHelper::FindChild(eng::FindObjectOfType<BanShi>()->transform(), "ScrollRange"), "lu");
    ASSERT_NE(doll, nullptr);
    LookAt(at.x);
    doll->PutInScene({at.x + 2, 0, 0}, nullptr);
    h.Advance(1.5f);
    Carry(chocolate->this_Coll()->bounds().center, doll->transform()->Find("Mouth")->position());
    eng::Transform* head = doll->transform()->Find("Head");
    ASSERT_NE(head, nullptr);
    h.Advance(0.3f);
    EXPECT_EQ(FindHelper::FindChild(head, "ChangeClothes"), nullptr) << "not before half a second";
    h.Advance(0.4f);
    ASSERT_GT(head->childCount(), 2);
    eng::Transform* sparkle = head->GetChild(2);
    EXPECT_EQ(sparkle->gameObject()->name(), "ChangeClothes");
    EXPECT_TRUE(sparkle->gameObject()->activeSelf());
    EXPECT_NEAR(sparkle->position().y, head->position().y - 0.1f, 1e-3f);
    h.Advance(2);
    EXPECT_FALSE(sparkle->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_TRUE(chocolate->gameObject()->activeInHierarchy() && chocolate->canTouch) << "the chocolate comes back";
}

// A hat hung on the bedroom's hat stand takes the stand's tilt and size.
TEST_F(ShippedDollsTest, AHatHungOnTheHatStandTakesItsTiltAndSize) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    ShutDoors();
    auto* stand = FindHelper::FindChild<Vessel_PRS>(room, "HatStand");
    auto* crown = FindHelper::FindChild<TouShi>(room, "Crown");
    ASSERT_TRUE(stand && crown);
    eng::Transform* point = stand->transform()->Find("Point");
    LookAt(stand->transform()->position().x);
    Carry(crown->this_Coll()->bounds().center, point->position());
    h.Advance(0.5f);
    ASSERT_EQ(crown->parentVessel.get(), stand);
    EXPECT_NEAR(Z(crown->transform()), -12, 0.1f);
    EXPECT_NEAR(crown->transform()->localScale().x, 0.8f, 1e-3f);
    ExpectCountsAgree();
}

// A finger on the toy corner of the game room logs the corner's analytics event once per touch,
// and the touch goes on through it: a drag from there pans the room, a drum in it is picked up.
TEST_F(ShippedDollsTest, TheToyCornerCountsEachTouchAndLetsItThrough) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    ShutDoors();
    eng::Transform* area = FindHelper::FindChild(room, "area");
    auto* drum = FindHelper::FindChild<Goods>(room, "Drum");
    ASSERT_TRUE(area && drum);
    LookAt(area->position().x);
    auto touches = [&] {
        int n = 0;
        for (const eng::LogEntry& e : h.log().entries()) n += e.message == "游戏室玩具角点击";
        return n;
    };
    h.log().Clear();
    const eng::Vector3 free = area->position() + eng::Vector3(-4, 0, 0);
    const float camX = eng::Camera::main()->transform()->position().x;
    h.PressWorld(0, free);
    h.Step(2);
    for (int i = 1; i <= 10; ++i) {
        h.MoveWorld(0, free + eng::Vector3(0.2f * static_cast<float>(i), 0, 0));
        h.Step(1);
    }
    h.Release(0);
    h.Step(2);
    EXPECT_EQ(touches(), 1);
    EXPECT_NE(eng::Camera::main()->transform()->position().x, camX) << "the drag pans the room";
    h.Advance(1);

    h.PressWorld(0, drum->this_Coll()->bounds().center);
    h.Step(2);
    EXPECT_NE(drum->FingerID, -1) << "the drum in the corner is picked up";
    h.Release(0);
    h.Step(2);
}

}  // namespace
