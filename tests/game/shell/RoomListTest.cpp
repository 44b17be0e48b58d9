#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/interaction/MyGlobal.h"
#include "game/shell/GameList.h"
#include "game/shell/RoomList.h"

namespace {

// The home screen's carousel as shipped: 16 cards, 480 units apart, on a 1920 x 1080 screen.
class RoomListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(2.5f);
        eng::GameObject* go = h.Find("UICanvas/RoomListPanel/RoomList");
        ASSERT_NE(go, nullptr);
        list = go->GetComponent<RoomList>();
        ASSERT_NE(list, nullptr);
    }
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

TEST_F(RoomListTest, SlowSwipeBringsInTheNeighbour) {
    const struct {
        float dx;
        int d;
    } cases[] = {{-600, 1}, {600, -1}, {-200, 0}};
    for (const auto& c : cases) {
        const int before = list->curIndex;
        h.Drag({960, kCardBandY}, {960 + c.dx, kCardBandY}, 1.5f);
        h.Advance(0.3f);
        const int n = static_cast<int>(list->children.size());
        EXPECT_EQ(list->curIndex, ((before + c.d) % n + n) % n) << c.dx;
        EXPECT_NEAR(list->children[static_cast<size_t>(list->curIndex)]->localPosition().x, 0, 0.5f) << c.dx;
        EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom) << "a swipe enters nothing";
    }
}

TEST_F(RoomListTest, GameListSpinsOnOpeningAndClosesWithItsButton) {
    eng::GameObject* panel = h.Find("UICanvas")->transform()->Find("GameListPanel")->gameObject();
    panel->SetActive(true);
    h.Step();
    auto* games = h.Find("UICanvas/GameListPanel/GameList")->GetComponent<GameList>();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->curIndex, 1);
    EXPECT_FLOAT_EQ(games->Move, -5 * games->hGap) << "one full turn of its five cards";
    h.Advance(0.6f);
    EXPECT_NEAR(games->children[1]->localPosition().x, 0, 0.5f);
    h.Tap({960, 540});  // the centred card is only looked at
    h.Advance(0.3f);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    h.Tap({1830, 990});
    EXPECT_FALSE(panel->activeSelf());
}
