/*
 * Works the ruins' props by tap and carry, steps the clock through their animations and checks
 * what they show and allow. RemainsPlay holds the helpers but leaves the room unopened, so a test
 * can enter it with saved quest-item states through OpenSaved; RemainsTest builds on it and opens
 * the room without any. The spider holes keep their cycle in static fields that outlive a test, so
 * tests that check the order of catches call FreshRun first. Copies made from templates are
 * compared by name after Named has cut off the suffix.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/Character.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollectInScene.h"
#include "game/magic/RM_Altar.h"
#include "game/magic/RM_ChangeWeather.h"
#include "game/magic/RM_GuanSprite.h"
#include "game/magic/RM_Hole.h"
#include "game/magic/RM_LightStatueCtrl.h"
#include "game/magic/RM_OpenCloseStoreClothes.h"
#include "game/magic/RM_Portal.h"
#include "game/magic/RM_SpiderHole.h"
#include "game/magic/RM_TaiBtn.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped ruins by touch: the light statues and the old book, the spider hole, the portal, the
// altar, the pits, the weather ball, the clothes store, the effect stone and the jar.
namespace {

// A pooled copy is named after its template.
std::string Named(const eng::GameObject* go) {
    std::string name = go->name();
    // Cuts from the suffix to the end, so "Bone(Clone)" gives "Bone"; a name without the suffix
    // comes back unchanged.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return name;
}

// Used directly by the tests that start from a saved game, which must set their states before the
// room opens.
class RemainsPlay : public MagicPlace {
protected:
    // The ruins as a saved game with these quest-item states shows them.
    void OpenSaved(const std::vector<std::pair<LToolsEnum, LToolStatesEnum>>& saved) {
        // The states are set in a callback given to Enter, so that the props find them when the
        // room comes up.
        ASSERT_TRUE(Enter(SceneNameType::Remains, [&] {
            for (const auto& [tool, state] : saved) LToolStates::Set(tool, state);
        }));
        // MagicPlace::Open takes no states and is not used here, so the doors have to be shut
        // separately.
        ShutDoors();
    }

    // Spider holes share their place in the catch cycle for the whole run of the app; each test is
    // a fresh run.
    static void FreshRun() {
        // Index 0 is the ox horn's place in the cycle, and the cleared flag lets it come up again.
        RM_SpiderHole::nowStuffIndex = 0;
        RM_SpiderHole::isUnlockOxHor = false;
    }

    void TapAt(const eng::Transform* t) {
        // Only the camera's x follows the prop.
        LookAt(t->position().x);
        Tap(t);
    }

    // Taps the statues in the given order; an index may repeat to step the same statue on several
    // times.
    void TapStatues(RM_LightStatueCtrl* puzzle, const std::vector<int>& statues) {
        for (int s : statues) {
            TapAt(puzzle->lightItems[static_cast<size_t>(s)]->transform());
            // Lets the beam come to rest, so angles read afterwards are final ones.
            h.Advance(0.3f);
        }
    }

    // The catch the spider holds now, by name.
    std::string Catch(RM_SpiderHole* hole) const {
        // The catch hangs below the spider's "point", where the last child is the newest. A
        // missing or empty point gives an empty name, which fails the comparison in the test
        // instead of crashing it.
        eng::Transform* point = hole->spiderObj->transform()->Find("point");
        return point && point->childCount() > 0 ? Named(point->GetChild(point->childCount() - 1)->gameObject()) : "";
    }
};

// The ruins opened with no saved states given, for tests that begin with nothing collected.
class RemainsTest : public RemainsPlay {
protected:
    void SetUp() override { Open(SceneNameType::Remains); }
};

// Statue 0 steps centre, left, right and must point right; statue 1 left, centre (centre); statue
// 2 right, centre, left (left).
TEST_F(RemainsTest, BeamsTurnInTheirOwnOrderAndAllRightRaisesTheOldBook) {
    auto* puzzle = Part<RM_LightStatueCtrl>("LightPuzzle");
    ASSERT_TRUE(puzzle && puzzle->toyCollectObj);
    eng::Transform* beam = puzzle->lightItems[0]->lightTf.get();
    EXPECT_NEAR(beam->localEulerAngles().z, 0, 1e-3f) << "a statue starts at its first position";
    eng::GameObject* book = puzzle->toyCollectObj.get();
    // Read while the book is still hidden: this is where it must end up, and the rise starts below
    // it.
    const eng::Vector3 place = book->transform()->position();
    EXPECT_FALSE(book->activeSelf());

    struct Case {
        std::vector<int> taps;
        bool solved;
    };
    // Taps add up: the first cases leave the statues wrong, the last one makes every beam right.
    for (const Case& c : std::vector<Case>{{{0}, false}, {{1, 2}, false}, {{0, 2}, true}}) {
        // In the orders above, the first case puts statue 0 left. The second puts statues 1 and 2
        // at centre, which is right for statue 1 alone. The third brings statue 0 to right and
        // statue 2 to left, and the puzzle is solved.
        TapStatues(puzzle, c.taps);
        EXPECT_EQ(puzzle->isUnlockOldBook, c.solved);
    }
    EXPECT_NEAR(beam->localEulerAngles().z, puzzle->lightItems[0]->rotateZ, 1e-2f) << "right is counter-clockwise";
    const float left = puzzle->lightItems[2]->lightTf->localEulerAngles().z;
    // Euler angles are read between 0 and 360, so a turn of -rotateZ comes back as 360 - rotateZ.
    EXPECT_NEAR(left, 360 - puzzle->lightItems[2]->rotateZ, 1e-2f) << "left turns the same angle the other way";

    ASSERT_TRUE(book->activeSelf());
    auto* collect = book->GetComponent<ToyCollectInScene>();
    EXPECT_FALSE(collect->canTouch) << "the rising book cannot be taken";
    EXPECT_LT(book->transform()->position().y, place.y);
    h.Advance(1);
    EXPECT_NEAR(glm::distance(book->transform()->position(), place), 0, 1e-3f);
    EXPECT_TRUE(collect->canTouch);

    // Three taps take statue 0 through centre and left back to right, so the beams match a second
    // time.
    TapStatues(puzzle, {0, 0, 0});
    EXPECT_NEAR(glm::distance(book->transform()->position(), place), 0, 1e-3f) << "solved again, nothing rises";
}

TEST_F(RemainsTest, TwoQuickTapsTurnAStatueStraightToItsSecondPosition) {
    auto* puzzle = Part<RM_LightStatueCtrl>("LightPuzzle");
    RM_LightStatueItem* statue = puzzle->lightItems[0].get();
    LookAt(statue->transform()->position().x);
    Tap(statue->transform());
    // Arrives while the beam is still on its way to left. The beam must end at the angle for
    // right, not at a sum of two partial turns.
    Tap(statue->transform());
    h.Advance(0.3f);
    EXPECT_EQ(statue->GetNowLightDir(), lightDir::right);
    EXPECT_NEAR(statue->lightTf->localEulerAngles().z, statue->rotateZ, 1e-2f);
}

// The spider's first catch is the ox horn, then the ordinary catches in turn; the hole takes no tap
// until the spider is back in it.
TEST_F(RemainsTest, TheSpiderBringsTheOxHornFirstAndThenTheOthersInTurn) {
    FreshRun();
    auto* hole = Part<RM_SpiderHole>("SpiderHole/Hole");
    ASSERT_TRUE(hole);
    std::vector<std::string> caught;
    // Five rounds show the horn once and the two ordinary catches twice, enough to see the cycle
    // wrap past the horn.
    for (int i = 0; i < 5; ++i) {
        TapAt(hole->transform());
        // Read straight after the tap, while the catch still hangs on the spider.
        caught.push_back(Catch(hole));
        EXPECT_FALSE(hole->canClick);
        EXPECT_FALSE(hole->eyeObj->activeSelf());
        Tap(hole->transform());
        // The index already points at the next catch: 1 after the horn, 2 after Bone, then back to
        // 1 after Skull because place 0 is left out. An accepted second tap would have moved it
        // once more.
        EXPECT_EQ(RM_SpiderHole::nowStuffIndex, i == 0 ? 1 : (i % 2 == 1 ? 2 : 1)) << "a busy hole takes no tap";
        h.Advance(4.5f);
        EXPECT_TRUE(hole->canClick) << "the spider is back in its hole";
        EXPECT_TRUE(hole->eyeObj->activeSelf());
        EXPECT_FALSE(hole->spiderObj->activeSelf());
    }
    EXPECT_EQ(caught, (std::vector<std::string>{"OxHorn", "Bone", "Skull", "Bone", "Skull"}));
    // The spider's own height serves as the floor level on which dropped catches must lie.
    const float floor = hole->spiderObj->transform()->position().y;
    int onFloor = 0;
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
        if (Named(g->gameObject()) == "Bone" && std::abs(g->transform()->position().y - floor) < 1e-3f && g->canTouch)
            ++onFloor;
    // Bone was caught in the second and fourth rounds, so two copies must lie there.
    EXPECT_EQ(onFloor, 2) << "each catch was let go to the floor and can be picked up";
}

// A saved game with the ox horn collected: the cycle leaves it out from the start.
TEST_F(RemainsPlay, AfterARestartWithTheOxHornCollectedTheCycleSkipsIt) {
    // Reset before the room opens, so that it cannot wipe anything the opening room takes from the
    // saved states.
    FreshRun();
    OpenSaved({{LToolsEnum::OxHor, LToolStatesEnum::IsUsing}});
    auto* hole = Part<RM_SpiderHole>("SpiderHole/Hole");
    ASSERT_TRUE(hole);
    std::vector<std::string> caught;
    for (int i = 0; i < 3; ++i) {
        TapAt(hole->transform());
        caught.push_back(Catch(hole));
        h.Advance(4.5f);
    }
    EXPECT_EQ(caught, (std::vector<std::string>{"Bone", "Skull", "Bone"}));
}

// A saved game with the old book collected: solving the statues again raises nothing.
TEST_F(RemainsPlay, AfterARestartWithTheBookCollectedSolvingRaisesNothing) {
    OpenSaved({{LToolsEnum::OldBook, LToolStatesEnum::IsUsing}});
    auto* puzzle = Part<RM_LightStatueCtrl>("LightPuzzle");
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->isUnlockOldBook);
    // Two taps turn statue 0 to right, one turns statue 1 to centre and two turn statue 2 to left,
    // so the beams really are solved again.
    TapStatues(puzzle, {0, 0, 1, 2, 2});
    EXPECT_FALSE(puzzle->toyCollectObj->activeSelf());
}

TEST_F(RemainsTest, ThePortalThrowsTheSoilUntilItIsTakenThenEveryTreasureOnceARound) {
    auto* portal = Part<RM_Portal>("Portal/Gate");
    ASSERT_TRUE(portal && portal->soil);
    // The landing height is measured from the portal's parent, not from the portal itself.
    const float floor = portal->transform()->parent()->position().y - RM_Portal::kSoilBelowParent;
    // The second round shows that soil left lying is thrown again, not replaced by a treasure.
    for (int i = 0; i < 2; ++i) {
        TapAt(portal->transform());
        EXPECT_FALSE(portal->canClick);
        EXPECT_TRUE(portal->soil->gameObject()->activeSelf());
        // The portal's opening and the soil's bounce run one after the other, so both times are
        // waited out, with 0.1 s to spare.
        h.Advance(RM_Portal::kOpenSeconds + RM_Portal::kBounceSeconds + 0.1f);
        EXPECT_TRUE(portal->canClick);
        EXPECT_NEAR(portal->soil->transform()->position().y, floor, 1e-3f) << "the soil bounced down in front";
        EXPECT_TRUE(portal->soil->canTouch);
    }
    Tap(portal->soil->transform());
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Soil), LToolStatesEnum::IsUsing);
    h.Advance(2);

    // The treasure rides out as the portal's newest child.
    std::set<std::string> round;
    // One draw for each treasure. The names go into a set, so a repeated treasure would leave it
    // short of four.
    for (size_t i = 0; i < portal->treasureObjs.size(); ++i) {
        TapAt(portal->transform());
        eng::Transform* gate = portal->transform();
        round.insert(Named(gate->GetChild(gate->childCount() - 1)->gameObject()));
        h.Advance(RM_Portal::kOpenSeconds + 0.1f);
        EXPECT_TRUE(portal->canClick);
    }
    EXPECT_EQ(round, (std::set<std::string>{"Coin", "Goblet", "Gem", "Ring"})) << "four draws, four treasures";
}

// The jar set on the altar is a black ball for five seconds; a doll set there stays a doll.
TEST_F(RemainsTest, TheAltarTurnsAnItemIntoABlackBallForAWhileButNotADoll) {
    auto* altar = Part<RM_Altar>("Altar/Top");
    auto* jar = Part<RM_GuanSprite>("Jar");
    ASSERT_TRUE(altar && jar);
    LookAt(2);
    Carry(jar->transform()->position(), altar->transform()->position() + eng::Vector3(0, 0.3f, 0));
    h.Advance(0.5f);
    ASSERT_EQ(jar->parentVessel.get(), altar);
    // The path runs through the altar because the jar became its child when it was set down.
    const auto* pot = room->Find("Altar/Top/Jar/Pot")->gameObject()->GetComponent<eng::SpriteRenderer>();
    EXPECT_FALSE(pot->enabled()) << "the jar is not drawn while it is a ball";
    EXPECT_FALSE(jar->canTouch);
    // The ball is created at run time and has no fixed path, so it is looked for among the altar's
    // children by template name.
    eng::Transform* ball = nullptr;
    for (eng::Transform* child : altar->transform()->children())
        if (Named(child->gameObject()) == "BlackBall") ball = child;
    ASSERT_TRUE(ball && ball->gameObject()->activeSelf());
    // Comes on top of the 0.5 s already waited, so the ball's time has certainly run out.
    h.Advance(RM_Altar::kBallSeconds);
    EXPECT_TRUE(pot->enabled());
    EXPECT_TRUE(jar->canTouch);
    EXPECT_FALSE(ball->gameObject()->activeSelf());

    Character* doll = room->gameObject()->GetComponentInChildren<Character>();
    ASSERT_TRUE(doll) << "the bat waits in the ruins";
    // Calls the altar's own entry point without a drag, and the doll must still be touchable right
    // afterwards.
    altar->ChildAdd(doll);
    EXPECT_TRUE(doll->canTouch) << "a doll stays a doll";
}

TEST_F(RemainsTest, ThePitFloorIsTheLineThroughItsPoints) {
    auto* pit = Part<RM_Hole>("PitA/Mouth");
    ASSERT_TRUE(pit && pit->points.size() == 3);
    const std::vector<eng::Vector3> line{{0, 0, 0}, {2, 1, 0}, {4, 1, 0}};
    // Moves the pit's points onto a simple line: a slope from (0, 0) to (2, 1), then level to (4,
    // 1).
    for (size_t i = 0; i < line.size(); ++i) pit->points[i]->set_position(line[i]);
    struct Case {
        float x;
        eng::Vector2 at;
    };
    // x = 1 is halfway up the slope and gives 0.5, x = 3 lies on the level part and gives 1.
    // Values outside the line are held at its ends: -2 gives (0, 0) and 9 gives (4, 1).
    for (const Case& c : std::vector<Case>{{1, {1, 0.5f}}, {3, {3, 1}}, {0, {0, 0}}, {-2, {0, 0}}, {9, {4, 1}}}) {
        const eng::Vector2 got = pit->GetEndPos(c.x);
        EXPECT_NEAR(got.x, c.at.x, 1e-4f) << c.x;
        EXPECT_NEAR(got.y, c.at.y, 1e-4f) << c.x;
    }
}

// The jar dropped into one pit jumps out of the other, even off screen, and lands on its floor.
TEST_F(RemainsTest, AnItemDroppedInOnePitLandsOnThePartnersFloor) {
    auto* a = Part<RM_Hole>("PitA/Mouth");
    auto* jar = Part<RM_GuanSprite>("Jar");
    LookAt(a->transform()->position().x - 3);
    Carry(jar->transform()->position(), a->transform()->position() + eng::Vector3(0, 0.3f, 0));
    // It falls in, and once it has landed the pit lets it go at once.
    for (int i = 0; i < 90 && jar->parentVessel.get() == a; ++i) h.Step(1);
    h.Step(1);
    EXPECT_EQ(a->itemCount, 0);
    EXPECT_FALSE(jar->canTouch) << "on its way up it cannot be taken";
    // The jar already comes up at the partner's x, while still out of reach.
    EXPECT_NEAR(jar->transform()->position().x, a->tarHole->transform()->position().x, 0.6f);
    h.Advance(1.5f);
    const RM_Hole* b = a->tarHole.get();
    const float x = jar->transform()->position().x;
    EXPECT_GE(x, b->minMaxX.x);
    EXPECT_LE(x, b->minMaxX.y);
    // The floor height depends on where the jar landed, so it is worked out from the jar's own x.
    EXPECT_NEAR(jar->transform()->position().y, b->GetEndPos(x).y, 1e-3f);
    EXPECT_TRUE(jar->canTouch);
}

// A doll falling into a pit as the child leaves is found on the partner's floor on return.
TEST_F(RemainsTest, ADollLeftFallingIntoAPitWaitsOnThePartnersFloor) {
    auto* a = Part<RM_Hole>("PitA/Mouth");
    Character* doll = room->gameObject()->GetComponentInChildren<Character>();
    ASSERT_TRUE(doll);
    LookAt(a->transform()->position().x);
    Carry(doll->transform()->position() + eng::Vector3(0, 0.5f, 0), a->transform()->position() + eng::Vector3(0, 0.6f, 0));
    ASSERT_EQ(doll->parentVessel.get(), a);
    // The landing spot is fixed as soon as the doll enters the pit. It is copied here because
    // leaving the room empties the pit.
    const eng::Vector2 reserved = a->inCharas.at(doll);
    // No time passes between the drop and this call, so the doll is still falling when the room
    // goes away.
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Keting, true);
    h.Advance(5);
    // The transfer is completed while the room is away, not on return.
    EXPECT_EQ(a->itemCount, 0);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Remains, true);
    h.Advance(5);
    EXPECT_TRUE(doll->transform()->IsChildOf(room));
    EXPECT_NEAR(doll->transform()->position().x, reserved.x, 1e-3f);
    EXPECT_NEAR(doll->transform()->position().y, reserved.y, 1e-3f);
    ExpectCountsAgree();
}

TEST_F(RemainsTest, TheWeatherBallCyclesItsWeathersAndIgnoresTapsWhileFading) {
    auto* ball = Part<RM_ChangeWeather>("Weather/Ball");
    ASSERT_TRUE(ball && ball->weatherList.size() == 3);
    // Lists the indices of all weathers now shown, so a leftover old weather or an empty sky fails
    // the comparison too.
    auto shown = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < ball->weatherList.size(); ++i)
            if (ball->weatherList[i].weatherTfs[0]->gameObject()->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    };
    EXPECT_EQ(shown(), std::vector<int>{0});
    // From weather 0 the taps lead to 1, 2 and round to 0 again.
    for (int next : {1, 2, 0}) {
        TapAt(ball->transform());
        Tap(ball->transform());
        // The index moves at the first tap; had the second one counted, it would already be one
        // further.
        EXPECT_EQ(ball->nowWeatherIndex, next) << "a tap while fading is ignored";
        h.Advance(RM_ChangeWeather::kFadeSeconds + 0.1f);
        EXPECT_EQ(shown(), std::vector<int>{next});
        const auto* sr = ball->weatherList[static_cast<size_t>(next)].weatherTfs[0]->gameObject()->GetComponentInChildren<eng::SpriteRenderer>();
        EXPECT_NEAR(sr->color.a, 1, 1e-3f);
    }
}

TEST_F(RemainsTest, TheStoreOpensDoorThenRackAndOnlyThenTheMannequinCanBeDressed) {
    auto* store = Part<RM_OpenCloseStoreClothes>("ClothesStore/Booth");
    ASSERT_TRUE(store && store->touVessel && store->wardrobeClothes);
    // The rack is hidden while the store is closed, and it is shown again at the tap, before it
    // slides out.
    EXPECT_FALSE(store->yijiaTf->gameObject()->activeSelf());
    TapAt(store->transform());
    EXPECT_TRUE(store->isOpen);
    EXPECT_TRUE(store->yijiaTf->gameObject()->activeSelf());
    EXPECT_FALSE(store->wardrobeClothes->canTouch) << "locked while the rack slides out";
    Tap(store->transform());
    EXPECT_TRUE(store->isOpen) << "a tap while it opens is ignored";
    h.Advance(2);
    // isFin marks the end of the movement, and only then may the clothes be taken and the
    // mannequin dressed.
    EXPECT_TRUE(store->isFin);
    EXPECT_TRUE(store->wardrobeClothes->canTouch);
    EXPECT_TRUE(store->touVessel->canHitVessel);
    const eng::Vector3 out = store->yijiaTf->position();
    EXPECT_GT(out.x, store->transform()->position().x + 2) << "the mannequin rode out on the rack";

    Tap(store->transform());
    // Closing locks both at once, before the rack has moved back, so nobody can dress a mannequin
    // that is sliding away.
    EXPECT_FALSE(store->wardrobeClothes->canTouch);
    EXPECT_FALSE(store->touVessel->canHitVessel);
    h.Advance(2);
    EXPECT_TRUE(store->isFin);
    // The rack is hidden again once it is back inside.
    EXPECT_FALSE(store->yijiaTf->gameObject()->activeSelf());
}

TEST_F(RemainsTest, EveryStoneTapMakesACopyHiddenInTurnAndLeavingHidesThemAll) {
    auto* stone = Part<RM_TaiBtn>("EffectStone/Stone");
    ASSERT_TRUE(stone);
    LookAt(-5);
    for (int i = 0; i < 5; ++i) {
        Tap(stone->transform());
        // Spaces the copies 0.2 s apart, so that their lifetimes also end one after another.
        h.Advance(0.2f);
    }
    ASSERT_EQ(stone->createdEffects.size(), 5u);
    // Kept apart from createdEffects, because entries leave that list when their copies are
    // hidden.
    std::vector<eng::Ref<eng::GameObject>> copies;
    for (const auto& d : stone->createdEffects) copies.push_back(d.obj);
    // Goes frame by frame and stops as soon as the first copy is gone, while the second still has
    // time left. The limit of 600 frames keeps a copy that never hides from hanging the test.
    for (int i = 0; i < 600 && copies[0]->activeSelf(); ++i) h.Step(1);
    EXPECT_FALSE(copies[0]->activeSelf());
    EXPECT_TRUE(copies[1]->activeSelf()) << "each copy lives its own time";
    EXPECT_EQ(stone->createdEffects.size(), 4u);
    // Switching the stone off must hide the four copies still running and empty the list.
    stone->gameObject()->SetActive(false);
    for (const auto& c : copies) EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(stone->createdEffects.empty());
}

TEST_F(RemainsTest, TheJarCreaturePeeksOutAndATapWhileItIsOutDoesNothing) {
    auto* jar = Part<RM_GuanSprite>("Jar");
    ASSERT_TRUE(jar && jar->sprTf);
    // The creature's hiding height lies kDuck below the height it peeks up to.
    const float down = jar->upLPosY - RM_GuanSprite::kDuck;
    EXPECT_NEAR(jar->sprTf->localPosition().y, down, 1e-3f);
    LookAt(jar->transform()->position().x);
    h.TapWorld(jar->transform()->position());
    // The peek starts with the tap, and isFin stays false until the creature is back inside.
    EXPECT_FALSE(jar->isFin);
    h.Advance(0.5f);
    EXPECT_NEAR(jar->sprTf->localPosition().y, jar->upLPosY, 1e-3f);
    h.TapWorld(jar->transform()->position());
    // 2.1 s after the first tap the single peek is over, in spite of the tap made at 0.5 s.
    h.Advance(1.6f);
    EXPECT_TRUE(jar->isFin);
    EXPECT_NEAR(jar->sprTf->localPosition().y, down, 1e-3f) << "the creature is back inside and stays there";
}

}  // namespace
