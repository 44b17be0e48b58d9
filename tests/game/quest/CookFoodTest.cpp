/*
 * Plays the cooking station by simulated touch, from laying ingredients to the finished dish, and
 * checks what the scene shows, what the save record holds and what waits in the dragon den
 * afterwards. The fixture builds long plays from small gestures: a pull presses, moves and
 * releases, and the recipe helpers chain taps, pulls and waits in cooking order. Lookups start at
 * the shared `room`, so a test that changes scene must point it at the new one before using a
 * helper again. Ingredient states are set before the station is entered, because its boards show
 * what was laid earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/Goods.h"
#include "game/quest/CF_A_Cherry.h"
#include "game/quest/CF_A_CutHand.h"
#include "game/quest/CF_A_Fire.h"
#include "game/quest/CF_A_PutApple.h"
#include "game/quest/CF_A_Zhua.h"
#include "game/quest/CF_CollectFood.h"
#include "game/quest/CF_CookApplePieCtrl.h"
#include "game/quest/CF_CookSteakCtrl.h"
#include "game/quest/CF_S_Cai.h"
#include "game/quest/CF_S_Fire.h"
#include "game/quest/CF_S_Zhua.h"
#include "game/quest/CookFood.h"
#include "game/quest/DD_CookerPlace.h"
#include "tests/game/quest/QuestPlay.h"

// The shipped cooking station and the dragon den's cooker, played by touch.
namespace {

using FoodType = CookFood::FoodType;

// These lists drive LayAll alone; the order in which the recipe is tapped is written out in the
// helpers below.
constexpr LToolsEnum kPie[] = {LToolsEnum::Flour, LToolsEnum::Sugar, LToolsEnum::Butter, LToolsEnum::Apple};
constexpr LToolsEnum kSteak[] = {LToolsEnum::Meat, LToolsEnum::Berries, LToolsEnum::Spice};

class CookFoodTest : public QuestPlay {
protected:
    // Gives the ingredients of both recipes one state. A test that needs a single ingredient to
    // differ must set it after this call, or it is overwritten here.
    void LayAll(LToolStatesEnum state = LToolStatesEnum::WasUsed) {
        for (LToolsEnum t : kPie) Saved(t, state);
        for (LToolsEnum t : kSteak) Saved(t, state);
    }

    // Searched afresh through `room` on each call, so the result follows `room` when a test moves
    // it to another scene.
    eng::Transform* Station() { return room->Find("StationPlace/Station"); }
    template <class T>
    T* In(const std::string& path) {
        eng::Transform* t = Station()->Find(path);
        // A wrong path fails the test with the path in the message and then yields null. It is an
        // EXPECT because gtest's ASSERT macros need a function that returns void.
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) {
        eng::Transform* t = Station()->Find(path);
        // Asks for activity in the hierarchy, so an object under a hidden parent counts as not
        // shown even if it is active itself. A path that does not exist also counts as not shown.
        return t && t->gameObject()->activeInHierarchy();
    }

    void TapAt(const eng::Vector3& world) {
        h.TapWorld(world);
        h.Step(2);
    }
    void TapObject(const std::string& path) { TapAt(Station()->Find(path)->position()); }
    // Presses at `from`, moves there in even steps to `to`, and holds `hold` seconds before letting go.
    void Pull(const eng::Vector3& from, const eng::Vector3& to, float hold = 0, int steps = 12) {
        h.PressWorld(0, from);
        h.Step(2);
        for (int i = 1; i <= steps; ++i) {
            // The last step has the factor 1, so the finger ends exactly on `to`. With the default
            // 12 steps, a pull of 1.6 units moves about 0.13 a frame and step 3 is a quarter of
            // the way.
            h.MoveWorld(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            h.Step(1);
        }
        // The finger is still down here, which is what the fires and the shaker need: they work
        // during the hold, not at the release.
        h.Advance(hold);
        h.Release(0);
        h.Step(2);
    }
    // A pull that goes nowhere: both ends are the same point and one step is enough.
    void HoldAt(const eng::Vector3& world, float seconds) { Pull(world, world, seconds, 1); }

    // In the dragon den: a coin from the purse for the purple dragon, which fishes up the apple;
    // once the wooden dragon's dip ends the apple is touched and flies into the tool bar.
    void FishTheApple() {
        const eng::Vector3 purse = room->Find("FishingCorner/Perch/CoinPurse")->position();
        const eng::Vector3 dragon = room->Find("FishingCorner/Perch/PurpleDragon")->position();
        // The coin is let go a little above the dragon's origin, at 0.3 units.
        Pull(purse, dragon + eng::Vector3(0, 0.3f, 0), 0, 10);
        h.Advance(5.5f);
        TapAt(room->Find("FishingCorner/TreasureBox/Apple")->position());
        h.Advance(3);
    }
    // In the station: the item's slot is dragged out of the tool bar onto its place on a board.
    void LayFromBar(LToolsEnum tool, const std::string& place) {
        OpenBar();
        LToolItem* slot = SlotOf(tool);
        // A fatal failure in a helper leaves only the helper, so the calling test still runs on to
        // its own checks.
        ASSERT_NE(slot, nullptr) << eng::EnumName(tool);
        const eng::Vector2 to = h.WorldToScreen(Station()->Find(place)->position() + eng::Vector3(0, 0.3f, 0));
        // The slot is dragged by a screen offset, so the world target is first turned into a
        // screen point and the slot's own screen position is taken off it.
        PressAndMove(slot, to - ScreenOf(slot), 10);
        h.Release(0);
        h.Advance(1.5f);
    }

    void Cook(FoodType dish) {
        // The tap opens a kitchen only if that recipe's ingredients are all laid; otherwise the
        // collecting view stays.
        TapObject(dish == FoodType::applePie ? "Collect/PieBoard" : "Collect/SteakBoard");
        h.Advance(1.2f);
    }
    // A knock a tap, each hand free again before its next turn.
    void Knead(const std::string& kitchen, int taps) {
        for (int i = 0; i < taps; ++i) {
            TapObject(kitchen + "/Knead");
            h.Advance(0.3f);
        }
    }

    // Stops just before the first knock, so a test can look at the laid ingredients or knead in
    // its own rhythm. Each wait lets one ingredient finish before the next is touched.
    void PlayPieToKneading() {
        Cook(FoodType::applePie);
        TapObject("CookApplePie/Flour");
        h.Advance(4.6f);
        TapObject("CookApplePie/Sugar");
        h.Advance(4.6f);
        TapObject("CookApplePie/Butter");
        h.Advance(3);
    }
    void CutAll() {
        CF_A_CutHand* hand = In<CF_A_CutHand>("CookApplePie/CutHand");
        for (int cut = 0; cut < 4; ++cut) {
            // Read again for each cut, so that the pull begins wherever the hand stands by then.
            const eng::Vector3 at = hand->transform()->position();
            Pull(at, at + eng::Vector3(0, -1.6f, 0));
            h.Advance(2.2f);
        }
        h.Advance(2.5f);
    }
    void PutSlices() {
        CF_A_PutApple* bowl = In<CF_A_PutApple>("CookApplePie/Pan/Bowl");
        // The spots are filled out of order on purpose of coverage: a slice must go to the spot it
        // is dropped on, not to the next free one.
        for (int spot : {2, 0, 1}) {
            const eng::Vector3 target = Station()->Find("CookApplePie/PieBoard/ApplePut" + std::to_string(spot))->position();
            // The bowl's position is read for each slice, since the pull before it may have moved
            // the bowl.
            Pull(bowl->transform()->position(), target);
            h.Advance(0.3f);
        }
        h.Advance(1.5f);
    }
    void DropCherry() {
        h.Advance(1);
        const eng::Vector3 cherry = Station()->Find("CookApplePie/PieBoard/Cherry")->position();
        CF_A_Cherry* holder = In<CF_A_Cherry>("CookApplePie/CherryHolder");
        // Only x comes from the cherry's place on the pie; the holder is let go at the fixed
        // height 3.5, above it.
        Pull(holder->transform()->position(), {cherry.x, 3.5f, 0});
        h.Advance(2);
    }
    void PlayWholePie() {
        PlayPieToKneading();
        Knead("CookApplePie", 8);
        h.Advance(2.5f);
        CutAll();
        PutSlices();
        HoldAt(Station()->Find("CookApplePie/Fire")->position(), 2.7f);
        h.Advance(2.5f);
        DropCherry();
    }
    // Goes through the whole steak recipe, from the collecting board to the shaker, and returns
    // while the station is still open, so the caller can check the finished plate before the way
    // back.
    void PlayWholeSteak() {
        Cook(FoodType::steak);
        TapObject("CookSteak/Plate/Meat");
        h.Advance(2);
        TapObject("CookSteak/Berry");
        h.Advance(3);
        TapObject("CookSteak/Spice");
        h.Advance(4.6f);
        Knead("CookSteak", 8);
        h.Advance(2.5f);
        HoldAt(Station()->Find("CookSteak/Fire")->position(), 2.7f);
        h.Advance(3.5f);
        CF_S_Cai* shaker = In<CF_S_Cai>("CookSteak/Shaker");
        // The shaker is held in place for 2.8 s before the release, because the seasoning comes
        // while it is held.
        Pull(shaker->transform()->position(), {0, 3.4f, 0}, 2.8f);
        h.Advance(1.5f);
    }

    // Goes back out once the recipe's end sends the station back (2 s), and the den shows again.
    void BackToTheDen() {
        h.Advance(6);
        // Without this the helpers would go on searching the station that was just left.
        room = MyGlobal::Instance()->ActiveScene_Tf();
        ASSERT_EQ(room->gameObject()->name(), "DragonDen");
    }
    // Works only while `room` is the den.
    DD_CookerPlace* Cooker() { return room->Find("Cooker")->gameObject()->GetComponent<DD_CookerPlace>(); }

    // One channel is enough to tell the two tints apart: kGrey for an incomplete board, 1 for a
    // complete one.
    static float Grey(const CF_CollectFood* board) { return board->GetComponent<eng::SpriteRenderer>()->color.r; }
};

// Both cases run the same steps with opposite expectations, so `starts` serves as the expected
// value for the mat, the pulse and the switch to the pie kitchen.
TEST_F(CookFoodTest, CollectBoardsShowWhatWasLaidBeforeAndStartOnlyWhenComplete) {
    struct Case {
        const char* name;
        LToolStatesEnum laid;
        float grey;
        bool starts;
    } cases[] = {{"all laid on earlier visits", LToolStatesEnum::WasUsed, 1, true},
                 {"all still in the bar", LToolStatesEnum::IsUsing, CF_CollectFood::kGrey, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayAll(c.laid);
        Enter(SceneNameType::CookFood);
        auto* board = In<CF_CollectFood>("Collect/PieBoard");
        EXPECT_FLOAT_EQ(Grey(board), c.grey);
        EXPECT_EQ(Shown("Collect/FlourPlace/Mat"), c.starts);
        const float scale = board->transform()->localScale().x;
        h.Advance(0.5f);
        EXPECT_EQ(board->transform()->localScale().x > scale, c.starts) << "the button pulses";
        TapObject("Collect/PieBoard");
        h.Step(2);
        EXPECT_EQ(Shown("CookApplePie"), c.starts);
        EXPECT_EQ(Shown("Collect"), !c.starts);
        EXPECT_FALSE(Shown("CookSteak"));
        // Goes back out of the station, so that the next case enters it anew and its board reads
        // the states set for that case.
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::None, false);
        h.Advance(5);
    }
}

TEST_F(CookFoodTest, TheLastIngredientFromTheBarSettlesForGoodAndWhitensTheButton) {
    LayAll();
    // Butter alone is taken back from LayAll's state and put in the bar, which leaves it as the
    // one thing the pie board lacks.
    Saved(LToolsEnum::Butter, LToolStatesEnum::IsUsing);
    bar()->PutInBar(LToolsEnum::Butter);
    Enter(SceneNameType::CookFood);
    auto* board = In<CF_CollectFood>("Collect/PieBoard");
    EXPECT_FLOAT_EQ(Grey(board), CF_CollectFood::kGrey);
    LayFromBar(LToolsEnum::Butter, "Collect/ButterPlace");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Butter), LToolStatesEnum::WasUsed);
    // The state is checked in the stored record as well as in memory, since only the stored one
    // outlasts the game.
    EXPECT_NE(StoredRecord().find("\"Butter\":3"), std::string::npos) << StoredRecord();
    EXPECT_TRUE(Shown("Collect/ButterPlace/Mat"));
    EXPECT_FLOAT_EQ(Grey(board), 1);
    EXPECT_EQ(SlotOf(LToolsEnum::Butter), nullptr);
}

// The apple is not in the house: it is fished up in the dragon den and laid on the pie's board
// before the pie can be made.
TEST_F(CookFoodTest, TheApplePieIsCookedStepByStepAndItsQuestItemComesOutOfTheCooker) {
    LayAll();
    // Must follow LayAll, which would otherwise mark the apple as laid and leave nothing to fish
    // for.
    Saved(LToolsEnum::Apple, LToolStatesEnum::ToUse);
    Enter(SceneNameType::DragonDen);
    FishTheApple();
    ASSERT_EQ(LToolStates::Get(LToolsEnum::Apple), LToolStatesEnum::IsUsing);
    // The station is reached from the den, because the end of the recipe leads back to where the
    // player came from.
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::CookFood, true);
    h.Advance(5);
    room = MyGlobal::Instance()->ActiveScene_Tf();
    EXPECT_FLOAT_EQ(Grey(In<CF_CollectFood>("Collect/PieBoard")), CF_CollectFood::kGrey) << "the apple is missing";
    LayFromBar(LToolsEnum::Apple, "Collect/ApplePlace");
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Apple), LToolStatesEnum::WasUsed);
    EXPECT_FLOAT_EQ(Grey(In<CF_CollectFood>("Collect/PieBoard")), 1);
    PlayPieToKneading();
    auto* pie = In<CF_PiePlace>("CookApplePie/PieBoard");
    ASSERT_TRUE(pie->flour->gameObject()->activeSelf());
    EXPECT_TRUE(pie->butters[2]->gameObject()->activeSelf());

    // Kneading: two quick taps knock with both hands, a third finds the left hand busy; the dough
    // grows by a fraction of the eight knocks.
    auto* knead = In<CF_A_Zhua>("CookApplePie/Knead");
    for (int tap = 0; tap < 3; ++tap) TapObject("CookApplePie/Knead");
    // The taps are only two frames apart, so the third comes before the left hand is back and is
    // not counted.
    EXPECT_EQ(knead->nowFlapCount, 2);
    h.Advance(0.45f);
    // Two of eight knocks make 2 / 8 = 0.25 of the full size.
    EXPECT_NEAR(pie->mian->localScale().x, 0.25f, 1e-3f);
    h.Advance(0.2f);
    // Nine more taps after the two counted ones make eleven, yet the count must stop at eight.
    Knead("CookApplePie", 9);
    EXPECT_EQ(knead->nowFlapCount, 8);
    h.Advance(2.5f);
    EXPECT_FALSE(pie->flour->gameObject()->activeSelf());
    ASSERT_TRUE(Shown("CookApplePie/CutHand"));

    // Cutting: pulling up leaves the hand where it is.
    auto* hand = In<CF_A_CutHand>("CookApplePie/CutHand");
    const eng::Vector3 at = hand->transform()->position();
    Pull(at, at + eng::Vector3(0, 1, 0));
    EXPECT_NEAR(hand->transform()->position().y, at.y, 1e-3f);
    CutAll();
    int pieces = 0;
    // Each active piece adds 1, so the sum is the number of pieces that the four cuts have brought
    // into view.
    for (const auto& p : CF_CookApplePieCtrl::Instance()->applePieces) pieces += p->gameObject()->activeSelf();
    EXPECT_EQ(hand->nowCutIndex, 4);
    EXPECT_EQ(pieces, 13);
    ASSERT_TRUE(Shown("CookApplePie/Pan/Bowl"));
    EXPECT_EQ(Station()->Find("CookApplePie/Pan/Bowl")->childCount(), 3) << "the first batch";

    PutSlices();
    for (const auto& spot : pie->apples_Put) EXPECT_TRUE(spot->gameObject()->activeSelf());
    ASSERT_TRUE(Shown("CookApplePie/Fire"));

    // Fire: letting go early keeps the fill; holding on finishes it.
    auto* fire = In<CF_A_Fire>("CookApplePie/Fire");
    h.Advance(1.2f);
    HoldAt(fire->transform()->position(), 1);
    // One second fills 0.4, so the remaining 0.6 needs about 1.5 s and the second hold of 1.7 s is
    // enough. The tolerance allows for a few frames more or less at the press and release.
    EXPECT_NEAR(fire->img->fillAmount(), 0.4f, 0.03f);
    h.Advance(1);
    EXPECT_NEAR(fire->img->fillAmount(), 0.4f, 0.03f);
    HoldAt(fire->transform()->position(), 1.7f);
    EXPECT_FLOAT_EQ(fire->img->fillAmount(), 1);
    h.Advance(2.5f);
    EXPECT_FALSE(pie->mian1_sheng->GetComponent<eng::SpriteRenderer>()->enabled());

    DropCherry();
    EXPECT_TRUE(pie->cherry->gameObject()->activeSelf());
    // Checked before leaving, because this field carries the dish over to the den, where the
    // cooker takes it and sets it back to none.
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().justCookedFood, FoodType::applePie);
    BackToTheDen();
    h.Advance(1);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::ApplePie), LToolStatesEnum::IsUsing);
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().justCookedFood, FoodType::none);
    EXPECT_NE(StoredRecord().find("\"justCookedFood\":0"), std::string::npos) << StoredRecord();
    // The first pie is handed over as a quest item, so no dish to carry may appear beside it.
    EXPECT_EQ(Cooker()->transform()->Find("ApplePieDish(Clone)"), nullptr);
}

TEST_F(CookFoodTest, TheSteakIsCookedAndAfterItsQuestItemEveryDishIsCarriedAway) {
    LayAll();
    // With the steak's quest item already used up, the cooker has to bring out a dish to carry
    // instead.
    Saved(LToolsEnum::Steak, LToolStatesEnum::WasUsed);
    Enter(SceneNameType::DragonDen);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::CookFood, true);
    h.Advance(5);
    room = MyGlobal::Instance()->ActiveScene_Tf();
    PlayWholeSteak();
    auto* plate = In<CF_SteakPlace>("CookSteak/Plate");
    EXPECT_FALSE(plate->sheng->activeSelf());
    EXPECT_FLOAT_EQ(plate->shu->GetComponent<eng::SpriteRenderer>()->color.a, 1);
    EXPECT_FLOAT_EQ(plate->cai->localScale().x, 1);
    EXPECT_TRUE(Shown("CookSteak/AllFin"));
    BackToTheDen();
    const eng::GameObject* tpl = Cooker()->steakObj.get();
    Goods* dish = nullptr;
    for (int i = 0; i < Cooker()->transform()->childCount(); ++i) {
        eng::Transform* c = Cooker()->transform()->GetChild(i);
        // The template is a child of the cooker too, so it is skipped; what is wanted is the
        // active copy made from it.
        if (c->gameObject() != tpl && c->gameObject()->activeSelf()) dish = c->gameObject()->GetComponent<Goods>();
    }
    ASSERT_NE(dish, nullptr) << "a steak to carry";
    EXPECT_TRUE(dish->canTouch);
    // The steak must come to rest at the height of the pie object, which serves as the common mark
    // for both dishes.
    EXPECT_NEAR(dish->transform()->position().y, Cooker()->applePieObj->transform()->position().y, 1e-3f);
    EXPECT_EQ(dish->startScale, tpl->transform()->localScale());
    EXPECT_EQ(LToolStates::Get(LToolsEnum::ApplePie), LToolStatesEnum::ToUse) << "a steak never hands out the pie";
}

// Going back while the recipe's own way out is still pending leaves the station once, not twice.
TEST_F(CookFoodTest, BackRightAfterTheLastStepPopsTheBackStackOnce) {
    LayAll();
    Enter(SceneNameType::DragonDen);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::CookFood, true);
    h.Advance(5);
    room = MyGlobal::Instance()->ActiveScene_Tf();
    // A copy taken in the station, so it still counts the entry that going back will remove.
    const std::vector<SceneNameType> denStack = DontDestory::Instance()->sceneNameLayer;
    PlayWholeSteak();
    ASSERT_TRUE(Shown("CookSteak/AllFin"));
    // Half a second lies well inside the 2 s that the recipe waits before leaving by itself.
    h.Advance(0.5f);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::None, false);
    // Long enough for the recipe's own exit to come due as well, so a second pop would show.
    h.Advance(8);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::DragonDen);
    // Exactly one entry may be gone: a stack of two must be down to one, and a second pop would
    // leave none.
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer.size() + 1, denStack.size());
}

}  // namespace
