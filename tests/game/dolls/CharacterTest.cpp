/*
 * Exercises Character, from the limb angles of a drag to sitting, outfits and timed faces.
 * LimbSwing is tested as a plain function; the rest runs on a doll in the room, where DragFrame
 * feeds one movement through OnTouchDrag. Limbs turn by tween, so the clock has to advance before
 * an angle is read, and a test that drags twice resets the limbs in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/dolls/DollRoomTest.h"

namespace {

struct DollFixture : DollRoomTest {
    Character* doll = nullptr;

    void SetUp() override {
        DollRoomTest::SetUp();
        doll = Doll("gou", {0, 0, 0});
        h.Step();
    }
    // Hides the base version of the same name, so the call inside has to be qualified; an
    // unqualified one would find only this one-argument overload.
    float Angle(const char* limb) { return DollRoomTest::Angle(doll, limb); }
    eng::SpriteRenderer* Part(const char* path) { return Sprite(doll, path); }
    // One drag frame in which the doll moved by (dx, dy), then the swing tweens run out.
    void DragFrame(float dx, float dy) {
        // Clearing last_V3 first makes the movement exactly (dx, dy), whatever an earlier frame
        // left in it.
        doll->last_V3 = {0, 0};
        doll->transform()->set_position({dx, dy, 0});
        doll->OnTouchDrag();
        h.Advance(0.3f);
    }
};

TEST(CharacterLimbSwing, AnglesFollowTheFrameMovementWithinLimits) {
    struct Case {
        float dx, dy;
        Character::LimbAngles a;
    };
    // Angles are listed as left arm, right arm, left leg, right leg. Left and right moves mirror
    // each other: the arms swap values and change sign, so -90 and -45 become 45 and 90, while the
    // legs go from -80 to 80.
    const Case cases[] = {
        {1, 0, {-90, -45, -80, -80}},
        {0, 0.1f, {20, -20, 13, -13}},
        {-1, 0, {45, 90, 80, 80}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Character::LimbAngles a = Character::LimbSwing(c.dx, c.dy);
        EXPECT_NEAR(a.lArm, c.a.lArm, 1e-4f) << c.dx << "," << c.dy;
        EXPECT_NEAR(a.rArm, c.a.rArm, 1e-4f) << c.dx << "," << c.dy;
        EXPECT_NEAR(a.lLeg, c.a.lLeg, 1e-4f) << c.dx << "," << c.dy;
        EXPECT_NEAR(a.rLeg, c.a.rLeg, 1e-4f) << c.dx << "," << c.dy;
    }
}

TEST_F(DollFixture, FindsItsPartsAndStartsInTheOutfitOfItsBodySprite) {
    EXPECT_EQ(doll->setClothes->clothesName, "xizhuang");
    EXPECT_EQ(doll->setClothes->forHitPoint.get(), doll->transform()->Find("Body/HitBodyPoint"));
    EXPECT_TRUE(doll->lArm_Hand);
    EXPECT_TRUE(doll->rArm_Hand);
    EXPECT_EQ(doll->startScale, eng::Vector3(1, 1, 1));
}

TEST_F(DollFixture, HeldItemKeepsItsArmAndADressKeepsTheLegs) {
    DragFrame(1, 0);
    EXPECT_NEAR(Angle("LArm"), -90, 0.1f);
    EXPECT_NEAR(Angle("RArm"), -45, 0.1f);
    EXPECT_NEAR(Angle("LLeg"), -80, 0.1f);

    // Brings the limbs back to 0 first; otherwise the -80 of the first drag would still be on the
    // legs when the dress is checked.
    doll->ResetLimbsRotate();
    h.Advance(0.6f);
    // Set by hand, with no item involved: the flag alone keeps the left arm at 0 while the right
    // one still swings to -45.
    doll->lArm_Hand->isHold = true;
    doll->setClothes->ChangeClothes("qunzi");
    ASSERT_EQ(doll->setClothes->clothesType, clothesType::dress);
    DragFrame(1, 0);
    EXPECT_NEAR(Angle("LArm"), 0, 0.1f);
    EXPECT_NEAR(Angle("RArm"), -45, 0.1f);
    EXPECT_NEAR(Angle("LLeg"), 0, 0.1f);
    EXPECT_NEAR(Angle("RLeg"), 0, 0.1f);

    // The dress also blocks the sitting pose, which would turn this leg to -20.
    doll->SitDown();
    h.Advance(0.3f);
    EXPECT_NEAR(Angle("LLeg"), 0, 0.1f);
}

TEST_F(DollFixture, SitsWithBentLegsAndStraightensThemAgain) {
    doll->SitDown();
    h.Advance(0.25f);
    EXPECT_NEAR(Angle("LLeg"), -20, 0.1f);
    EXPECT_NEAR(Angle("RLeg"), 20, 0.1f);
    doll->ResetLimbsRotate();
    h.Advance(0.55f);
    EXPECT_NEAR(Angle("LLeg"), 0, 0.1f);
    EXPECT_NEAR(Angle("RLeg"), 0, 0.1f);
}

TEST_F(DollFixture, DressingTakesSpritesPositionsAndTypeFromTheTable) {
    doll->setClothes->ChangeClothes("gongzhu");
    EXPECT_EQ(doll->setClothes->clothesName, "gongzhu");
    EXPECT_EQ(Part("Body/CBody")->sprite()->name(), "gongzhu_CBody");
    EXPECT_EQ(Part("Body/Cape")->sprite()->name(), "gongzhu_Cape");
    EXPECT_FALSE(Part("LLeg/CLLeg")->sprite());  // a dress has no leg sprites
    EXPECT_EQ(doll->setClothes->clothesType, clothesType::dress);
    EXPECT_NEAR(Part("Body/CBody")->transform()->localPosition().y, 0.02f, 1e-5f);

    // The new outfit has no cape, so changing has to clear that sprite as well; otherwise the
    // princess cape of the previous outfit would stay on.
    doll->setClothes->ChangeClothes("xizhuang");
    EXPECT_FALSE(Part("Body/Cape")->sprite());
    EXPECT_EQ(Part("LLeg/CLLeg")->sprite()->name(), "xizhuang_CLLeg");
    EXPECT_EQ(doll->setClothes->clothesType, clothesType::normal);
}

TEST_F(DollFixture, UnknownOrEmptyOutfitLeavesTheDollBare) {
    // Starting from a dress makes both effects visible: the sprites go, and the type falls back to
    // normal.
    doll->setClothes->ChangeClothes("gongzhu");
    doll->setClothes->ChangeClothes("nosuchoutfit");
    EXPECT_FALSE(Part("Body/CBody")->sprite());
    EXPECT_EQ(doll->setClothes->clothesType, clothesType::normal);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "nosuchoutfit"));

    doll->setClothes->ChangeClothes("");
    EXPECT_TRUE(doll->setClothes->clothesName.empty());
}

TEST_F(DollFixture, TimedFaceCallsBackOnceUnlessCancelledOrLocked) {
    int calls = 0;
    // With -1 the wait is not fixed; the two checks bracket it, with no call by 1.9 s and exactly
    // one by 4.1 s.
    doll->ChangeFaceAMinites(CharacterFace::xiao, -1, [&] { ++calls; });
    h.Advance(1.9f);
    EXPECT_EQ(calls, 0);
    h.Advance(2.2f);
    EXPECT_EQ(calls, 1);

    doll->ChangeFaceAMinites(CharacterFace::xiao, 1, [&] { ++calls; });
    // A plain face change drops the pending callback. The 1.5 s that follow outlast the 1 s wait,
    // so a surviving callback would be counted.
    doll->ChangeFace(CharacterFace::moren);
    h.Advance(1.5f);
    EXPECT_EQ(calls, 1);

    // While locked, ChangeFace returns 0 and a timed request drops its callback altogether, so a
    // caller must not rely on being called back.
    doll->SetFaceCanChanged(false);
    EXPECT_EQ(doll->ChangeFace(CharacterFace::chi), 0);
    doll->ChangeFaceAMinites(CharacterFace::xiao, 0.1f, [&] { ++calls; });
    h.Advance(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DollFixture, NowFaceIsTheLastPlayedFace) {
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
    EXPECT_NEAR(doll->ChangeFace(CharacterFace::chi), 1.5f, 1e-6f);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::chi);
}

}  // namespace
