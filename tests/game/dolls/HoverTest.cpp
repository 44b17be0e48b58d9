/*
 * Plays out what happens when a finger carries an item over a doll, drops it there, or a prop
 * hands it over: arms reach, drinks and food are taken, wings and instruments are put on and
 * removed. Dolls come from their templates, while most items are built in code with just the
 * titles a case needs. Hold leaves the finger down, so checks after it see the effect of hovering
 * alone; Drop adds the release. Movements take time, so tests advance the clock before they read
 * angles or resting places. Several loops destroy their objects after each case, so that the next
 * one meets no leftovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/data/Resources.h"
#include "game/GameComponents.h"
#include "game/dolls/CharaWingVessel.h"
#include "game/dolls/Character_DB.h"
#include "game/dolls/RenModel.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/dolls/Stage_DragPlaySound.h"
#include "game/interaction/CharaWing.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Toys.h"
#include "game/interaction/DontDestory.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

// The shipped dolls (the prefabs under Characters/) in the interaction room, with items carried
// over them by a finger.
class HoverTest : public DollRoomTest {
protected:
    // Registered before the room is built: the room's start-up may already load templates.
    void SetUp() override {
        RegisterGameComponents();
        DollRoomTest::SetUp();
    }

    // Gives null when the template is missing, and also when the doll has no Character, as with
    // the skeletal ones that carry Character_DB. The two steps let the new doll start up before
    // the test uses its parts.
    Character* Shipped(const std::string& name, const eng::Vector3& pos) {
        const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>("Characters/" + name);
        EXPECT_TRUE(tpl) << name;
        if (!tpl) return nullptr;
        eng::GameObject* go = eng::Instantiate(tpl, room->transform());
        go->transform()->set_position(pos);
        h.Step(2);
        return go->GetComponent<Character>();
    }

    // Builds an item that is switched on only when its collider and fields are set, so that T
    // wakes complete. It may land on the ground; which body parts it may go to is left to the
    // test, through hitCharaTitles.
    template <class T = Toys>
    T* Toy(const std::string& name, const eng::Vector3& pos, eng::Vector2 size = {0.8f, 0.8f}) {
        eng::GameObject* go = eng::GameObject::Create(name, room->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({size.x, size.y, 1});
        go->AddComponent<DragMoveCam>();
        T* toy = go->AddComponent<T>();
        toy->canMove = true;
        toy->hitTitles = {_MyTitleEnum::ground};
        go->SetActive(true);
        return toy;
    }

    // Taller and wider than a Toy, so that it can cover a mouth and a hand point at the same time.
    // FoodTitle is added before Food and the object wakes last, so Food finds its title in place.
    Food* BigFood(const eng::Vector3& pos) {
        eng::GameObject* go = eng::GameObject::Create("Pie", room->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({1.0f, 1.4f, 1});
        go->AddComponent<FoodTitle>()->foodType = FoodEnum::cake;
        Food* food = go->AddComponent<Food>();
        food->canMove = true;
        food->hitTitles = {_MyTitleEnum::ground};
        food->hitCharaTitles = {_MyTitleEnum::character_Mouth, _MyTitleEnum::characters_hand};
        go->SetActive(true);
        return food;
    }

    // The finger picks the item up where it lies and holds it still at `at`.
    void Hold(Goods* item, const eng::Vector3& at) {
        // The steps after the press let the item be picked up before the finger moves; those after
        // the move let it follow. Finger 0 stays down, and the caller has to release it.
        h.PressWorld(0, item->transform()->position());
        h.Step(2);
        h.MoveWorld(0, at);
        h.Step(2);
    }
    // One step after the release is enough for a receptor to take the item; a fall to the floor
    // needs a further Advance.
    void Drop(Goods* item, const eng::Vector3& at) {
        Hold(item, at);
        h.Release(0);
        h.Step(1);
    }

    static eng::Transform* Arm(Character* doll, const char* name) { return doll->transform()->Find(name); }
    static eng::Vector3 HitPoint(Character* doll, const char* arm) {
        return Arm(doll, arm)->Find("HitArmPoint")->position();
    }
    // Tests assert this before the real checks, so that a badly placed item shows up as such and
    // not as an arm that fails to reach. Depth is ignored because items and dolls stand at
    // different z.
    static bool Over(Goods* item, const eng::Vector3& p) { return MyUtil::Contains_IgnoreZ(item->this_Coll()->bounds(), p); }
};

TEST_F(HoverTest, CarriedToyLiftsTheArmItIsOverAndLetsItSinkWhenItMovesOn) {
    Character* doll = Shipped("gou", {0, 0, 0});
    struct Case {
        const char* name;
        const char* arm;
        std::vector<_MyTitleEnum> titles;
        float lifted;  // 0: the arm does not reach for it
    };
    // The third case leaves out the hand title: the toy is then over the arm just as before, but
    // the arm must stay at 0.
    const std::vector<_MyTitleEnum> holdable{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
    for (const Case& c : {Case{"left", "LArm", holdable, -15}, Case{"right", "RArm", holdable, 15},
                          Case{"not for hands", "LArm", {_MyTitleEnum::characters_Tou}, 0}}) {
        SCOPED_TRACE(c.name);
        Toys* toy = Toy(std::string("Ball ") + c.name, {4, -0.5f, 0});
        toy->hitCharaTitles = c.titles;
        h.Step(2);
        Hold(toy, HitPoint(doll, c.arm));
        ASSERT_TRUE(Over(toy, HitPoint(doll, c.arm)));
        // The arm turns gradually; 0.3 seconds covers the whole way up here and the whole way down
        // below.
        h.Advance(0.3f);
        EXPECT_EQ(toy->hand_Tf.get(), c.lifted != 0 ? Arm(doll, c.arm) : nullptr);
        EXPECT_NEAR(Angle(doll, c.arm), c.lifted, 0.1f);
        // The first letter of the arm's name picks the other arm, which must not stir.
        EXPECT_NEAR(Angle(doll, c.arm[0] == 'L' ? "RArm" : "LArm"), 0, 0.1f);

        // Moved off with the finger still down, so the arm sinks because the toy has left it and
        // not because of a release.
        h.MoveWorld(0, {4, -0.5f, 0});
        h.Advance(0.3f);
        EXPECT_FALSE(toy->hand_Tf);
        EXPECT_NEAR(Angle(doll, c.arm), 0, 0.1f);
        h.Release(0);
        h.Advance(1);
    }
}

// Covers the choice between two dolls within reach of one toy, first by depth and then by whether
// the arm may hold.
TEST_F(HoverTest, FrontDollsHandReachesFirstAndOneThatMayNotHoldIsPassedOver) {
    // Both dolls stand at the same x and y, so depth alone decides between them; z = -1 is in
    // front of z = 0.
    Character* back = Shipped("mao", {0, 0, 0});
    Character* front = Shipped("gou", {0, 0, -1});
    Toys* toy = Toy("Ball", {4, -0.5f, 0});
    h.Step(2);
    Hold(toy, HitPoint(front, "LArm"));
    h.Advance(0.3f);
    EXPECT_EQ(toy->hand_Tf.get(), Arm(front, "LArm"));
    EXPECT_NEAR(Angle(front, "LArm"), -15, 0.1f);
    EXPECT_NEAR(Angle(back, "LArm"), 0, 0.1f);

    // The front arm may not hold: it sinks like any arm left behind, and the doll behind reaches.
    front->lArm_Hand->canHold = false;
    // The finger has not moved since the first check, so the reach must be worked out again while
    // the toy is held still.
    h.Advance(0.3f);
    EXPECT_EQ(toy->hand_Tf.get(), Arm(back, "LArm"));
    EXPECT_NEAR(Angle(back, "LArm"), -15, 0.1f);
}

TEST_F(HoverTest, FullCupHeldToAnAwakeMouthIsDrunkBeforeRelease) {
    struct Case {
        const char* name;
        CharacterFace face;
        bool drunk;
    };
    // The awake case comes first and really drinks; the two refusing faces must leave the cup, the
    // sound and the face as they were.
    for (const Case c : {Case{"awake", CharacterFace::moren, true}, Case{"asleep", CharacterFace::shuijiao, false},
                         Case{"made up", CharacterFace::huazhuang, false}}) {
        SCOPED_TRACE(c.name);
        Character* doll = Shipped("gou", {0, 0, 0});
        doll->ChangeFace(c.face);
        const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>("Food/Props/Cup");
        ASSERT_TRUE(tpl);
        Cup* cup = eng::Instantiate(tpl, room->transform())->GetComponent<Cup>();
        cup->transform()->set_position({4, -0.5f, 0});
        cup->canMove = true;
        h.Step(2);
        // Filled after the steps above, once the cup has started, so that its start-up cannot undo
        // the change.
        cup->ChangeCupState(std::string("water"));
        const eng::Vector3 mouth = doll->transform()->Find("Mouth")->position();
        Hold(cup, mouth);
        ASSERT_TRUE(Over(cup, mouth));
        EXPECT_EQ(cup->isEmpty, c.drunk);
        // A full cup shows this child, and drinking hides it.
        EXPECT_EQ(cup->transform()->Find("water_water")->gameObject()->activeSelf(), !c.drunk);
        EXPECT_EQ(Playing("drink"), c.drunk);
        EXPECT_EQ(doll->GetNowFace(), c.drunk ? CharacterFace::chi : c.face);
        EXPECT_EQ(cup->FingerID, 0);  // still in the finger
        h.Release(0);
        // Time for the drinking to run out. The next case expects no "drink" clip among the
        // players, so the one from this case must be gone by then.
        h.Advance(2);
        eng::Destroy(doll->gameObject());
        eng::Destroy(cup->gameObject());
        h.Step(1);
    }
}

// The doll in front gets both chances, mouth first and then hand, before the doll behind it is
// considered.
TEST_F(HoverTest, ReleasedFoodGoesToTheFrontDollsHandWhenItsMouthRefuses) {
    struct Case {
        const char* name;
        CharacterFace frontFace;
        bool eaten;
    };
    for (const Case c : {Case{"awake", CharacterFace::moren, true}, Case{"asleep", CharacterFace::shuijiao, false}}) {
        SCOPED_TRACE(c.name);
        Character* back = Shipped("mao", {0, 0, 0});
        Character* front = Shipped("gou", {0, 0, -1});
        front->ChangeFace(c.frontFace);
        // Picked up by its centre and dropped at (-0.3, 0.2), the 1.0 x 1.4 pie spans x from -0.8
        // to 0.2 and y from -0.5 to 0.9.
        Food* pie = BigFood({4, -0.5f, 0});
        h.Step(2);
        // Over the front mouth and the left hand point at once.
        Drop(pie, {-0.3f, 0.2f, 0});
        if (c.eaten) {
            EXPECT_FALSE(pie->canTouch);  // swallowed
            EXPECT_FALSE(front->lArm_Hand->isHold);
        } else {
            EXPECT_EQ(pie->parentVessel.get(), front->lArm_Hand.get());
        }
        // A refusal by the front mouth must not send the pie on to the doll behind.
        EXPECT_FALSE(back->lArm_Hand->isHold || back->rArm_Hand->isHold);
        // An eaten pie may be gone after the two seconds below. The Ref then reads as null and the
        // loop skips it, where a plain pointer would dangle.
        const eng::Ref<eng::GameObject> eaten(pie->gameObject());
        h.Advance(2);
        for (eng::GameObject* go : {back->gameObject(), front->gameObject(), eaten.get()})
            if (go) eng::Destroy(go);
        h.Step(1);
    }
}

// The arm passed to _HitHand is only a starting point: the item goes to whichever of the doll's
// two arms is nearer, if its titles allow a hand.
TEST_F(HoverTest, PropHandsItsItemToTheNearerArm) {
    Character* doll = Shipped("gou", {0, 0, 0});
    struct Case {
        const char* name;
        const char* givenArm;
        float x;
        std::vector<_MyTitleEnum> titles;
        const char* takingArm;  // nullptr: nobody takes it
    };
    const std::vector<_MyTitleEnum> hands{_MyTitleEnum::characters_hand};
    // In the first case the right arm is named, but the toy at x = -0.6 is nearer the left one,
    // which takes it. The last case has the toy beside the named arm and still expects no taker,
    // as the hand title is missing.
    for (const Case& c : {Case{"sibling nearer", "RArm", -0.6f, hands, "LArm"},
                          Case{"given arm nearer", "RArm", 0.6f, hands, "RArm"},
                          Case{"right to left", "LArm", 0.6f, hands, "RArm"},
                          Case{"no hand title", "LArm", -0.6f, {_MyTitleEnum::characters_Tou}, nullptr}}) {
        SCOPED_TRACE(c.name);
        Toys* toy = Toy(std::string("Brush ") + c.name, {c.x, 0, 0});
        toy->hitCharaTitles = c.titles;
        h.Step(2);
        HitSth::Instance()->_HitHand(Arm(doll, c.givenArm), toy->gameObject());
        const Vessel* expected = c.takingArm ? Arm(doll, c.takingArm)->gameObject()->GetComponent<CharaHandVessel>() : nullptr;
        EXPECT_EQ(toy->parentVessel.get(), expected);
        // Taken out before it is destroyed, so that the hand is free again for the next case.
        if (toy->parentVessel) toy->parentVessel->GetOutVessel(toy);
        eng::Destroy(toy->gameObject());
        h.Step(1);
    }
    // Stuff that is no item, and an arm without a sibling, change nothing and do not fail.
    HitSth::Instance()->_HitHand(Arm(doll, "LArm"), eng::GameObject::Create("Sticker", room->transform()));
    Toys* lone = Toy("Lone", {5, 0, 0});
    // A bare stand with one arm: there is no second arm to compare with, so the given one takes
    // the toy.
    eng::GameObject* stand = eng::GameObject::Create("Stand", room->transform());
    eng::GameObject* arm = eng::GameObject::Create("LArm", stand->transform());
    arm->transform()->set_position({5, 0, 0});
    arm->AddComponent<CharaHandVessel>();
    h.Step(2);
    HitSth::Instance()->_HitHand(arm->transform(), lone->gameObject());
    EXPECT_EQ(lone->parentVessel.get(), arm->GetComponent<CharaHandVessel>());
}

// Follows one pair of wings from the drop onto the back until a second pair replaces it and sends
// it to the floor.
TEST_F(HoverTest, WingsAreWornOnTheBackAndNewWingsPushTheWornPairOff) {
    Character* doll = Shipped("gou", {0, 0, 0});
    const auto wings = [this](const std::string& name) {
        CharaWing* w = Toy<CharaWing>(name, {4, -0.5f, 0}, {1.4f, 1});
        // Hands and head are allowed as well, so the test also shows that a drop at the back ends
        // on the back.
        w->hitCharaTitles = {_MyTitleEnum::characters_Wing, _MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
        // The wings hang by this point: with it at y = -0.2, they must sit at y = 0.2 on the back
        // to bring the point onto the receptor's origin, which is checked below.
        eng::GameObject::Create("Point", w->transform())->transform()->set_localPosition({0, -0.2f, 0});
        return w;
    };
    CharaWing* first = wings("Wings1");
    CharaWing* second = wings("Wings2");
    h.Step(2);
    eng::Transform* back = doll->transform()->Find("Wing");
    ASSERT_TRUE(back);
    Drop(first, back->position());
    h.Advance(0.5f);
    EXPECT_EQ(first->parentVessel.get(), back->gameObject()->GetComponent<CharaWingVessel>());
    // Worn wings are drawn at order 30; once pushed off they return to 0.
    EXPECT_EQ(first->ThisSortingOrder(), 30);
    const eng::Vector3 at = first->transform()->localPosition();
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.y, 0.2f, 1e-3f);

    // Read before the second drop, because the place where the first pair lands is measured from
    // where it was worn.
    const float firstX = first->transform()->position().x;
    Drop(second, back->position());
    // Long enough for the pushed-off pair to reach the floor as well as for the new one to settle.
    h.Advance(2);
    EXPECT_EQ(second->parentVessel.get(), back->gameObject()->GetComponent<CharaWingVessel>());
    // The back holds one pair at a time, so the count must not grow to 2.
    EXPECT_EQ(back->gameObject()->GetComponent<CharaWingVessel>()->itemCount, 1);
    EXPECT_NE(first->transform()->parent(), back);
    EXPECT_EQ(first->ThisSortingOrder(), 0);
    // Pushed off at x <= 0: re-dropped half a unit to the right, onto the floor.
    EXPECT_NEAR(first->transform()->position().x, firstX + 0.5f, 0.05f);
    EXPECT_NEAR(first->transform()->position().y, kGroundY, 0.05f);
}

TEST_F(HoverTest, FigureTakesItemsOnNestedPartsWithoutFacesOrMusic) {
    // A figure (no doll): its hand sits two levels down, where a doll would not look.
    eng::GameObject* figure = eng::GameObject::Create("Scarecrow", room->transform());
    // RenModel stands in the place a doll's Character would have, and gathers the receptors below
    // it at any depth this test uses.
    figure->AddComponent<RenModel>();
    eng::GameObject* body = eng::GameObject::Create("Body", figure->transform());
    eng::GameObject* arm = eng::GameObject::Create("LArm", body->transform());
    arm->transform()->set_position({-3, 0, 0});
    eng::GameObject::Create("HitArmPoint", arm->transform())->transform()->set_localPosition({0, -0.3f, 0});
    CharaHandVessel* hand = arm->AddComponent<CharaHandVessel>();
    SceneMusicGlobal* keeper = room->AddComponent<SceneMusicGlobal>();
    // Differs from the drum's music1, so the background sound cannot be mistaken for the
    // instrument.
    keeper->defSoundBg = SoundType::music2;
    Toys* drum = Toy("Drum", {4, -0.5f, 0});
    Stage_DragPlaySound* stage = drum->gameObject()->AddComponent<Stage_DragPlaySound>();
    stage->soundType = SoundType::music1;
    h.Step(2);
    // The hand under Body/LArm is found and listed once.
    EXPECT_EQ(figure->GetComponent<RenModel>()->ChildCharaVesselDic().at(_MyTitleEnum::characters_hand).size(), 1u);

    // This is the hit point itself: the arm at (-3, 0) plus the offset (0, -0.3).
    Drop(drum, {-3, -0.3f, 0});
    EXPECT_EQ(drum->parentVessel.get(), hand);
    EXPECT_TRUE(keeper->musicSounds.empty());  // a figure's hand is no doll's
    EXPECT_FALSE(stage->inDollHand());
}

// The sound and the notes must follow the drum into the hand and stop when it is taken out.
TEST_F(HoverTest, InstrumentPlaysOnlyWhileADollHoldsIt) {
    Character* doll = Shipped("gou", {0, 0, 0});
    SceneMusicGlobal* keeper = room->AddComponent<SceneMusicGlobal>();
    keeper->defSoundBg = SoundType::music2;
    Toys* drum = Toy("Drum", {4, -0.5f, 0});
    Stage_DragPlaySound* stage = drum->gameObject()->AddComponent<Stage_DragPlaySound>();
    stage->soundType = SoundType::music1;
    eng::GameObject* notes = eng::GameObject::Create("Notes", drum->transform());
    // Hidden at first, so that finding it active after the drop proves that the stage switched it
    // on.
    notes->SetActive(false);
    stage->effect.Reset(notes);
    h.Step(2);

    Drop(drum, HitPoint(doll, "RArm"));
    ASSERT_EQ(drum->parentVessel.get(), doll->rArm_Hand.get());
    // The test never sets thisGoods; the stage has to find the item on its own object.
    EXPECT_EQ(stage->thisGoods.get(), drum);
    EXPECT_EQ(keeper->musicSounds, std::vector<SoundType>{SoundType::music1});
    EXPECT_TRUE(notes->activeSelf());

    // Taken out of the hand again by a finger.
    h.Advance(1);
    // Hold presses where the drum is now, which is in the doll's hand, so this drop begins by
    // pulling it out.
    Drop(drum, {4, -0.5f, 0});
    EXPECT_NE(drum->parentVessel.get(), doll->rArm_Hand.get());
    EXPECT_TRUE(keeper->musicSounds.empty());
    EXPECT_FALSE(notes->activeSelf());
}

TEST_F(HoverTest, BodyPartsAreListedOnceAndDeadOnesDropOut) {
    // Counts only the entries under this doll, since the registry is shared and may list parts of
    // other dolls in the room.
    const auto listed = [](const Character* doll, _MyTitleEnum title) {
        const auto& parts = CharaVessel::Registered(title);
        return std::count_if(parts.begin(), parts.end(),
                             [doll](const auto& p) { return p->transform()->IsChildOf(doll->transform()); });
    };
    Character* doll = Shipped("gou", {0, 0, 0});
    // Switching off and on again runs the parts' enabling a second time, which must not list them
    // twice.
    doll->gameObject()->SetActive(false);
    doll->gameObject()->SetActive(true);
    h.Step(1);
    EXPECT_EQ(listed(doll, _MyTitleEnum::characters_hand), 2);
    for (_MyTitleEnum t : {_MyTitleEnum::character_Mouth, _MyTitleEnum::characters_Tou, _MyTitleEnum::characters_body,
                           _MyTitleEnum::characters_Wing})
        EXPECT_EQ(listed(doll, t), 1) << eng::EnumName(t);

    // Here the whole list is counted: destroying the doll has to remove exactly its two hands and
    // leave other entries alone.
    const size_t before = CharaVessel::Registered(_MyTitleEnum::characters_hand).size();
    eng::Destroy(doll->gameObject());
    // The destroy takes effect during this step, so the size is read after it.
    h.Step(1);
    EXPECT_EQ(CharaVessel::Registered(_MyTitleEnum::characters_hand).size(), before - 2);
    // A carried item's hover walks the registry after the doll is gone.
    Toys* toy = Toy("Ball", {4, -0.5f, 0});
    h.Step(2);
    // Held where the doll stood, the spot at which an entry left behind would be reached.
    Hold(toy, {0, 0, 0});
    EXPECT_FALSE(toy->hand_Tf);
}

TEST_F(HoverTest, EveryShippedDollWearsWingsOnItsBack) {
    const std::filesystem::path dir = h.world().assetsDir() / "Resources/Characters";
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        const std::string name = f.path().stem().string();
        // DollFace lies in the same folder but is not a doll, so it is skipped along with files
        // that are not JSON.
        if (f.path().extension() != ".json" || name == "DollFace") continue;
        SCOPED_TRACE(name);
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::GameObject>("Characters/" + name), room->transform());
        h.Step(2);
        Character* doll = go->GetComponent<Character>();
        if (!doll) {
            // These have no Character, so only their kind is checked and not their wing receptor.
            EXPECT_TRUE(go->GetComponent<Character_DB>());  // the skeletal dolls
        } else {
            const CharaVesselDic& parts = doll->ChildCharaVesselDic();
            ASSERT_TRUE(parts.contains(_MyTitleEnum::characters_Wing));
            EXPECT_EQ(parts.at(_MyTitleEnum::characters_Wing).size(), 1u);
        }
        // Removed before the next doll is made, so that they do not pile up on one spot.
        eng::Destroy(go);
        h.Step(1);
    }
}

}  // namespace
