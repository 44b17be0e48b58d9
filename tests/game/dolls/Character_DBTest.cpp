/*
 * Puts the prefab-built skeletal dolls through dragging, seats, beds, faces and scene changes.
 * They carry Character_DB and no Character, so other game code reaches them through shared
 * interfaces such as IChara, and the tests pin down where they differ: no limb swing and no
 * visible face change. Skeletal loads and places a doll; InScene also makes it movable. Scene
 * changes run through singletons: GetMyData makes the doll file a CharacterPoint under the active
 * scene and go to the tray, and LoadSceneDone brings it back and uses up that record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/GameComponents.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/dolls/Chair.h"
#include "game/dolls/CharaBodyVessel.h"
#include "game/dolls/Character_DB.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/framework/MyConst.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SoundType.h"
#include "game/interaction/DontDestory.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

// The shipped skeletal dolls, instantiated from their prefabs into the test room.
class Character_DBTest : public DollRoomTest {
protected:
    void SetUp() override {
        DollRoomTest::SetUp();
        // Comes before the first prefab is loaded, since the prefabs carry game components.
        RegisterGameComponents();
    }

    // Gives null when the prefab does not load, so callers assert the result before using it.
    Character_DB* Skeletal(const std::string& name, const eng::Vector3& pos) {
        const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>("Characters/" + name);
        if (!tpl) return nullptr;
        eng::GameObject* go = eng::Instantiate(tpl, room->transform());
        go->set_name(name);  // as the tray names its dolls
        go->transform()->set_position(pos);
        h.Step(2);
        return go->GetComponent<Character_DB>();
    }
    // A doll standing in the scene, movable, as after a pull-out.
    Character_DB* InScene(const std::string& name, const eng::Vector3& pos) {
        // A null doll is passed through to the caller's ASSERT. The second of waiting lets the
        // doll settle, so its position may differ from pos; tests that compare positions read it
        // back from the transform.
        Character_DB* doll = Skeletal(name, pos);
        if (doll) doll->PutInScene(pos, nullptr);
        h.Advance(1);
        return doll;
    }
    static eng::Armature* Figure(Character_DB* doll) {
        return doll->transform()->Find("Figure")->gameObject()->GetComponent<eng::Armature>();
    }
    static CharaHandVessel* Hand(Character_DB* doll, const char* side) {
        return doll->transform()->Find(side)->gameObject()->GetComponent<CharaHandVessel>();
    }
    // Maps the angle into -180 to 180, so a tiny backward turn reported as 359.9 reads as -0.1 and
    // can be compared with 0.
    static float Turn(const eng::Transform* t) { return std::remainder(t->localEulerAngles().z, 360.0f); }
    // Shows the records of the scene that is active at the moment of the call.
    std::vector<eng::Ref<CharacterPoint>>& Records() {
        return CharacterPoints::Instance()->characterPoints[MyGlobal::Instance()->ActiveScene_Enum];
    }
};

TEST_F(Character_DBTest, ShippedSkeletalDollsAreFiguresWithReceptorsAndAVoice) {
    for (const char* name : {"lang", "shizi"}) {
        SCOPED_TRACE(name);
        Character_DB* doll = Skeletal(name, {0, 0, 0});
        ASSERT_NE(doll, nullptr);
        EXPECT_EQ(doll->GetComponent<Character>(), nullptr) << "reached only through the shared interfaces";
        EXPECT_NE(doll->GetComponent<IChara>(), nullptr);
        eng::Armature* figure = Figure(doll);
        ASSERT_TRUE(figure && figure->armatureData());
        EXPECT_EQ(figure->lastAnimationName(), "idle");
        // Waits before asking, so that an animation that ran once and stopped would be noticed.
        h.Advance(3);
        EXPECT_TRUE(figure->isPlaying()) << "the idle loops";
        for (const char* slot : {"body", "outfit", "head", "face", "larm", "rarm", "lleg", "rleg"})
            EXPECT_NE(figure->GetSlot(slot), nullptr) << slot;
        CharaVesselDic& parts = doll->ChildCharaVesselDic();
        EXPECT_EQ(parts[_MyTitleEnum::characters_hand].size(), 2u);
        EXPECT_EQ(parts[_MyTitleEnum::characters_Tou].size(), 1u);
        EXPECT_EQ(parts[_MyTitleEnum::characters_body].size(), 1u);
        EXPECT_EQ(parts[_MyTitleEnum::characters_Wing].size(), 1u);
        EXPECT_NE(doll->GetComponentInChildren<CharaMouthVessel>(), nullptr);
        EXPECT_EQ(doll->charaVessels.size(), 6u);
        // The prefab name has to be a SoundType value as well, because a doll finds its voice by
        // its object name; renaming a prefab would silence it.
        SoundType voice;
        EXPECT_TRUE(eng::TryParseEnum(name, voice));
    }
    EXPECT_FALSE(h.log().Contains(eng::LogType::Error, "Armature")) << "the armature files load whole";
    EXPECT_FALSE(h.log().Contains(eng::LogType::Warning, "Armature"));
}

TEST_F(Character_DBTest, PullOutNeedsARiseOfOneUnitAndPlaysTheVoiceOfItsName) {
    struct Case {
        const char* prefab;
        const char* name;
        bool voice;
    };
    FitScroll* row = Tray();
    // The object name picks the voice, not the prefab: "Shizi" finds one despite its capital
    // letter, while the lang prefab renamed "robot" has none.
    for (const Case c : {Case{"lang", "lang", true}, Case{"shizi", "Shizi", true}, Case{"lang", "robot", false}}) {
        SCOPED_TRACE(c.name);
        Character_DB* doll = Skeletal(c.prefab, {0, 0, 0});
        ASSERT_NE(doll, nullptr);
        doll->gameObject()->set_name(c.name);
        doll->PutInBanShi();
        ASSERT_EQ(doll->transform()->parent(), row->transform());
        doll->MouseDown();
        // The touch points are written directly to hit the threshold exactly. Only the rise
        // counts: 0.9 is too little even with 3 units sideways, and 1.0 is enough.
        doll->startTouchPos_W = {0, 0, 0};
        doll->touchPos_W = {3, 0.9f, 0};
        doll->OnTouchDrag();
        EXPECT_FALSE(doll->canMove);
        doll->touchPos_W = {3, 1.0f, 0};
        doll->OnTouchDrag();
        EXPECT_TRUE(doll->canMove);
        EXPECT_EQ(doll->transform()->parent(), row->transform()) << "taken off on the next frame";
        doll->OnTouchDrag();
        EXPECT_NE(doll->transform()->parent(), row->transform());
        EXPECT_EQ(static_cast<bool>(doll->nameSourceItem), c.voice);
        // Destroying the doll and stepping once clears it away before the next case.
        eng::Destroy(doll->gameObject());
        h.Step();
    }
}

TEST_F(Character_DBTest, CarriedByAFingerTheFigureSwingsNoLimbsAndLandsOnTheGround) {
    Character_DB* doll = InScene("lang", {0, 0.5f, 0});
    ASSERT_NE(doll, nullptr);
    const eng::Vector3 from = doll->transform()->position();
    h.PressWorld(0, from);
    h.Step(2);
    // Six frames move the finger 0.5 right each, 3 in total, while y alternates between 0.3 and 0.
    // The doll therefore moves on both axes, which would swing the limbs of a plain Character, and
    // the finger ends at its starting height.
    for (int i = 1; i <= 6; ++i) {
        h.MoveWorld(0, from + eng::Vector3{0.5f * i, 0.3f * (i % 2), 0});
        h.Step();
    }
    // Still held at this point, so the carrying finger and the drag scale can be seen; both the
    // landing and the return to startScale are checked after the release.
    EXPECT_EQ(doll->FingerID, 0);
    EXPECT_NEAR(doll->transform()->localScale().x, MyConst::dragScale, 1e-4f);
    for (const char* side : {"LArm", "RArm"}) EXPECT_NEAR(Turn(Hand(doll, side)->transform()), 0, 1e-3f) << side;
    EXPECT_NEAR(Turn(Figure(doll)->transform()), 0, 1e-3f);
    EXPECT_EQ(Figure(doll)->lastAnimationName(), "idle") << "the data's animation plays on, undriven";
    h.Release(0);
    h.Advance(2);
    EXPECT_NEAR(doll->transform()->position().x, from.x + 3, 0.05f);
    EXPECT_NEAR(doll->transform()->position().y, kGroundY, 0.3f);
    EXPECT_NEAR(doll->transform()->localScale().x, doll->startScale.x, 1e-4f);
}

TEST_F(Character_DBTest, SeatAndBedLeaveItsPoseAndItsReceptorsAlone) {
    Character_DB* doll = InScene("shizi", {3, 1, 0});
    ASSERT_NE(doll, nullptr);
    auto* chair = Seat<Chair>("Chair", {3, 0, 0});
    h.Step();
    chair->InVessel(doll);
    h.Advance(0.5f);
    EXPECT_EQ(doll->transform()->parent(), chair->transform());
    for (const char* side : {"LArm", "RArm"}) EXPECT_NEAR(Turn(Hand(doll, side)->transform()), 0, 1e-3f) << side;
    chair->GetOutVessel(doll);

    auto* bed = Seat<Bed_Vessel>("Bed", {-3, 0, 0});
    // Added inactive, so that finding it active later proves the bed switched it on.
    eng::GameObject* z = Child("Z_Particle", {-3, 1, 0}, bed->gameObject());
    z->SetActive(false);
    h.Step();
    bed->InVessel(doll);
    h.Advance(0.5f);
    EXPECT_TRUE(z->activeSelf()) << "the bed's own effect still shows";
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
    // Lying in bed leaves each receptor open, so the doll can still be given things there.
    for (const auto& part : doll->charaVessels) EXPECT_TRUE(part->canHitVessel) << part->gameObject()->name();
    bed->GetOutVessel(doll);
    EXPECT_FALSE(z->activeSelf());
}

TEST_F(Character_DBTest, FaceRequestsOnlyTime) {
    Character_DB* doll = Skeletal("lang", {0, 0, 0});
    ASSERT_NE(doll, nullptr);
    // No face is played: the call returns 0 and the current face stays moren. What remains of a
    // face request is its timer and callback.
    EXPECT_EQ(doll->ChangeFace(CharacterFace::chi), 0);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);

    // Each callback adds a different amount, so the total tells which ones ran: 1, then 1 + 10 =
    // 11, then 11 + 1000 = 1011 with the cancelled 100 missing.
    int calls = 0;
    doll->ChangeFaceAMinites(CharacterFace::xiao, [&] { ++calls; });
    // Even without a duration the callback is not run inside the call, so a caller can finish its
    // own work first.
    EXPECT_EQ(calls, 0);
    h.Step();
    EXPECT_EQ(calls, 1) << "the next frame";
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "0"));

    doll->ChangeFaceAMinites(CharacterFace::xiao, -1, [&] { calls += 10; });
    h.Advance(1.9f);
    EXPECT_EQ(calls, 1);
    h.Advance(2.2f);
    EXPECT_EQ(calls, 11) << "after 2 to 4 s";

    doll->ChangeFaceAMinites(CharacterFace::chi, 1, [&] { calls += 100; });
    doll->ChangeFaceAMinites(CharacterFace::chi, 2, [&] { calls += 1000; });
    // Long enough for both waits, 1 s and 2 s, so the missing 100 means cancelled and not merely
    // late.
    h.Advance(2.5f);
    EXPECT_EQ(calls, 1011) << "a second request cancels the first";

    // The lock swallows the callback too, as it does for a plain Character.
    doll->SetFaceCanChanged(false);
    doll->ChangeFaceAMinites(CharacterFace::xiao, [&] { ++calls; });
    h.Advance(0.5f);
    EXPECT_EQ(calls, 1011);
}

TEST_F(Character_DBTest, LeftInASceneItComesBackWithOrderFlagsTurnAndScale) {
    FitScroll* row = Tray();
    Character_DB* doll = InScene("lang", {2, 0, 0});
    ASSERT_NE(doll, nullptr);
    const SceneNameType scene = MyGlobal::Instance()->ActiveScene_Enum;
    // Order, turn and scale are all moved away from their usual values, so a doll that merely came
    // back reset would fail the checks below.
    doll->set_ThisSortingOrder(1003);
    doll->transform()->set_localEulerAngles({0, 0, 20});
    doll->transform()->set_localScale({0.8f, 0.8f, 0.8f});
    // Followed through the whole trip: off in the scene, on again while the doll is on the tray,
    // and off once more after the return.
    Hand(doll, "LArm")->canHitVessel = false;
    auto* art = doll->GetComponentInChildren<eng::SpriteRenderer>();
    ASSERT_NE(art, nullptr);
    art->maskInteraction = eng::SpriteMaskInteraction::VisibleInsideMask;
    const eng::Vector3 place = doll->transform()->position();

    // One event does both jobs: the doll writes its record and then sits on the tray. The scene
    // values have to be in the record, since the tray changes the doll.
    MyEvent::Instance()->GetMyData.Invoke();
    EXPECT_EQ(doll->transform()->parent(), row->transform());
    ASSERT_EQ(Records().size(), 1u);
    const CharacterPoint* record = Records().front().get();
    EXPECT_EQ(record->characterName, "lang");
    EXPECT_EQ(record->sortingOrder, 1003);
    EXPECT_EQ(record->face, CharacterFace::moren);
    // The record keeps a quaternion, not degrees: for a turn of 20 about z its z part is sin(10°),
    // about 0.174.
    EXPECT_NEAR(record->body_Rotate.z, eng::Quaternion(glm::radians(eng::Vector3{0, 0, 20})).z, 1e-4f);
    EXPECT_EQ(art->maskInteraction, eng::SpriteMaskInteraction::VisibleInsideMask) << "masking is left alone";
    EXPECT_TRUE(Hand(doll, "LArm")->canHitVessel) << "usable on the tray";
    h.Advance(1);

    // Has to name the scene the record was filed under. The record is removed once used, so the
    // list ends up empty.
    MyEvent::Instance()->LoadSceneDone.Invoke(scene);
    EXPECT_EQ(doll->transform()->parent(), room->transform());
    EXPECT_NEAR(glm::distance(doll->transform()->position(), place), 0, 1e-4f);
    EXPECT_NEAR(Turn(doll->transform()), 20, 0.01f);
    EXPECT_NEAR(doll->transform()->localScale().x, 0.8f, 1e-4f);
    EXPECT_EQ(doll->ThisSortingOrder(), 1003);
    EXPECT_FALSE(Hand(doll, "LArm")->canHitVessel);
    EXPECT_TRUE(doll->canMove);
    EXPECT_TRUE(Records().empty());
}

TEST_F(Character_DBTest, ThroughADoorItArrivesAtThePointForTheSceneItCameFrom) {
    // The return value is not needed; the tray is there for PutInBanShi to place the doll on.
    Tray();
    Character_DB* doll = InScene("shizi", {2, 0, 0});
    ASSERT_NE(doll, nullptr);
    const SceneNameType scene = MyGlobal::Instance()->ActiveScene_Enum;
    auto* point = Child("Arrival", {-4, 0, 0})->AddComponent<CharacterThroughDoorPoint>();
    // A point is chosen by where the doll came from: its list has to contain the lastSceneName
    // held by DontDestory, here BedRoom on both sides.
    point->lastSceneName = {SceneNameType::BedRoom};
    point->sortingOrder = 7;
    DontDestory::Instance()->lastSceneName = SceneNameType::BedRoom;
    // Marks the doll as travelling, so on load it goes to the arrival point and takes its order of
    // 7. The flag is cleared on arrival, so it serves one trip only.
    doll->isThroughDoor = true;
    doll->PutInBanShi();

    MyEvent::Instance()->LoadSceneDone.Invoke(scene);
    EXPECT_FALSE(doll->isThroughDoor);
    // The doll stood at x = 2 before; -4 is the point's own place.
    EXPECT_NEAR(doll->transform()->position().x, -4, 1e-4f);
    EXPECT_NEAR(doll->transform()->localScale().x, 1, 1e-4f);
    EXPECT_EQ(doll->ThisSortingOrder(), 7);
    EXPECT_TRUE(doll->canMove);
}

}  // namespace
