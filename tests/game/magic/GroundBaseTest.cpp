/*
 * Each test enters the ground base, drives it with taps and drags, and checks positions,
 * colliders, item counts and animation names after timed waits. The fixture keeps the hexagram
 * stand and the horn mount, and through them the tests reach the rope, the moving walls, the back
 * room and the basket. The two are linked in play: the hexagram lights the back room, the rope
 * uncovers it, and the horn lying there goes onto the mount. Tests that start from a saved game
 * must write the record before entering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Goods.h"
#include "game/kit/ToyCollectInScene.h"
#include "game/magic/GB_DeerHornVessel.h"
#include "game/magic/GB_HexagramVessel.h"
#include "game/magic/GB_SmashJar.h"
#include "game/magic/GB_SpiderAnim.h"
#include "game/magic/GB_Torch.h"
#include "tests/game/magic/MagicPlace.h"
#include "tests/game/quest/QuestPlay.h"

// The shipped ground base: the rope and the front wall, the hexagram that lights the back room,
// the deer horn that opens the alcove, and the jars, pot hook, spider and torch, by touch.
namespace {

class GroundBaseTest : public QuestPlay {
protected:
    // Called by each test instead of from SetUp, so a test can first store items with Saved and
    // have the place built from them.
    void Open() {
        Enter(SceneNameType::GroundBase);
        stand = Part<GB_HexagramVessel>("BackRoom/HexagramStand");
        mount = Part<GB_DeerHornVessel>("HornWall/HornMount");
        ASSERT_TRUE(stand && mount);
    }

    template <class T = eng::Transform>
    T* Part(const std::string& path) {
        return PartOf<T>(room, path);
    }

    // Moves the camera sideways only, then runs a frame before the next touch is turned into a
    // screen position.
    void LookAt(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({x, cam->position().y, cam->position().z});
        h.Step(1);
    }

    void Tap(const eng::Transform* t) {
        h.TapWorld(t->position());
        h.Step(1);
    }

    // Taps the quest item lying in the place into the tool bar and drags it onto the receptor.
    void CollectAndBring(eng::Transform* lying, LToolsEnum tool, const eng::Transform* onto) {
        Tap(lying);
        h.Advance(3);
        LToolItem* slot = SlotOf(tool);
        ASSERT_TRUE(slot) << eng::EnumName(tool);
        OpenBar();
        // The move is given as an offset from the slot, not as a target. With the slot at (100,
        // 50) and the receptor at (400, 250) on screen, it is (300, 200). Both are measured after
        // the bar is open, when the slot is where the finger will press.
        PressAndMove(slot, h.WorldToScreen(onto->position()) - ScreenOf(slot), 10);
        h.Release(0);
        h.Step(1);
    }

    void PullRope() {
        Tap(stand->ropeBtn->transform()->Find("Handle"));
    }

    eng::GameObject* back() const { return stand->backTf->gameObject(); }
    // These props are looked up by path on each call, so they are found only while they still lie
    // in the back room.
    Goods* lamp() { return Part<Goods>("BackRoom/Back/Lamp"); }
    Vessel* backShelf() { return Part<Vessel>("BackRoom/Back/Shelf"); }
    eng::Armature* mole() { return Part<eng::Armature>("BackRoom/Back/Mole"); }
    eng::BoxCollider* deerHornColl() { return Part<ToyCollectInScene>("BackRoom/Back/DeerHorn")->this_Coll(); }

    // Lit and dark are checked as one state: a half-dimmed colour goes with an untouchable lamp,
    // and with the shelf's and the horn's colliders switched off. The mole keeps the same
    // animation name in both, so only isPlaying tells a frozen mole from a living one.
    void ExpectBackRoomLit(bool lit) {
        for (const eng::SpriteRenderer* sr : back()->GetComponentsInChildren<eng::SpriteRenderer>(true))
            ASSERT_FLOAT_EQ(sr->color.r, lit ? 1.0f : 0.5f) << sr->gameObject()->name();
        EXPECT_EQ(lamp()->canTouch, lit);
        EXPECT_EQ(backShelf()->this_Coll()->enabled(), lit);
        EXPECT_EQ(deerHornColl()->enabled(), lit);
        EXPECT_EQ(mole()->lastAnimationName(), GB_HexagramVessel::kIdleAnimation);
        EXPECT_EQ(mole()->isPlaying(), lit);
    }

    GB_HexagramVessel* stand = nullptr;
    GB_DeerHornVessel* mount = nullptr;
};

TEST_F(GroundBaseTest, TheRopeRaisesTheWallOnADarkFrozenBackRoomAndLowersItAgain) {
    Open();
    EXPECT_FALSE(back()->activeSelf());
    // The room is already dark and frozen while still hidden, before the rope is ever pulled.
    ExpectBackRoomLit(false);

    PullRope();
    EXPECT_FALSE(stand->ropeBtn->canClick);
    EXPECT_FALSE(back()->activeSelf()) << "the wall starts once the rope is down";
    h.Advance(0.35f);
    EXPECT_TRUE(back()->activeSelf()) << "the back room shows as soon as the wall starts up";
    h.Advance(0.85f);
    // About 1.2 s after the pull the rope is back at rest while the wall is still rising, so a
    // second pull is tried here. If it were taken, the rope would have left this height 0.2 s
    // later.
    const float ropeRest = stand->ropeBtn->transform()->position().y;
    EXPECT_NEAR(ropeRest, GB_HexagramVessel::kRopeRestY, 1e-3f);
    PullRope();
    h.Advance(0.2f);
    EXPECT_FLOAT_EQ(stand->ropeBtn->transform()->position().y, ropeRest) << "the rope is locked until the wall arrives";
    // With this wait about 3.4 s have passed since the pull and the wall has arrived; later pulls
    // simply wait 3.5 s for the whole move.
    h.Advance(2);
    EXPECT_NEAR(stand->forwardTf->position().y, GB_HexagramVessel::kWallUpY, 1e-3f);
    EXPECT_FALSE(stand->forwardTf->gameObject()->activeSelf());
    EXPECT_TRUE(stand->ropeBtn->canClick);
    ExpectBackRoomLit(false);
    Tap(lamp()->transform());
    EXPECT_EQ(lamp()->transform()->parent()->gameObject(), back()) << "a frozen prop cannot be picked up";

    PullRope();
    h.Advance(3.5f);
    EXPECT_NEAR(stand->forwardTf->position().y, GB_HexagramVessel::kWallDownY, 1e-3f);
    EXPECT_TRUE(stand->forwardTf->gameObject()->activeSelf());
    EXPECT_FALSE(back()->activeSelf());
}

TEST_F(GroundBaseTest, TheHexagramLightsTheBackRoomForGoodAndTheDeerHornThereOpensTheAlcove) {
    Open();
    float largest = 0;
    // The bubble comes and goes, so its largest size over 4 s is kept instead of its size at one
    // chosen moment.
    for (int i = 0; i < 40; ++i) {
        h.Advance(0.1f);
        largest = std::max(largest, stand->hintBubble->localScale().x);
    }
    EXPECT_GT(largest, 0.85f) << "the stand's bubble comes and goes while it waits";

    CollectAndBring(Part("Hexagram"), LToolsEnum::Hexagram, stand->transform());
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Hexagram), LToolStatesEnum::WasUsed);
    EXPECT_NE(StoredRecord().find("\"Hexagram\":3"), std::string::npos) << StoredRecord();
    EXPECT_FALSE(stand->this_Coll()->enabled());
    h.Advance(0.5f);
    EXPECT_NEAR(stand->hintBubble->localScale().x, 0, 1e-3f);
    // The rope has not been pulled yet in this test, so the room is lit while the front wall still
    // covers it.
    ExpectBackRoomLit(true);

    // The horn lies in the back room: with the wall up and the room lit it can be taken.
    PullRope();
    h.Advance(3.5f);
    Vessel* step = Part<Vessel>("HornWall/Wall/stepVessel");
    Vessel* basket = mount->downVessel.get();
    ASSERT_EQ(step->itemCount, 2) << "the pot and the goblet start on the wall's step";
    CollectAndBring(Part("BackRoom/Back/DeerHorn"), LToolsEnum::DeerHorn, mount->transform());
    EXPECT_EQ(LToolStates::Get(LToolsEnum::DeerHorn), LToolStatesEnum::WasUsed);
    EXPECT_FALSE(mount->this_Coll()->enabled()) << "the mount takes nothing after the horn";
    // CollectAndBring returns one frame after the release, early enough to see the step still
    // full.
    EXPECT_EQ(step->itemCount, 2) << "nothing moves before the horn has settled";
    h.Advance(0.25f);
    // Both items change vessel before the wall has finished moving, so they are not left on a step
    // that goes away with it.
    EXPECT_EQ(step->itemCount, 0);
    EXPECT_EQ(basket->itemCount, 2);
    EXPECT_EQ(Part<Goods>("HornWall/Basket/Pot")->parentVessel.get(), basket);
    EXPECT_TRUE(mount->backTf->gameObject()->activeSelf());
    EXPECT_TRUE(mount->forwardTf->gameObject()->activeSelf());
    h.Advance(3.5f);
    EXPECT_NEAR(mount->forwardTf->localPosition().y, GB_DeerHornVessel::kWallOpenLocalY, 1e-3f);
    EXPECT_FALSE(mount->forwardTf->gameObject()->activeSelf());
}

// A saved game with both items used: the stand shows its hexagram, the back room is lit and
// alive behind the wall, the alcove is open and what the step held lies on the mat below.
TEST_F(GroundBaseTest, ASavedGameShowsTheLitRoomAndTheOpenAlcoveFromTheStart) {
    // Both records are stored before Open, so nothing in this test is dragged onto the stand or
    // the mount.
    Saved(LToolsEnum::Hexagram, LToolStatesEnum::WasUsed);
    Saved(LToolsEnum::DeerHorn, LToolStatesEnum::WasUsed);
    Open();
    EXPECT_TRUE(stand->hexagramObj->activeSelf());
    EXPECT_FALSE(stand->this_Coll()->enabled());
    PullRope();
    h.Advance(3.5f);
    ExpectBackRoomLit(true);
    EXPECT_FLOAT_EQ(stand->hintBubble->localScale().x, 0) << "a placed hexagram wants nothing";

    EXPECT_TRUE(mount->deerHornObj->activeSelf());
    EXPECT_FALSE(mount->forwardTf->gameObject()->activeSelf());
    EXPECT_TRUE(mount->backTf->gameObject()->activeSelf());
    EXPECT_FALSE(mount->this_Coll()->enabled());
    h.Advance(1);
    EXPECT_EQ(mount->downVessel->itemCount, 2);
    for (const char* item : {"Pot", "Goblet"}) {
        // Finding the item under the basket's path shows that its transform was moved there; the
        // check on parentVessel shows that the vessel link moved too.
        auto* g = Part<Goods>(std::string("HornWall/Basket/") + item);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->parentVessel.get(), mount->downVessel.get()) << item;
    }
}

TEST_F(GroundBaseTest, AJarOnAShelfLeavesItsGemThereAndAJarOnTheFloorDropsIt) {
    Open();
    LookAt(14);
    auto* shelf = Part<Vessel>("JarShelf");
    Tap(Part("JarShelf/Jar/Whole"));
    EXPECT_FALSE(Part("JarShelf/Jar/Whole")->gameObject()->activeSelf());
    EXPECT_TRUE(Part("JarShelf/Jar/Broken")->gameObject()->activeSelf());
    // The count is the gem alone: the broken jar, though still a child of the shelf, is not one of
    // its items.
    ASSERT_EQ(shelf->itemCount, 1);
    h.Advance(1);
    // The gem was added after the jar, so it is the shelf's last child.
    Goods* gem = shelf->transform()->GetChild(shelf->transform()->childCount() - 1)->gameObject()->GetComponent<Goods>();
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->parentVessel.get(), shelf);

    Tap(Part("FloorJar/Whole"));
    h.Advance(1.5f);
    int onFloor = 0;
    // rfind with position 0 matches only names that begin with "Gem". A gem at -2.43 counts as
    // lying on the line and one at -2.3 does not. The first jar's gem is a child of the shelf, not
    // of the room, so it is left out.
    for (eng::Transform* t : room->children())
        if (t->gameObject()->name().rfind("Gem", 0) == 0 && std::abs(t->position().y - (-2.4f)) < 0.05f) ++onFloor;
    EXPECT_EQ(onFloor, 1) << "the floor jar's gem lies on the ground line";
}

TEST_F(GroundBaseTest, PotsHangByTheirHangingPointAndALadleByItsPivot) {
    Open();
    LookAt(19.2f);
    auto* hook = Part<Vessel>("PotHook");
    const float line = hook->transform()->position().y;
    Goods* pot = Part<Goods>("Pot");
    // The pot is let go to the left of the hook and well below it, so the height checked next can
    // only come from the hook pulling it into place.
    h.DragWorld(pot->transform()->position(), hook->transform()->position() + eng::Vector3(-0.6f, -0.7f, 0), 0.3f);
    h.Advance(0.5f);
    ASSERT_EQ(pot->parentVessel.get(), hook);
    EXPECT_NEAR(pot->transform()->Find("originPoint")->position().y, line, 0.02f);

    Goods* ladle = Part<Goods>("Ladle");
    h.DragWorld(ladle->transform()->position(), hook->transform()->position() + eng::Vector3(0.8f, -0.1f, 0), 0.3f);
    h.Advance(0.5f);
    ASSERT_EQ(ladle->parentVessel.get(), hook);
    // The ladle is measured at its own position, where the pot was measured at its originPoint
    // child; both end at the hook's height.
    EXPECT_NEAR(ladle->transform()->position().y, line, 0.02f);
}

TEST_F(GroundBaseTest, TheSpiderClimbsDownAndUpAndIgnoresTapsWhileItClimbs) {
    Open();
    LookAt(19.2f);
    auto* spider = Part<GB_SpiderAnim>("Spider");
    eng::Armature* anim = spider->spiderUAC.get();
    ASSERT_EQ(anim->lastAnimationName(), "hd");
    // Read once before the first climb, and the same point is tapped in every row.
    const eng::Vector3 at = spider->transform()->position() + eng::Vector3(0, -1.5f, 0);
    // Each row: wait, tap or not, then the animation playing and whether the spider takes taps.
    // The climbs last 1.5 s; a tap during one is ignored.
    struct Row {
        float wait;
        bool tap;
        const char* playing;
        bool tappable;
    };
    // The first tap starts "dj"; a tap 0.5 s later changes nothing, and 1.2 s more makes 1.7 s,
    // past the 1.5 s climb, so "dj1" plays and taps count again. The way back runs the same:
    // "dj2", an ignored tap at 0.7 s, then "hd" after another second.
    for (const Row& r : {Row{0, true, "dj", false}, Row{0.5f, true, "dj", false}, Row{1.2f, false, "dj1", true},
                         Row{0, true, "dj2", false}, Row{0.7f, true, "dj2", false}, Row{1, false, "hd", true}}) {
        h.Advance(r.wait);
        if (r.tap) {
            h.TapWorld(at);
            h.Step(1);
        }
        EXPECT_EQ(anim->lastAnimationName(), r.playing) << "after waiting " << r.wait;
        EXPECT_EQ(spider->canClick, r.tappable) << r.playing;
    }
}

TEST_F(GroundBaseTest, TheTorchHeldToTheBrazierLightsAndStaysLit) {
    Open();
    LookAt(19.2f);
    auto* torch = Part<GB_Torch>("Torch");
    ASSERT_TRUE(torch->fireObj);
    EXPECT_FALSE(torch->fireObj->activeSelf());
    const eng::Vector3 fire = Part("Brazier/Fire")->position();
    // Held with its tip in the flame for two samples of the pour add-on.
    h.PressWorld(0, torch->transform()->position());
    h.Step(2);
    // The torch was gripped at its own position, so holding the finger one unit below the flame
    // brings the tip, not the handle, into it.
    h.MoveWorld(0, fire - eng::Vector3(0, 1, 0));
    h.Advance(1.2f);
    h.Release(0);
    h.Step(1);
    EXPECT_TRUE(torch->fireObj->activeSelf());
    // The torch was let go before this wait, so its flame does not depend on being held at the
    // brazier.
    h.Advance(2);
    EXPECT_TRUE(torch->fireObj->activeSelf());
}

}  // namespace
