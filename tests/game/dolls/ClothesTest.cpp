/*
 * Follows loose garments between their sources and the dolls. ToHitAllVessel looks for a doll
 * whose drop point is in reach, changes its SetClothes and uses the garment up, while the outfit
 * worn before comes out as a new loose garment. Hangers and mannequins hand garments out when
 * touched, and their SetClothes tells what they still have.
 */
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "game/dolls/SetClothes.h"
#include "game/dolls/UndressedClothes.h"
#include "game/dolls/WardrobeClothes.h"
#include "game/dolls/WardrobeClothes_CharacterLike.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

class ClothesTest : public DollRoomTest {
protected:
    Character* doll = nullptr;

    void SetUp() override {
        DollRoomTest::SetUp();
        RegisterGameComponents();
        // Stands at x = 2, so garment positions below are measured from there.
        doll = Doll("gou", {2, 0, 0});
        h.Step(2);
    }
    UndressedClothes* Garment(const std::string& outfit, const eng::Vector3& pos) {
        UndressedClothes* g = UndressedClothes::Spawn(outfit, pos);
        h.Step(2);
        return g;
    }
};

TEST_F(ClothesTest, GarmentDressesOnlyWithinReachOfTheDropPoint) {
    struct Case {
        float dx;
        bool dressed;
    };
    // The limit itself is out of reach: a garment at x = 2.69 dresses the doll, one at 2.70 does
    // not.
    for (const Case c : {Case{0.69f, true}, Case{0.70f, false}}) {
        // Puts the start outfit back on each round; otherwise the qunzi from the first case would
        // still be worn and make the second look dressed.
        doll->setClothes->ChangeClothes("xizhuang");
        UndressedClothes* g = Garment("qunzi", {2 + c.dx, 0, 0});
        ASSERT_TRUE(g);
        g->ToHitAllVessel();
        EXPECT_EQ(doll->setClothes->clothesName == "qunzi", c.dressed) << c.dx;
        h.Advance(2);
    }
}

TEST_F(ClothesTest, OldOutfitFallsOutBesideTheDollAndTheGarmentIsUsedUp) {
    UndressedClothes* b = Garment("gongzhu", {2.2f, 0, 0});
    ASSERT_TRUE(b);
    b->ToHitAllVessel();
    EXPECT_EQ(doll->setClothes->clothesName, "gongzhu");
    EXPECT_EQ(Sprite(doll, "Body/CBody")->sprite()->name(), "gongzhu_CBody");
    // The used garment is switched off and moved up to y = 15, not destroyed, so b can still be
    // read here.
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->transform()->position().y, 15);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::xiao);

    UndressedClothes* old = nullptr;
    // The old outfit comes out as a separate object that no call returns, so it has to be found by
    // its name.
    for (UndressedClothes* g : eng::FindObjectsOfType<UndressedClothes>())
        if (g->clothesName == "xizhuang") old = g;
    ASSERT_TRUE(old);
    h.Advance(2);
    EXPECT_NEAR(old->transform()->position().x, 1, 0.05f);  // the doll is right of 0: one unit left
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
}

TEST_F(ClothesTest, SlotsThatCannotBeDressedAreSkippedAndTheFrontDollWins) {
    // Same x and y as the first doll but 3 further in z, so the garment reaches both and depth
    // alone decides.
    Character* behind = Doll("mao", {2, 0, 3});
    h.Step(2);
    UndressedClothes* g = Garment("weiyi", {2.1f, 0, 0});
    g->ToHitAllVessel();
    EXPECT_EQ(doll->setClothes->clothesName, "weiyi");
    EXPECT_EQ(behind->setClothes->clothesName, "xizhuang");

    // A doll that cannot be dressed does not block the garment, which goes on to the one behind.
    doll->setClothes->canUse = false;
    Garment("mofa", {2.1f, 0, 0})->ToHitAllVessel();
    EXPECT_EQ(behind->setClothes->clothesName, "mofa");
}

// Gives null when no garment of that outfit is found, so callers assert the result before reading
// it.
UndressedClothes* GarmentOf(const std::string& outfit) {
    for (UndressedClothes* g : eng::FindObjectsOfType<UndressedClothes>())
        if (g->clothesName == outfit) return g;
    return nullptr;
}

TEST_F(ClothesTest, HangerKeepsItsOutfitAndMannequinGivesItsAway) {
    eng::GameObject* hangerGo = Child("Hanger", {-5, 2, 0});
    // Both stands stay inactive until their clothesName is set, so it is already there on
    // activation; the sprites checked below, "haijun_jia" and "mofa_Cape", are derived from it.
    hangerGo->SetActive(false);
    hangerGo->AddComponent<eng::SpriteRenderer>();
    hangerGo->AddComponent<SetClothes>()->clothesName = "haijun";
    auto* hanger = hangerGo->AddComponent<WardrobeClothes>();
    hangerGo->SetActive(true);
    eng::GameObject* standGo = Child("Mannequin", {-2, 0, 0});
    standGo->SetActive(false);
    standGo->AddComponent<SetClothes>()->clothesName = "mofa";
    for (const char* p : {"CBody", "Cape", "CLArm"}) Part(standGo->transform(), p, true);
    auto* stand = standGo->AddComponent<WardrobeClothes_CharacterLike>();
    standGo->SetActive(true);
    h.Step(2);
    EXPECT_EQ(hangerGo->GetComponent<eng::SpriteRenderer>()->sprite()->name(), "haijun_jia");
    EXPECT_EQ(standGo->transform()->Find("Cape")->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite()->name(),
              "mofa_Cape");

    hanger->MyOnTouchDown.Invoke();  // the finger is already up: the garment drops at once
    h.Step(3);
    EXPECT_TRUE(GarmentOf("haijun"));
    // Touching a hanger hands out a copy, so it can give the same outfit again; the mannequin
    // below gives its only one and is left bare.
    EXPECT_EQ(hanger->setclothes->clothesName, "haijun");

    stand->MyOnTouchDown.Invoke();
    h.Step(3);
    EXPECT_TRUE(stand->setclothes->clothesName.empty());
    EXPECT_FALSE(standGo->transform()->Find("Cape")->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite());
    UndressedClothes* given = GarmentOf("mofa");
    ASSERT_TRUE(given);
    EXPECT_GT(given->transform()->position().y, -100);  // moved off its parking place
    stand->MyOnTouchDown.Invoke();  // bare: gives nothing
    h.Step(3);
    EXPECT_FALSE(stand->haveClothes);
}

}  // namespace
