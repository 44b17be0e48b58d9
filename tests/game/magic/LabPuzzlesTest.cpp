/*
 * Plays the lab's two puzzles and a few of its vessels from a saved state, through touch and game
 * time. Tests that need a certain save write it first and then call Open, which enters the lab and
 * fetches the spring, pool and flask. Crystals go from the bar to their sockets, and the last one
 * starts a timed chain from the spring's animation to the rising water, which WaterLine reads back
 * from the tint on the items. The door tests turn runes by taps and then follow the opening on a
 * clock that starts at the solution.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/Goods.h"
#include "game/magic/UL_CrystalSpring.h"
#include "game/magic/UL_CrystalVessel.h"
#include "game/magic/UL_RunePuzzle.h"
#include "game/magic/UL_RunePuzzleItem.h"
#include "game/magic/UL_WaterBoxVessel.h"
#include "game/magic/UL_WaterVessel.h"
#include "tests/game/quest/QuestPlay.h"

// The shipped underground lab's spring and rune door: the four crystals dragged out of the tool
// bar open the spring and raise its water, the runes turned to the yellow reel's faces open the
// door for good, and a saved game shows both as left.
namespace {

const std::vector<LToolsEnum> kCrystals{LToolsEnum::Crystal_Yellow, LToolsEnum::Crystal_Green,
                                        LToolsEnum::Crystal_Red, LToolsEnum::Crystal_Blue};

class LabPuzzlesTest : public QuestPlay {
protected:
    // Called by the tests and not by this fixture's set-up, because the saved states have to be in
    // place before the lab is entered.
    void Open() {
        Enter(SceneNameType::UndergroundLab);
        LookAt(0);
        spring = Part<UL_CrystalSpring>("CrystalSpring");
        pool = Part<UL_WaterVessel>("CrystalSpring/Pool");
        flask = Part<Goods>("Flask");
        ASSERT_TRUE(spring && pool && flask);
    }

    template <class T>
    T* Part(const std::string& path) {
        // A wrong path is reported here, but a missing component only gives null, so callers still
        // have to check the result.
        eng::Transform* t = room->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    void LookAt(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({x, cam->position().y, cam->position().z});
        h.Step(1);
    }

    UL_CrystalVessel* Socket(LToolsEnum crystal) {
        for (const auto& socket : spring->crystalVessels)
            if (socket->toolsEnum == crystal) return socket.get();
        ADD_FAILURE() << "no socket for " << eng::EnumName(crystal);
        return nullptr;
    }

    // Out of the opened bar onto the socket; the finger lets go over it.
    void PlaceCrystal(LToolsEnum crystal) {
        OpenBar();
        LToolItem* slot = SlotOf(crystal);
        ASSERT_TRUE(slot) << eng::EnumName(crystal);
        // The drag is given as a distance on the screen, so the socket's world position is
        // converted first and the slot's screen position taken off.
        PressAndMove(slot, h.WorldToScreen(Socket(crystal)->transform()->position()) - ScreenOf(slot), 10);
        h.Release(0);
        h.Step(1);
    }

    // The water line an item was last tinted with, or none.
    static std::optional<float> WaterLine(const Goods* g) {
        const auto block = g->mpb();
        if (!block || !block->HasFloat("_MaskThreshold")) return std::nullopt;
        return block->GetFloat("_MaskThreshold");
    }

    std::string SpringAnimation() const { return spring->springUAC->lastAnimationName(); }

    UL_CrystalSpring* spring = nullptr;
    UL_WaterVessel* pool = nullptr;
    Goods* flask = nullptr;
};

TEST_F(LabPuzzlesTest, TheFourthCrystalOpensTheSpringAndTheWaterRisesOverWhatStandsInIt) {
    for (LToolsEnum crystal : kCrystals) {
        // The saved state and the bar are set separately, and both before Open, so that
        // PlaceCrystal finds a slot for each crystal.
        Saved(crystal, LToolStatesEnum::IsUsing);
        bar()->PutInBar(crystal);
    }
    Open();
    int inWater = 0;
    pool->onInWater.Add([&](Goods*) { ++inWater; });
    h.DragWorld(flask->transform()->position(), pool->transform()->position() + eng::Vector3(0.5f, 1, 0), 0.5f);
    h.Advance(1);
    ASSERT_EQ(flask->parentVessel.get(), pool);
    EXPECT_EQ(inWater, 1) << "the dry spring takes items like any receptor";
    EXPECT_FALSE(WaterLine(flask)) << "no water, no tint";

    // Green is held back as the fourth. The others go in an order unlike that of kCrystals, and
    // the spring has to stay dry after each of them.
    for (LToolsEnum crystal : {LToolsEnum::Crystal_Blue, LToolsEnum::Crystal_Yellow, LToolsEnum::Crystal_Red}) {
        PlaceCrystal(crystal);
        UL_CrystalVessel* socket = Socket(crystal);
        // Read before any waiting, so the state has to be stored by the landing itself and not by
        // the end of the settling.
        EXPECT_EQ(LToolStates::Get(crystal), LToolStatesEnum::WasUsed) << "stored the moment it lands";
        const Goods* proxy = socket->GetComponentInChildren<Goods>();
        ASSERT_TRUE(proxy);
        EXPECT_FALSE(proxy->canTouch) << "the settling crystal cannot be taken up again";
        EXPECT_FALSE(socket->this_Coll()->enabled());
        // Long enough for the crystal to settle: its own object in the socket is then shown and
        // the proxy is gone.
        h.Advance(0.8f);
        EXPECT_TRUE(socket->crystalObj->activeSelf()) << eng::EnumName(crystal);
        EXPECT_FALSE(socket->this_Coll()->enabled()) << "a filled socket takes nothing more";
        EXPECT_EQ(socket->itemCount, 0) << "the landed proxy goes back to its pool";
        EXPECT_EQ(SpringAnimation(), UL_CrystalSpring::kDry);
    }
    // The record keeps states as numbers, and red, used by now, has to appear with 3.
    EXPECT_NE(StoredRecord().find("\"Crystal_Red\":3"), std::string::npos) << StoredRecord();

    // Stays negative until the socket reports that the crystal has settled. All later times count
    // from that moment and not from the release of the finger.
    float settledAt = -1;
    Socket(LToolsEnum::Crystal_Green)->onChildAddedFin.Add([&](Goods*) { settledAt = eng::Time::time(); });
    PlaceCrystal(LToolsEnum::Crystal_Green);
    h.Advance(0.6f);
    ASSERT_GE(settledAt, 0);
    EXPECT_EQ(SpringAnimation(), UL_CrystalSpring::kOpening);
    EXPECT_TRUE(pool->waterSR->gameObject()->activeSelf());
    // Advances to a time after settling, not by a length: at(2.9f) after at(1.1f) moves on 1.8 s.
    // Small errors do not add up, but the times have to be given in rising order.
    auto at = [&](float t) { h.Advance(settledAt + t - eng::Time::time()); };
    at(1.1f);
    EXPECT_EQ(SpringAnimation(), UL_CrystalSpring::kOpen) << "the opening flows into the open loop";
    at(2.9f);
    // The rise is even over two seconds, so at 2.9 s the share is (2.9 - 2) / 2 = 0.45 of the full
    // depth.
    EXPECT_NEAR(pool->nowWaterDeep, pool->waterDeep * 0.45f, 0.05f) << "the water rises from 2 s to 4 s";
    ASSERT_TRUE(WaterLine(flask));
    // The line is a world height, the item's own y plus the present depth. The tolerance is wider
    // than in the checks on still water because the water is moving.
    EXPECT_NEAR(*WaterLine(flask), flask->transform()->position().y + pool->nowWaterDeep, 0.02f)
        << "what stands in the spring is tinted as the water rises";
    EXPECT_FALSE(pool->isUnlockWater);
    at(4.05f);
    EXPECT_TRUE(pool->isUnlockWater);
    EXPECT_FLOAT_EQ(pool->nowWaterDeep, pool->waterDeep);
    EXPECT_NEAR(pool->waterSR->transform()->localScale().x, 1, 1e-3f);
    EXPECT_NEAR(pool->waterSR->color.a, 0.7f, 1e-3f) << "faded in to its own alpha";
    EXPECT_NEAR(*WaterLine(pool->springGoods.get()), pool->springGoods->transform()->position().y + pool->waterDeep,
                1e-3f);
}

TEST_F(LabPuzzlesTest, ASpringWithEveryCrystalUsedStartsOpenWithItsWaterUp) {
    for (LToolsEnum crystal : kCrystals) Saved(crystal, LToolStatesEnum::WasUsed);
    Open();
    // No time has been advanced since Open, so the open loop, the full water and the filled
    // sockets must be there without the opening being played.
    EXPECT_EQ(SpringAnimation(), UL_CrystalSpring::kOpen);
    EXPECT_TRUE(pool->isUnlockWater);
    EXPECT_TRUE(pool->waterSR->gameObject()->activeSelf());
    EXPECT_NEAR(pool->waterSR->transform()->localScale().x, 1, 1e-3f);
    ASSERT_TRUE(WaterLine(pool->springGoods.get()));
    for (LToolsEnum crystal : kCrystals) {
        EXPECT_TRUE(Socket(crystal)->crystalObj->activeSelf());
        EXPECT_FALSE(Socket(crystal)->this_Coll()->enabled());
    }
}

// The open spring: an item let go high over its landing point falls onto it, one let go low hops
// up and settles; either way the settled item is tinted at the water line and plays the sound.
struct LandingCase {
    float above;
    bool falls;
};

// WithParamInterface adds GetParam to a fixture that already descends from the test class, so the
// helpers of LabPuzzlesTest can be used with parameters.
class SpringLandingTest : public LabPuzzlesTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(SpringLandingTest, ItemsFallOrHopOntoTheirLandingPoint) {
    for (LToolsEnum crystal : kCrystals) Saved(crystal, LToolStatesEnum::WasUsed);
    Open();
    h.Advance(1.1f);
    int inWater = 0;
    pool->onInWater.Add([&](Goods*) { ++inWater; });
    eng::Transform* t = flask->transform();
    const eng::Vector3 drop = pool->transform()->position() + eng::Vector3(0.4f, GetParam().above, 0);
    const eng::Vector3 land = pool->GetEndPosInVessel(flask, drop);
    // The landing point is in the pool's own space, so it is raised there and converted to world
    // space. The flask thus starts exactly the tested height above it.
    t->set_position(pool->transform()->TransformPoint(eng::Vector3(land.x, land.y + GetParam().above, 0)));
    // Called directly instead of by a drag, so that the times below count from this very call.
    pool->InVessel(flask, t->position());
    h.Advance(0.21f);
    const float peak = t->localPosition().y - land.y;
    EXPECT_NEAR(peak, GetParam().falls ? 0 : 0.5f, 0.03f) << "at 0.2 s a fall has landed and a hop is at its top";
    EXPECT_EQ(inWater, GetParam().falls ? 1 : 0);
    // Now 0.41 s in, the hop has come down as well. For the fall the count has to stay at 1, so
    // the landing is not reported twice.
    h.Advance(0.2f);
    EXPECT_NEAR(t->localPosition().y, land.y, 1e-3f);
    EXPECT_EQ(inWater, 1);
    ASSERT_TRUE(WaterLine(flask));
    EXPECT_NEAR(*WaterLine(flask), t->position().y + pool->waterDeep, 1e-3f);
}

// One height on each side of the choice: from 1 above the item falls, from 0.3 it hops.
INSTANTIATE_TEST_SUITE_P(Heights, SpringLandingTest, ::testing::Values(LandingCase{1, true}, LandingCase{0.3f, false}));

TEST_F(LabPuzzlesTest, TheFloatingBoxBobsWhileShownAndHangsWhatIsPutIntoIt) {
    Open();
    auto* box = Part<UL_WaterBoxVessel>("WaterBox/Box");
    ASSERT_TRUE(box);
    // Starting values beyond any real height, so the first sample replaces both. The 4 s of
    // samples have to take in the whole path, and 0.02 allows for the turning points falling
    // between two samples.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 40; ++i) {
        h.Advance(0.1f);
        low = std::min(low, box->transform()->localPosition().y);
        high = std::max(high, box->transform()->localPosition().y);
    }
    EXPECT_NEAR(low, 0, 0.02f) << "the box floats between where it was set";
    EXPECT_NEAR(high, box->endLY, 0.02f) << "and its end height";
    h.DragWorld(flask->transform()->position(), box->transform()->position() + eng::Vector3(0, 0.3f, 0), 0.5f);
    h.Advance(UL_WaterBoxVessel::kPullSeconds + 0.05f);
    ASSERT_EQ(flask->parentVessel.get(), box);
    // Half the collider's height. With the collider centred on the item, an extent of 0.4 puts the
    // origin at -0.4 and the top at 0.
    const float hang = flask->this_Coll()->bounds().extents().y;
    EXPECT_NEAR(flask->transform()->localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(flask->transform()->localPosition().y, -hang, 0.02f) << "the item's top at the box's origin";

    box->gameObject()->SetActive(false);
    // Read after hiding, so the comparison half a second later shows that the motion stops with
    // the object and does not run on unseen.
    const float paused = box->transform()->localPosition().y;
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(box->transform()->localPosition().y, paused) << "hidden, the box stays where it was";
    box->gameObject()->SetActive(true);
    h.Advance(0.5f);
    EXPECT_NE(box->transform()->localPosition().y, paused) << "shown again, it floats on";
}

class RuneDoorTest : public LabPuzzlesTest {
protected:
    void SetUp() override {
        LabPuzzlesTest::SetUp();
        Open();
        door = Part<UL_RunePuzzle>("RuneDoor/Door");
        ASSERT_TRUE(door);
        // SolveRunes uses one index for both lists, so they have to be equally long.
        ASSERT_EQ(door->rightIndex.size(), door->puzzleItems.size());
        MyEvent::Instance()->UpdateShow_ToyCollInScene.Add([this](LToolsEnum item) { raised.push_back(item); });
    }

    void TapRune(size_t rune, int times) {
        for (int i = 0; i < times; ++i) {
            h.TapWorld(door->puzzleItems[rune]->transform()->position());
            h.Step(1);
        }
    }

    // Taps each rune round to its right face; returns when the last one is right.
    void SolveRunes() {
        const int faces = static_cast<int>(door->runeSprs.size());
        // The number of taps forward to the right face. With 4 faces, from face 3 to face 1 it is
        // (1 - 3 + 4) % 4 = 2, and a rune that is already right gets none. Adding faces keeps the
        // remainder from going negative.
        for (size_t i = 0; i < door->puzzleItems.size(); ++i)
            TapRune(i, (door->rightIndex[i] - door->puzzleItems[i]->sprIndex + faces) % faces);
    }

    UL_RunePuzzle* door = nullptr;
    std::vector<LToolsEnum> raised;
};

TEST_F(RuneDoorTest, EachTapTurnsARuneToTheNextFaceAndRoundAgain) {
    UL_RunePuzzleItem* rune = door->puzzleItems[0].get();
    const int faces = static_cast<int>(door->runeSprs.size());
    // The rune has to start at face 0 for tap % faces to hold; with 4 faces the taps give 1, 2, 3,
    // 0. On its way round it also passes its right face, which alone must not open the door.
    for (int tap = 1; tap <= faces; ++tap) {
        TapRune(0, 1);
        EXPECT_EQ(rune->sprIndex, tap % faces);
        EXPECT_EQ(rune->SR->sprite(), door->runeSprs[static_cast<size_t>(tap % faces)].sprite);
    }
    EXPECT_FALSE(door->isUnlock);
}

TEST_F(RuneDoorTest, AllRunesRightOpenTheDoorOnceAndForGood) {
    eng::Transform* trembling = door->transform()->GetChild(0);
    const eng::Vector3 still = trembling->localPosition();
    SolveRunes();
    // Taken after the step that follows the last tap. The checks below sit a little before and
    // after each expected moment, such as 0.45 and 0.55 around 0.5 s.
    const float solvedAt = eng::Time::time();
    const MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    // Flag, reel and record are checked before any time passes, so the solution is kept even if
    // the player leaves while the door is still moving.
    EXPECT_TRUE(data.unlockULRuneDoor);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Reel_Yellow), LToolStatesEnum::WasUsed)
        << "the reel is used up even though it was never collected";
    EXPECT_NE(StoredRecord().find("\"unlockULRuneDoor\":true"), std::string::npos) << StoredRecord();
    EXPECT_EQ(raised, std::vector<LToolsEnum>{LToolsEnum::Reel_Yellow});
    auto at = [&](float t) { h.Advance(solvedAt + t - eng::Time::time()); };

    at(0.45f);
    EXPECT_FALSE(door->magicObj->activeSelf());
    at(0.55f);
    EXPECT_TRUE(door->magicObj->activeSelf());
    at(1.95f);
    EXPECT_EQ(trembling->localPosition(), still) << "the door trembles from 2 s";
    at(2.3f);
    EXPECT_NE(trembling->localPosition(), still);
    EXPECT_FALSE(door->insideObj->activeSelf());
    at(2.55f);
    EXPECT_TRUE(door->insideObj->activeSelf()) << "what lies behind shows as the door starts to rise";
    // A rune turned away and back while the door rises does not open it a second time.
    const int faces = static_cast<int>(door->runeSprs.size());
    // As many taps as there are faces bring the rune back to its right face, so all runes are
    // right a second time. The taps use up game time, but at() still counts from solvedAt.
    TapRune(0, faces);
    at(6.45f);
    EXPECT_TRUE(door->gameObject()->activeSelf());
    EXPECT_NEAR(door->transform()->localPosition().y, UL_RunePuzzle::kOpenLocalY, 0.05f);
    at(6.6f);
    EXPECT_FALSE(door->gameObject()->activeSelf());
    // Still a single announcement of the reel, so the second solution set nothing off.
    EXPECT_EQ(raised.size(), 1u);
}

// A saved game with the door open: gone, and what lay behind it shown, on the first frame.
TEST_F(LabPuzzlesTest, AnOpenedRuneDoorIsGoneAfterARestart) {
    // The flag is written out before Open, so that the lab finds the door already open when it is
    // entered.
    SaveReadInfo::Instance()->DataInfo().unlockULRuneDoor = true;
    SaveReadInfo::Instance()->CreateJson();
    Open();
    EXPECT_FALSE(room->Find("RuneDoor/Door")->gameObject()->activeSelf());
    EXPECT_TRUE(room->Find("RuneDoor/Inside")->gameObject()->activeSelf());
}

}  // namespace
