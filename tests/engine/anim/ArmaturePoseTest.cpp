/*
 * Checks what playback does to the skeleton and its slots: bone positions through the parent
 * chain, mirroring, easing, layers and fades, and the sprites that follow the bones. Bones are
 * read in three spaces: localRotation and localPosition against the parent, x(), y() and
 * rotation() within the armature, and worldPosition() and worldRotation() with the object's
 * transform added. Where a still pose is enough, GotoAndStopByProgress sets it without time
 * passing; layers, fades and slot timelines are moved on with AdvanceTime.
 */
#include "tests/engine/anim/ArmatureFixture.h"

#include "engine/core/Debug.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

using ArmaturePoseTest = ArmatureFixture;

TEST_F(ArmaturePoseTest, BoneWorldPositionsFollowTheChainAndTheObject) {
    struct Case {
        // At progress 0.5 the arm stands at 45 degrees, so the hand lies at (1 + cos 45, sin 45),
        // about (1.707, 0.707).
        float progress;
        Vector2 hand;  // the arm turns about (1, 0); the hand sits one unit along it
        float handRotation;
    } cases[] = {
        {0, {2, 0}, 0},
        {0.5f, {1 + 0.70710678f, 0.70710678f}, 45},
        {1, {1, 1}, 90},
    };
    // Moving the object shifts worldPosition() by (10, 5) and must leave x() and y() as they were.
    object->transform()->set_position({10, 5, 0});
    for (const auto& c : cases) {
        armature->GotoAndStopByProgress("wave", c.progress);
        const Bone* hand = armature->GetBone("hand");
        EXPECT_NEAR(hand->x(), c.hand.x, 1e-4f) << c.progress;
        EXPECT_NEAR(hand->y(), c.hand.y, 1e-4f) << c.progress;
        EXPECT_NEAR(hand->rotation(), c.handRotation, 1e-3f) << c.progress;
        EXPECT_NEAR(hand->worldPosition().x, 10 + c.hand.x, 1e-4f) << c.progress;
        EXPECT_NEAR(hand->worldPosition().y, 5 + c.hand.y, 1e-4f) << c.progress;
    }
    // The last case left the hand at 90 degrees, and the object adds another 90. DeltaAngle
    // compares around the circle, so 180 and -180 both pass.
    object->transform()->set_eulerAngles({0, 0, 90});
    EXPECT_NEAR(DeltaAngle(armature->GetBone("hand")->worldRotation(), 180), 0, 1e-3f);
    EXPECT_EQ(armature->GetBone("nobody"), nullptr);
}

TEST_F(ArmaturePoseTest, FlipXMirrorsTheSkeleton) {
    armature->GotoAndStopByProgress("wave", 0.5f);
    // The flip comes after the seek and no time is advanced, so it has to reach the bones at once.
    // Mirroring negates x and turns an angle a into 180 - a: 45 becomes 135.
    armature->set_flipX(true);
    const Bone* hand = armature->GetBone("hand");
    EXPECT_NEAR(hand->x(), -(1 + 0.70710678f), 1e-4f);
    EXPECT_NEAR(hand->y(), 0.70710678f, 1e-4f);
    EXPECT_NEAR(hand->rotation(), 135, 1e-3f);
}

TEST_F(ArmaturePoseTest, EasesAndStepKeysShapeTheCurve) {
    armature->GotoAndStopByProgress("eased", 0.5f);
    const Bone* arm = armature->GetBone("arm");
    // In-quad squares the time: 0.5 * 0.5 = 0.25 of the way. The bone pointer is kept across the
    // next seek and shows the new pose.
    EXPECT_NEAR(arm->localPosition.y, 0.25f, 1e-4f) << "in-quad at half time";
    EXPECT_NEAR(arm->localRotation, 0, 1e-4f) << "a step key holds until the next key";
    armature->GotoAndStopByProgress("eased", 1);
    EXPECT_NEAR(arm->localRotation, 90, 1e-4f);
}

TEST_F(ArmaturePoseTest, BoneMaskLimitsAHigherLayerToItsBones) {
    armature->GotoAndStopByProgress("wave", 0.5f);  // arm at 45 on layer 0
    // SameLayer on layer 1 leaves "wave" running on layer 0, so both layers feed the skeleton.
    AnimationState* pose = armature->FadeIn("pose", 0, 0, 1, "upper", AnimationFadeOutMode::SameLayer);
    pose->AddBoneMask("hand");
    armature->AdvanceTime(0.1f);
    EXPECT_NEAR(armature->GetBone("arm")->localRotation, 45, 1e-3f) << "the arm is not in the mask";
    EXPECT_NEAR(armature->GetBone("hand")->localRotation, 30, 1e-3f);
    EXPECT_NEAR(armature->GetBone("hand")->localScale.x, 2, 1e-4f);
    // Without its mask "pose" would hold the arm at 45 from the higher layer, so an arm at 0 after
    // the seek shows that the seek faded out layer 1 too.
    pose->RemoveAllBoneMask();
    armature->GotoAndStopByProgress("wave", 0);
    EXPECT_NEAR(armature->GetBone("arm")->localRotation, 0, 1e-3f) << "the layer went with the fade-out";
}

TEST_F(ArmaturePoseTest, HigherLayerOverridesAndCrossFadeBlends) {
    armature->Play("wave");
    // A fade time of 0 gives "pose" its full weight at once, so the lower layer shows nothing of
    // itself on the bones "pose" drives.
    armature->FadeIn("pose", 0, 0, 1, "", AnimationFadeOutMode::SameLayer);
    armature->AdvanceTime(0.5f);
    EXPECT_NEAR(armature->GetBone("arm")->localRotation, 45, 1e-3f) << "pose holds 45 over wave's 45";
    armature->AdvanceTime(0.25f);
    EXPECT_NEAR(armature->GetBone("arm")->localRotation, 45, 1e-3f) << "wave at 67.5 is covered";

    armature->GotoAndStopByProgress("wave", 1);  // arm at 90 (fades out everything)
    // On the same layer the two are mixed by the fade's progress: 0.25 of 0.5 s is half, and 90 +
    // (45 - 90) * 0.5 = 67.5.
    armature->FadeIn("pose", 0.5f, 0, 0, "", AnimationFadeOutMode::SameLayer);
    armature->AdvanceTime(0.25f);
    EXPECT_NEAR(armature->GetBone("arm")->localRotation, 67.5f, 1e-3f) << "half way from 90 to 45";
}

TEST_F(ArmaturePoseTest, SlotsDrawInASortingGroupAndFollowTheirBones) {
    EXPECT_NE(object->GetComponent<SortingGroup>(), nullptr);
    Slot* hand = armature->GetSlot("hand");
    ASSERT_NE(hand, nullptr);
    SpriteRenderer* r = hand->renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->sprite()->isPlaceholder()) << "the image is missing, the slot still shows";
    // The placeholder is drawn at 0.4 by 0.3 units, so a missing image still takes up a definite
    // area.
    EXPECT_EQ(r->drawnSize(), Vector2(0.4f, 0.3f));
    EXPECT_GT(r->sortingOrder, armature->GetSlot("body")->renderer()->sortingOrder);
    armature->GotoAndStopByProgress("wave", 1);
    // The object stands at the origin, so the display's world position equals the hand's place at
    // the end of "wave", (1, 1), turned by 90 degrees.
    const Vector3 p = hand->displayObject()->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(hand->displayObject()->transform()->eulerAngles().z, 90, 1e-3f);
}

TEST_F(ArmaturePoseTest, SlotTimelinesSwapDisplaysAndColour) {
    Slot* body = armature->GetSlot("body");
    armature->Play("blink");
    armature->AdvanceTime(0.25f);
    EXPECT_EQ(body->displayIndex(), 0);
    EXPECT_EQ(body->renderer()->spriteName(), "Missing/body");
    // The fade runs evenly from 1 to 0 over the one-second pass, so a quarter second leaves 0.75.
    EXPECT_NEAR(body->renderer()->color.a, 0.75f, 1e-4f);
    // This brings the pass to 0.75 s, beyond the display key at 0.5 s.
    armature->AdvanceTime(0.5f);
    EXPECT_EQ(body->displayIndex(), 1);
    EXPECT_EQ(body->renderer()->spriteName(), "Missing/body_closed");
    // Kept to compare with later: entry 1 must give back an equal sprite after the slot was hidden
    // and switched, and entry 0 must not.
    const auto closed = body->renderer()->sprite();
    body->set_displayIndex(-1);
    EXPECT_FALSE(body->renderer()->enabled()) << "-1 hides the slot";
    // Back and forth, each entry shows its own sprite again.
    for (int index : {0, 1, 0}) {
        body->set_displayIndex(index);
        EXPECT_TRUE(body->renderer()->enabled());
        EXPECT_EQ(body->renderer()->spriteName(), index ? "Missing/body_closed" : "Missing/body");
        EXPECT_EQ(body->renderer()->sprite() == closed, index == 1);
    }
}

TEST_F(ArmaturePoseTest, UpdateAdvancesWithTheFrameAndAutoPlays) {
    GameObject* go = GameObject::Create("auto");
    auto* a = go->AddComponent<Armature>();
    a->set_armatureName("Armatures/TestRig");
    a->animationName = "wave";
    for (int i = 0; i < 30; ++i) world.Step();  // the first frame starts it; each Update adds 1/60 s
    // Thirty frames of 1/60 s are half of "wave". One frame is worth 1.5 degrees, so the tolerance
    // of 0.1 leaves no room for a frame lost or counted twice at the start.
    EXPECT_NEAR(a->GetBone("arm")->localRotation, 45, 0.1f);
}

TEST_F(ArmaturePoseTest, AnInstantiatedCopyBuildsItsOwnDisplayAndPlaysAlone) {
    armature->set_flipX(true);
    // The original already has its display child by now, so plain copying on top of the copy's own
    // build would give two children.
    GameObject* copy = Instantiate(object);
    auto* other = copy->GetComponent<Armature>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->armatureName(), "Armatures/TestRig");
    EXPECT_TRUE(other->flipX());
    EXPECT_EQ(copy->transform()->childCount(), 1) << "one display, not the original's copied as well";
    other->GotoAndStopByProgress("wave", 1);
    EXPECT_NEAR(other->GetBone("arm")->localRotation, 90, 1e-3f);
    EXPECT_NEAR(ArmRotation(), 0, 1e-3f);
    // The slot's object hangs under the display root, which hangs under the copy: two steps up
    // must lead to the copy and not to the original.
    EXPECT_EQ(other->GetSlot("hand")->displayObject()->transform()->parent()->parent(), copy->transform());
}

TEST_F(ArmaturePoseTest, MissingAndBrokenFilesAreLoggedAndShowNothing) {
    // The capture has to exist before the names are set, because set_armatureName loads the file
    // and logs on the spot.
    LogCapture log;
    GameObject* go = GameObject::Create("bad");
    auto* a = go->AddComponent<Armature>();
    a->set_armatureName("Armatures/Nope");
    EXPECT_TRUE(log.Contains(LogType::Warning, "no armature \"Armatures/Nope\""));
    a->set_armatureName("Armatures/Broken");
    EXPECT_TRUE(log.Contains(LogType::Error, "Broken.json"));
    EXPECT_TRUE(log.Contains(LogType::Error, "nobody"));
    // With nothing loaded, Play returns null and AdvanceTime must cope with having no skeleton.
    EXPECT_EQ(a->Play("wave"), nullptr);
    a->AdvanceTime(0.1f);
    EXPECT_TRUE(a->bones().empty());
}

}  // namespace
