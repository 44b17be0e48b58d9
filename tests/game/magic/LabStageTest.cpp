/*
 * Plays the lab through simulated taps, drags and stepped time, then reads the props' state. SetUp
 * opens the room and finds the arrow table; Turn and Solve work from the table's own targets, so
 * the show tests run with whatever was drawn. The other props are looked up by path inside their
 * tests. The camera has to be aimed with LookAt before a prop is tapped or carried, and timed
 * effects move on as h advances the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/dolls/Character.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/magic/PR_VoiceBox.h"
#include "game/magic/UL_MusicVessel.h"
#include "game/magic/UL_StageLight.h"
#include "game/magic/UL_TableArrow.h"
#include "game/magic/UL_TableArrowItem.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped underground lab's arrow table with its shadow show, and its stage: the lamps, the
// band that plays while a doll stands on the stage, and the voice box.
namespace {

class LabStageTest : public MagicPlace {
protected:
    void SetUp() override {
        Open(SceneNameType::UndergroundLab);
        table = Part<UL_TableArrow>("ArrowTable");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use table without
        // checking it again.
        ASSERT_TRUE(table);
    }

    // Taps the arrow and waits out its turn.
    void Turn(UL_TableArrowItem* arrow) {
        Tap(arrow->transform());
        // The extra 0.05 s puts the clock past the end of the turn, so the arrow takes the next
        // tap.
        h.Advance(UL_TableArrowItem::kTurnSeconds + 0.05f);
    }

    // Turns every arrow to its marker; the show starts with the last turn.
    void Solve() {
        LookAt(table->transform()->position().x);
        bool turned = false;
        for (size_t i = 0; i < table->arrowItems.size(); ++i) {
            UL_TableArrowItem* arrow = table->arrowItems[i].get();
            // A tap moves nowDir on by one and wraps after 3, so an arrow at 0 with target 3 needs
            // three taps. The loop ends only if taps register, so call Solve while the arrows are
            // clickable.
            while (arrow->nowDir != table->rightDir[i]) {
                Turn(arrow);
                turned = true;
            }
        }
        // Targets that happen to equal the arrows' start need a full round of one arrow.
        for (int i = 0; i < 4 && !turned; ++i) Turn(table->arrowItems[0].get());
    }

    // One free arrow is enough for true. A false result therefore proves that all of them are
    // locked.
    bool AnyClickable() const {
        return std::any_of(table->arrowItems.begin(), table->arrowItems.end(), [](const auto& a) { return a->canClick; });
    }

    // Belongs to the scene; the fixture merely points at it.
    UL_TableArrow* table = nullptr;
};

TEST_F(LabStageTest, NewTargetsAlwaysDifferFromTheLastAndTheMarkersTurnToThem) {
    ASSERT_EQ(table->rightDir.size(), table->fireballTfs.size());
    for (unsigned seed = 1; seed <= 30; ++seed) {
        eng::Random::InitState(seed);
        // A copy, because NewDir replaces the targets in place. Fixed seeds make a failing draw
        // repeatable.
        const std::vector<int> before = table->rightDir;
        table->NewDir();
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NE(table->rightDir[i], before[i]) << "seed " << seed;
            EXPECT_GE(table->rightDir[i], 0);
            EXPECT_LT(table->rightDir[i], 4);
        }
    }
    h.Advance(1);
    for (size_t i = 0; i < table->fireballTfs.size(); ++i) {
        const float z = table->fireballTfs[i]->localEulerAngles().z;
        // Direction d stands at -90 * d degrees, so adding 90 * d must give a whole turn:
        // direction 1 reads 270, and 270 + 90 leaves 0.
        const float off = std::fmod(z + 90.0f * static_cast<float>(table->rightDir[i]), 360.0f);
        // An angle just short of a full turn, such as 359.9, is 0.1 off and not 359.9, hence the
        // smaller of the two distances.
        EXPECT_NEAR(std::min(off, 360 - off), 0, 0.5f) << "marker " << i;
    }
}

TEST_F(LabStageTest, AnArrowTakesNoTapWhileItTurns) {
    LookAt(table->transform()->position().x);
    UL_TableArrowItem* arrow = table->arrowItems[1].get();
    Tap(arrow->transform());
    Tap(arrow->transform());
    // The direction changes at the tap itself, not at the end of the turn, so an accepted second
    // tap would already read 2.
    EXPECT_EQ(arrow->nowDir, 1) << "the second tap fell within the 0.2 s turn";
    h.Advance(0.3f);
    EXPECT_TRUE(arrow->canClick);
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 270, 0.5f) << "a quarter turn clockwise";
}

TEST_F(LabStageTest, MatchingArrowsPlayTheShadowShowThenSetNewTargets) {
    // Targets and pair index are saved before solving, because the end of the show replaces both.
    const std::vector<int> targets = table->rightDir;
    const int pair = table->nowShowIndex;
    Solve();
    // Solve returns 0.05 s after the last turn has ended, and the show's times below count from
    // that end.
    const float solvedAt = eng::Time::time() - 0.05f;
    EXPECT_FALSE(AnyClickable()) << "the arrows are locked through the show";
    // Advances to a time measured from the start of the show, so waits do not add up errors. Right
    // after Solve, at(1.1f) advances 1.05 s. Times must rise from call to call.
    auto at = [&](float t) { h.Advance(solvedAt + t - eng::Time::time()); };
    eng::GameObject* doll = table->chara_shadow[static_cast<size_t>(pair)].get();
    eng::GameObject* monster = table->charaM_shadow[static_cast<size_t>(pair)].get();

    at(1.1f);
    EXPECT_NEAR(table->lightTf->localScale().x, 1, 1e-3f) << "the light comes on behind the screen";
    EXPECT_TRUE(doll->activeSelf());
    at(1.65f);
    EXPECT_NEAR(table->monsterCharaTf->localScale().x, 1, 1e-3f);
    at(4.8f);
    EXPECT_TRUE(monster->activeSelf());
    EXPECT_FALSE(doll->activeSelf());
    at(5.1f);
    EXPECT_TRUE(doll->activeSelf()) << "and back to the doll";
    at(7.6f);
    EXPECT_TRUE(monster->activeSelf());
    Tap(table->arrowItems[0]->transform());
    // Solving left this arrow on its target, so an accepted tap would show as a different
    // direction.
    EXPECT_EQ(table->arrowItems[0]->nowDir, targets[0]) << "no arrow turns during the show";
    at(11.3f);
    EXPECT_TRUE(AnyClickable()) << "hidden again, the table is playable";
    EXPECT_FALSE(monster->activeSelf());
    EXPECT_NEAR(table->monsterCharaTf->localScale().x, 0, 1e-3f);
    // The next show takes the next pair, and the last pair is followed by pair 0.
    EXPECT_EQ(table->nowShowIndex, (pair + 1) % static_cast<int>(table->chara_shadow.size()));
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_NE(table->rightDir[i], targets[i]);
    at(12.4f);
    EXPECT_NEAR(table->lightTf->localScale().x, 0, 1e-3f);
}

TEST_F(LabStageTest, LeavingTheLabMidShowEndsTheShow) {
    Solve();
    // Three seconds in, the light is on and the figure unfolded, so there is something for leaving
    // to clear up.
    h.Advance(3);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Cheku, true);
    h.Advance(5);
    // The lab is switched off, not destroyed, which is why room and table can still be used after
    // the return.
    ASSERT_FALSE(room->gameObject()->activeSelf());
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::UndergroundLab, true);
    h.Advance(5);
    ASSERT_TRUE(room->gameObject()->activeSelf());
    EXPECT_TRUE(AnyClickable());
    EXPECT_NEAR(table->lightTf->localScale().x, 0, 1e-3f) << "the light is out";
    EXPECT_NEAR(table->monsterCharaTf->localScale().x, 0, 1e-3f) << "the figure is flat";
    for (const auto& shadow : table->chara_shadow) EXPECT_FALSE(shadow->activeSelf());
}

TEST_F(LabStageTest, TheBandPlaysWhileADollStandsOnTheStage) {
    auto* stage = Part<UL_MusicVessel>("MusicStage/Floor");
    ASSERT_TRUE(stage && stage->UAC);
    SceneMusicGlobal* music = SceneMusicGlobal::Instance();
    ASSERT_TRUE(music);
    // Playing needs both signs at once: the stage's first object is shown and its sound is among
    // the scene's music.
    auto playing = [&] {
        return stage->showedObjs[0]->activeSelf() &&
               std::find(music->musicSounds.begin(), music->musicSounds.end(), stage->soundType) != music->musicSounds.end();
    };
    Goods* toy = Part<Goods>("Flask");
    toy->transform()->set_position(stage->transform()->position() + eng::Vector3(0, 1, 0));
    // Handed to the stage directly, without a drag, so just the stage's choice between toys and
    // dolls is tested.
    stage->InVessel(toy);
    h.Advance(1);
    EXPECT_FALSE(playing()) << "a toy on the stage starts nothing";

    Character* panda = nullptr;
    Character* other = nullptr;
    // The second doll must come from outside the lab, so dolls below room are passed over.
    for (Character* c : eng::FindObjectsOfType<Character>())
        if (c->gameObject()->name() == "xiongmao") panda = c;
        else if (!other && !c->transform()->IsChildOf(room)) other = c;
    ASSERT_TRUE(panda && other);
    LookAt(stage->transform()->position().x);
    // Let go left of the stage's middle, which leaves the right side for the second doll.
    Carry(panda->transform()->position() + eng::Vector3(0, 0.5f, 0), stage->transform()->position() + eng::Vector3(-1, 1, 0));
    h.Advance(1);
    ASSERT_EQ(panda->parentVessel.get(), stage);
    EXPECT_TRUE(playing());
    EXPECT_EQ(stage->UAC->lastAnimationName(), stage->musicName);

    // This doll is not in the room to be dragged from, so it is put straight onto the stage.
    other->PutInScene(stage->transform()->position() + eng::Vector3(1, 1, 0), stage);
    h.Advance(1);
    ASSERT_EQ(other->parentVessel.get(), stage);
    Carry(panda->transform()->position() + eng::Vector3(0, 0.5f, 0), stage->transform()->position() + eng::Vector3(-3, 1, 0));
    h.Advance(1);
    EXPECT_TRUE(playing()) << "one of two dolls gone, the band plays on";

    Carry(other->transform()->position() + eng::Vector3(0, 0.5f, 0), stage->transform()->position() + eng::Vector3(3, 1, 0));
    // A single step, because the band has to stop at once and not after a delay.
    h.Step(1);
    EXPECT_FALSE(playing()) << "the last doll gone, the band stops";
    EXPECT_EQ(stage->UAC->lastAnimationName(), stage->idleName);
}

TEST_F(LabStageTest, ALampTapChangesItsLookAndTurnsItsConeToTheNewColour) {
    auto* lamp = Part<UL_StageLight>("StageLamp0");
    ASSERT_TRUE(lamp && lamp->lightSSR);
    LookAt(lamp->transform()->position().x);
    Tap(lamp->transform());
    EXPECT_EQ(lamp->nowIndex, 1);
    EXPECT_EQ(lamp->SR->sprite(), lamp->sprs[1].sprite);
    h.Advance(UL_StageLight::kColorSeconds);
    // The colour channels must match the target, while alpha may lie anywhere between the
    // flicker's low point and the target's alpha.
    const eng::Color cone = lamp->lightSSR->color, want = lamp->lightColors[1];
    EXPECT_NEAR(cone.r, want.r, 1e-3f);
    EXPECT_NEAR(cone.g, want.g, 1e-3f);
    EXPECT_NEAR(cone.b, want.b, 1e-3f);
    EXPECT_GE(cone.a, UL_StageLight::kFlickerAlpha - 1e-3f) << "the flicker keeps the alpha";
    EXPECT_LE(cone.a, want.a + 1e-3f);
    // As many taps as there are looks make one full round: with three looks, 1 goes to 2, 0 and 1.
    // There is no wait between them, so taps count during a colour change too.
    for (size_t i = 0; i < lamp->sprs.size(); ++i) Tap(lamp->transform());
    EXPECT_EQ(lamp->nowIndex, 1) << "the looks go round";
}

TEST_F(LabStageTest, TheVoiceBoxPulsesEverySecondWhileOnAndAgainAfterAVisitElsewhere) {
    auto* box = Part<PR_VoiceBox>("VoiceBox");
    ASSERT_TRUE(box && !box->laBas.empty());
    eng::Transform* speaker = box->laBas[0].laBa_Tf.get();
    const eng::Vector3 rest = speaker->localScale();
    LookAt(box->transform()->position().x - 2);
    Tap(box->transform());
    ASSERT_TRUE(box->isOpened);
    // Looks through up to 60 frames and stops at the first one where the speaker has left its rest
    // scale.
    auto pulsing = [&] {
        for (int i = 0; i < 60; ++i) {
            h.Step(1);
            if (speaker->localScale() != rest) return true;
        }
        return false;
    };
    EXPECT_TRUE(pulsing());
    h.Advance(0.6f);
    EXPECT_TRUE(pulsing()) << "the next pulse a second later";

    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Cheku, true);
    h.Advance(5);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::UndergroundLab, true);
    h.Advance(4.5f);
    EXPECT_TRUE(pulsing()) << "the box, still on, pulses again when the lab is back";

    LookAt(box->transform()->position().x - 2);
    Tap(box->transform());
    EXPECT_FALSE(box->isOpened);
    h.Advance(1);
    // The speaker must be exactly at rest before the last check, since pulsing would take any
    // leftover scale for a new pulse.
    EXPECT_EQ(speaker->localScale(), rest);
    EXPECT_FALSE(pulsing()) << "switched off, it stays still";
}

}  // namespace
