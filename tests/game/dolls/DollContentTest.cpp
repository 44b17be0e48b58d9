#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/RectTransform.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "game/GameComponents.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Character_DB.h"
#include "game/dolls/ClothesSavePos.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/SoundType.h"
#include "tests/game/dolls/DollRoomTest.h"
#include "tests/game/support/RoomPlay.h"

namespace {

// Every shipped doll: one per voice clip, with its parts found, a face armature with the five
// faces, and a default outfit the table knows.
TEST_F(DollRoomTest, EveryShippedDollIsCompleteAndHasAVoice) {
    RegisterGameComponents();
    const std::filesystem::path dir = h.world().assetsDir() / "Resources/Characters";
    int count = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        const std::string name = f.path().stem().string();
        if (f.path().extension() != ".json" || name == "DollFace") continue;
        SCOPED_TRACE(name);
        const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>("Characters/" + name);
        ASSERT_TRUE(tpl);
        eng::GameObject* go = eng::Instantiate(tpl, room->transform());
        h.Step(2);
        if (go->GetComponent<Character_DB>()) {  // skeletal dolls have their own test
            ++count;
            continue;
        }
        Character* doll = go->GetComponent<Character>();
        ASSERT_TRUE(doll);
        SoundType voice;
        EXPECT_TRUE(eng::TryParseEnum(name, voice));
        EXPECT_TRUE(doll->lArm_Hand && doll->rArm_Hand && doll->LLeg_Tf && doll->RLeg_Tf && doll->banshiChair);
        ASSERT_TRUE(doll->face_UAC);
        for (const char* face : {"moren", "xiao", "chi", "shuijiao", "huazhuang"})
            EXPECT_TRUE(doll->face_UAC->HasAnimation(face)) << face;
        EXPECT_TRUE(ClothesSavePos::Instance()->DataInfo().AllClothesData.contains(doll->setClothes->clothesName))
            << doll->setClothes->clothesName;
        EXPECT_EQ(doll->setClothes->forHitPoint.get(), go->transform()->Find("Body/HitBodyPoint"));
        ++count;
    }
    EXPECT_EQ(count, 20);
}


// The shipped tray: every doll stands in its row where the row's own layout puts it, and the
// row's collider covers the whole row.
TEST_F(DollRoomTest, ShippedTrayHoldsEveryDollInOneFittedRow) {
    BanShi* tray = eng::FindObjectOfType<BanShi>();
    ASSERT_TRUE(tray);
    FitScroll* row = tray->fitScroll();
    ASSERT_TRUE(row && row->rect);
    const int count = row->transform()->childCount();
    EXPECT_EQ(count, 20);
    float widths = 0;
    for (int i = 0; i < count; ++i) {
        eng::Transform* t = row->transform()->GetChild(i);
        SCOPED_TRACE(t->gameObject()->name());
        SoundType voice;
        EXPECT_TRUE(eng::TryParseEnum(t->gameObject()->name(), voice));
        const Goods* doll = t->gameObject()->GetComponent<Goods>();
        ASSERT_TRUE(doll);
        EXPECT_EQ(doll->endPos, dynamic_cast<eng::RectTransform*>(t)->anchoredPosition());
        if (i > 0) {
            const float gap = doll->endPos.x - row->transform()->GetChild(i - 1)->gameObject()->GetComponent<Goods>()->endPos.x;
            EXPECT_NEAR(gap, FitScroll::Width(t) + 2 * tray->characterSpacingInBanshi, 1e-4f);
        }
        widths += FitScroll::Width(t);
    }
    const float width = widths + static_cast<float>(count + 1) * tray->characterSpacingInBanshi * 2;
    EXPECT_NEAR(row->rect->sizeDelta().x, width, 1e-3f);
    const eng::BoxCollider* box = row->GetComponent<eng::BoxCollider>();
    ASSERT_TRUE(box);
    eng::Vector3 corners[4];
    row->rect->GetWorldCorners(corners);
    EXPECT_NEAR(box->bounds().min().x, corners[0].x, 1e-3f);
    EXPECT_NEAR(box->bounds().max().x, corners[2].x, 1e-3f);
}

// With the tray open, a finger pulls a doll up out of the row (its voice plays; the row and its
// collider close up) and lets it go in the room; a press on the row between dolls holds the camera until the finger lifts.
TEST_F(DollRoomTest, FingerPullsADollOutOfTheOpenTrayIntoTheRoom) {
    BanShi* tray = eng::FindObjectOfType<BanShi>();
    ASSERT_TRUE(tray);
    FitScroll* row = tray->fitScroll();
    tray->OpenBanshi();
    h.Advance(0.6f);
    Character* doll = row->transform()->Find("gou")->gameObject()->GetComponent<Character>();
    ASSERT_TRUE(doll);
    const eng::Vector3 at = doll->transform()->position();
    ASSERT_GT(at.y, cam->transform()->position().y - cam->orthographicSize) << "the open tray is in view";

    const eng::Vector3 gap = at + eng::Vector3(FitScroll::Width(doll->transform()) / 2 + 0.1f, 0, 0);
    h.PressWorld(0, gap);
    h.Step(2);
    EXPECT_FALSE(MoveCam::Instance()->canUse);
    h.Release(0);
    h.Step(2);
    EXPECT_TRUE(MoveCam::Instance()->canUse);

    h.PressWorld(0, at);
    h.Step(2);
    for (float rise : {0.5f, 1.5f, 3.0f, 5.0f}) {
        h.MoveWorld(0, at + eng::Vector3(0, rise, 0));
        h.Step(2);
    }
    EXPECT_NE(doll->transform()->parent(), row->transform());
    EXPECT_TRUE(doll->nameSourceItem) << "its voice plays";
    EXPECT_EQ(row->transform()->childCount(), 19);
    eng::Vector3 corners[4];
    row->rect->GetWorldCorners(corners);
    EXPECT_NEAR(row->GetComponent<eng::BoxCollider>()->bounds().max().x, corners[2].x, 1e-3f) << "the collider follows the row";
    h.Release(0);
    h.Advance(1.5f);
    EXPECT_EQ(doll->transform()->parent(), room->transform());
    EXPECT_TRUE(doll->canMove);
}


// The shipped rooms with their furniture; dolls come from the tray the main scene loads.
class DollFurnitureTest : public RoomPlay {
protected:
    Character* TrayDoll(const std::string& name) const {
        eng::Transform* t = BanShi::Instance()->fitScroll()->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<Character>() : nullptr;
    }
    eng::Vector3 At(const std::string& path, eng::Vector3 offset = {0, 0, 0}) const {
        eng::Transform* t = room->Find(path);
        EXPECT_TRUE(t) << path;
        return t ? t->position() + offset : offset;
    }
    // The doll taken off the tray and let go at a point of the room: the placement decides.
    Character* Drop(const std::string& name, const eng::Vector3& at) {
        Character* doll = TrayDoll(name);
        EXPECT_TRUE(doll) << name;
        if (!doll) return nullptr;
        doll->PutInScene(at, nullptr);
        h.Advance(1);
        return doll;
    }
    // The camera over x, so that fingers reach what stands there.
    void Look(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({x, cam->position().y, cam->position().z});
        h.Step();
    }
    static float Angle(const Character* doll, const char* limb) {
        return std::remainder(doll->transform()->Find(limb)->localEulerAngles().z, 360.0f);
    }
};

// Each seat of the rooms takes a doll dropped on it and seats it: legs bent, one leg on the riding
// seat, half size in the mini-play zone.
TEST_F(DollFurnitureTest, DollsSitOnTheSeatsOfTheRooms) {
    struct Case {
        SceneNameType scene;
        const char* seat;
        const char* doll;
        bool leftLegShown;
        float scale;      // of the doll's start scale
    };
    const Case cases[] = {
        {SceneNameType::Keting, "Chairs/Chair0", "gou", true, 1},
        {SceneNameType::GameRoom, "RockingHorse", "mao", false, 1},
        {SceneNameType::GameRoom, "MiniPlay/MiniChair", "zhu", true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        ASSERT_TRUE(Enter(c.scene));
        Character* doll = Drop(c.doll, At(c.seat));
        ASSERT_TRUE(doll);
        ASSERT_EQ(doll->transform()->parent(), room->Find(c.seat));
        EXPECT_EQ(doll->transform()->parent()->gameObject()->GetComponent<Vessel>()->itemCount, 1);
        EXPECT_NEAR(Angle(doll, "LLeg"), -20, 0.5f) << "seated";
        EXPECT_EQ(doll->transform()->Find("LLeg")->gameObject()->activeSelf(), c.leftLegShown);
        EXPECT_NEAR(doll->transform()->localScale().x, doll->startScale.x * c.scale, 1e-3f);
        ExpectCountsAgree();
    }
}

// A doll laid in the bed sleeps and the cupboard shuts; a finger takes it out: it wakes and the
// cupboard opens.
TEST_F(DollFurnitureTest, DollSleepsInTheBedroomBedUntilAFingerTakesItOut) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    Look(At("Bed").x);
    Character* doll = Drop("mao", At("Bed", {0, 0.3f, 0}));
    ASSERT_TRUE(doll);
    ASSERT_EQ(doll->transform()->parent(), room->Find("Bed"));
    const auto shown = [&](const char* path) { return room->Find(path)->gameObject()->activeSelf(); };
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::shuijiao);
    EXPECT_TRUE(shown("Bed/Z_Particle"));
    EXPECT_TRUE(shown("Cupboard/Closed"));
    EXPECT_FALSE(shown("Cupboard/Opened"));
    for (const auto& v : doll->charaVessels) EXPECT_FALSE(v->canHitVessel);

    const eng::Vector3 from = doll->transform()->position();
    h.PressWorld(0, from);
    h.Step(2);
    h.MoveWorld(0, from + eng::Vector3(-3, 0.5f, 0));
    h.Step(3);
    h.Release(0);
    h.Advance(1.5f);
    EXPECT_NE(doll->transform()->parent(), room->Find("Bed"));
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
    EXPECT_FALSE(shown("Bed/Z_Particle"));
    EXPECT_TRUE(shown("Cupboard/Opened"));
    for (const auto& v : doll->charaVessels) EXPECT_TRUE(v->canHitVessel);
    ExpectCountsAgree();
}

// A finger takes a garment from a hanger or a mannequin of the wardrobe and lets it go on a doll:
// the doll wears it; the hanger keeps showing its outfit, the mannequin stands bare.
TEST_F(DollFurnitureTest, DollIsDressedFromTheWardrobe) {
    struct Case {
        const char* from;
        bool keepsOutfit;
    };
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    Look(0);
    // A hanger is not draggable, so its touch also pans the camera; held still here, the finger's
    // world path is the one the test gives.
    MoveCam::Instance()->SetCanUse(false);
    Character* doll = Drop("gou", {-5.5f, -2.4f, 0});
    ASSERT_TRUE(doll);
    for (const Case c : {Case{"Wardrobe/Hanger1", true}, Case{"Wardrobe/Mannequin0", false}}) {
        SCOPED_TRACE(c.from);
        SetClothes* source = room->Find(c.from)->gameObject()->GetComponent<SetClothes>();
        const std::string outfit = source->clothesName;
        ASSERT_FALSE(outfit.empty());
        const eng::Vector3 from = At(c.from);
        h.PressWorld(0, from);
        h.Step(3);
        h.MoveWorld(0, (from + doll->setClothes->forHitPoint->position()) * 0.5f);
        h.Step(3);
        h.MoveWorld(0, doll->setClothes->forHitPoint->position());
        h.Step(3);
        h.Release(0);
        h.Advance(1.5f);
        EXPECT_EQ(doll->setClothes->clothesName, outfit);
        EXPECT_EQ(source->clothesName.empty(), !c.keepsOutfit);
    }
    ExpectCountsAgree();
}

}  // namespace
