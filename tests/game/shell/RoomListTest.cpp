/*
 * Drives the home screen's card carousel and the smaller game list with simulated taps, drags and
 * flicks. A gesture changes curIndex and the ring then slides until that card sits at x = 0, so
 * the tests compare both. They wait about 0.3 s after a gesture, because positions are final only
 * once the slide ends. A tap on a room's card also sets the next scene, which is read from the
 * shared singletons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/interaction/MyGlobal.h"
#include "game/shell/GameList.h"
#include "game/shell/RoomList.h"
#include "game/interaction/DontDestory.h"
#include "game/shell/SelectItem.h"
#include "game/framework/SelectRoomMag.h"
#include "game/framework/StandInAnalytics.h"

namespace {

// The home screen's carousel as shipped: 16 cards, 480 units apart, on a 1920 x 1080 screen.
class RoomListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(2.5f);
        eng::GameObject* go = h.Find("UICanvas/RoomListPanel/RoomList");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // list without checking it.
        ASSERT_NE(go, nullptr);
        list = go->GetComponent<RoomList>();
        ASSERT_NE(list, nullptr);
    }
    // Positions come in the order of the children, not from left to right, so two snapshots can be
    // compared card by card.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& c : list->children) xs.push_back(c->localPosition().x);
        return xs;
    }
    eng::testing::Harness h;
    RoomList* list = nullptr;
};

constexpr float kCardBandY = 510;

}  // namespace

TEST_F(RoomListTest, IntroSpinIsOneFullTurn) {
    const std::vector<float> before = Xs();
    // With cards 480 apart this is -7680 units, the length of the whole ring, so each card must
    // end where it began.
    EXPECT_FLOAT_EQ(list->move, -16 * list->hGap);
    list->UpdateCurrent();
    h.Advance(0.52f);
    const std::vector<float> after = Xs();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 0.5f) << i;
}

TEST_F(RoomListTest, CentredCardIsDrawnLargest) {
    const float g = list->hGap;
    const struct {
        float x, scale;
    } cases[] = {{0, 1.0f}, {g / 2, 0.9f}, {-g / 2, 0.9f}, {g, 0.8f}, {2.5f * g, 0.8f}};
    eng::RectTransform* card = list->children[0].get();
    for (const auto& c : cases) {
        card->set_localPosition({c.x, RoomList::y, 0});
        list->ResizeItem(card);
        EXPECT_NEAR(card->localScale().x, c.scale * list->startScale, 1e-5f) << c.x;
    }
}

TEST_F(RoomListTest, SlowSwipeBringsInTheNeighbourOrTheOneAfter) {
    // halfSize is 960 here: more than 480 turns one card, more than 960 two.
    const struct {
        float from, dx;
        int d;
    } cases[] = {{960, -600, 1}, {960, 600, -1}, {960, -200, 0}, {1500, -1100, 2}, {400, 1100, -2}};
    for (const auto& c : cases) {
        // The index carries over from one case to the next, so it is read afresh instead of
        // assuming a start card.
        const int before = list->curIndex;
        // Spread over 2.5 s, even 1100 units stay a slow drag, so the distance decides the turn
        // and not the speed. The starts at 1500 and 400 keep the long drags on the screen.
        h.Drag({c.from, kCardBandY}, {c.from + c.dx, kCardBandY}, 2.5f);
        h.Advance(0.3f);
        const int n = static_cast<int>(list->children.size());
        // In C++ the remainder of a negative number is negative, so n is added and the remainder
        // taken again: from card 0 of 16, one step back gives (-1 + 16) % 16 = 15.
        EXPECT_EQ(list->curIndex, ((before + c.d) % n + n) % n) << c.dx;
        EXPECT_NEAR(list->children[static_cast<size_t>(list->curIndex)]->localPosition().x, 0, 0.5f) << c.dx;
        EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom) << "a swipe enters nothing";
    }
}

TEST_F(RoomListTest, FlickDecaysByATenthPerFrameDownToATenthOfItsSpeed) {
    // Six frames of 50 units: the last drag step has a speed of 3000 units a second.
    h.Press(0, {700, kCardBandY});
    h.Step();
    for (int i = 1; i <= 6; ++i) {
        h.Move(0, {700 + 50.0f * i, kCardBandY});
        h.Step();
    }
    // Fatal, because each step expected below is worked out from this speed.
    ASSERT_NEAR(list->speed, 3000, 1);
    // One card stands for the ring. It must not wrap round during the measured frames, or a step
    // would show the jump.
    eng::RectTransform* card = list->children[3].get();
    h.Release(0);
    float x = card->localPosition().x;
    std::vector<float> steps;
    // 75 frames are 1.25 s at 60 frames a second, enough to see the one-second flick end.
    for (int frame = 0; frame < 75; ++frame) {
        h.Step();
        steps.push_back(card->localPosition().x - x);
        x = card->localPosition().x;
    }
    // The flick's first update is the release frame or the next; then 0.9 times per frame.
    size_t first = steps[0] > 1 ? 0 : 1;
    float v = 3000;
    // Stops at 58 frames, just short of the full second, so that the closing snap is not measured
    // as part of the decay.
    for (size_t k = first; k < first + 58; ++k) {
        EXPECT_NEAR(steps[k], v / 60, 0.05f) << "frame " << k;
        // The steps run 50, 45, 40.5 units and so on. After 22 reductions 3000 would drop to about
        // 295, so the floor of 300 takes over and the card moves 5 units a frame.
        v = std::max(v * 0.9f, 300.0f);
    }
    EXPECT_FALSE(list->MoveT.IsActive()) << "the flick lasts one second, then the ring snaps";
}

// A tap within 0.8 of the half sizes of a neighbour card: (screen x, ring offset of that card).
class RoomListNeighbourTest : public RoomListTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(RoomListNeighbourTest, TapTurnsOneCardThenEntersItsRoom) {
    const auto [x, d] = GetParam();
    const int n = static_cast<int>(list->children.size());
    const int target = ((list->curIndex + d) % n + n) % n;
    // Read before the tap, which changes curIndex.
    const SceneNameType room = list->children[static_cast<size_t>(target)]->GetComponent<SelectItem>()->SceneName;
    h.Tap({x, kCardBandY});
    h.Advance(0.3f);
    EXPECT_EQ(list->curIndex, target);
    EXPECT_NEAR(list->children[static_cast<size_t>(target)]->localPosition().x, 0, 0.5f);
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, room);
    EXPECT_EQ(SelectRoomMag::Instance()->NowSceneT, room);
}

// The screen centre is 960 and the cards are 480 apart, so these points are the centres of the two
// neighbours.
INSTANTIATE_TEST_SUITE_P(BothSides, RoomListNeighbourTest,
                         ::testing::Values(std::pair{960.0f + 480, 1}, std::pair{960.0f - 480, -1}));

TEST_F(RoomListTest, RecommendationCardOpensItsPromotionAndEntersNothing) {
    // Found by name, so the test does not depend on where the card stands in the ring.
    int tuijian = -1;
    for (size_t i = 0; i < list->children.size(); ++i)
        if (list->children[i]->gameObject()->name() == "TuiJian") tuijian = static_cast<int>(i);
    ASSERT_GE(tuijian, 0);
    list->curIndex = tuijian;
    // Brings the card to the centre without a gesture, after curIndex has been set to it.
    list->UpEndPos(0, false);
    h.Advance(0.3f);
    h.Tap({960, kCardBandY});
    h.Advance(0.3f);
    const std::string promo = "promo" + std::to_string(list->tuijianIndex);
    // Pending events have to be written out before the file is read, or the click could be missing
    // from it.
    StandInAnalytics::Flush();
    const auto sent = h.world().GetModule<eng::PlatformModule>()->files().Read(StandInAnalytics::kFile);
    // A file that could not be read counts as empty text, so the check fails instead of using a
    // missing value.
    EXPECT_NE(sent.value_or("").find("推荐" + promo + "点击次数"), std::string::npos) << "the click event is sent";
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::None) << "no room is entered";
    EXPECT_TRUE(list->gameObject()->activeSelf());
}

// Each card's title is its room's name in the player's language, not the scene's member name.
TEST_F(RoomListTest, CardsShowLocalisedTitles) {
    const struct {
        const char* card;
        const char* title;
    } cases[] = {{"Keting", "Living Room"}, {"Cheku", "Garage"}, {"Yongchi", "Pool"},
                 {"DragonDen", "Dragon Den"}, {"TuiJian", "More Games"}};
    for (const auto& c : cases) {
        // The path is built from the card's object name, so renaming a card in the scene breaks
        // the lookup and not the title check.
        eng::GameObject* name = h.Find(std::string("UICanvas/RoomListPanel/RoomList/") + c.card + "/title/roomname");
        ASSERT_NE(name, nullptr) << c.card;
        EXPECT_EQ(name->GetComponent<eng::Text>()->text(), c.title) << c.card;
    }
}

TEST_F(RoomListTest, GameListSpinsOnOpeningAndClosesWithItsButton) {
    eng::GameObject* panel = h.Find("UICanvas")->transform()->Find("GameListPanel")->gameObject();
    panel->SetActive(true);
    // One frame lets the list set itself up before its index and turn are read.
    h.Step();
    auto* games = h.Find("UICanvas/GameListPanel/GameList")->GetComponent<GameList>();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->curIndex, 1);
    EXPECT_FLOAT_EQ(games->Move, -5 * games->hGap) << "one full turn of its five cards";
    h.Advance(0.6f);
    // After the full turn the card that was current at opening is back in the centre.
    EXPECT_NEAR(games->children[1]->localPosition().x, 0, 0.5f);
    h.Tap({960, 540});  // the centred card is only looked at
    h.Advance(0.3f);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    h.Tap({1830, 990});
    // No further frames are run after the tap: the panel must already be closed when Tap returns.
    EXPECT_FALSE(panel->activeSelf());
}
