#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/LToolStatesEnum.h"
#include "game/kit/DR_Paint_LineRenderer.h"
#include "game/kit/LToolStates.h"
#include "tests/game/kit/KitRoomTest.h"

namespace {

const std::filesystem::path kGestureSet = std::filesystem::path(PLAYHOUSE_ASSETS_DIR) / "Resources" / "GestureSet";

std::string TemplateText(const std::string& name) {
    std::ifstream in(kGestureSet / (name + ".xml"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The points of a shipped template, in its own pixels (y down).
std::vector<eng::Vector2> TemplatePoints(const std::string& name) {
    const std::string text = TemplateText(name);
    const auto number = [&text](size_t& at, const char* key) {
        at = text.find(key, at) + std::char_traits<char>::length(key);
        return std::stof(text.substr(at, text.find('"', at) - at));
    };
    std::vector<eng::Vector2> out;
    for (size_t at = text.find("<Point "); at != std::string::npos; at = text.find("<Point ", at)) {
        const float x = number(at, "X=\"");
        out.push_back({x, number(at, "Y=\"")});
    }
    return out;
}

}  // namespace

// The rune board in the wand designer, drawn on with a finger as a child would.
class RuneBoardTest : public KitRoomTest {
protected:
    DR_Paint_LineRenderer* board = nullptr;

    void EnterWith(const std::function<void()>& beforeEntering = {}) {
        ASSERT_TRUE(Enter(SceneNameType::DesignWand, beforeEntering));
        ShutDoors();
        board = Get<DR_Paint_LineRenderer>("RuneBoard");
        ASSERT_NE(board, nullptr);
        Look(board->transform()->position().x);
    }

    // Traces every point of a shipped template over the board, its pixels as hundredths of a unit.
    void Draw(const std::string& templ) {
        const std::vector<eng::Vector2> points = TemplatePoints(templ);
        const eng::Vector3 c = board->transform()->position();
        const auto at = [&](const eng::Vector2& p) { return c + eng::Vector3((p.x - 120) / 100, (120 - p.y) / 100, 0); };
        // The press point is not matched: the finger comes down just beside the first point.
        h.PressWorld(0, at(points.front()) + eng::Vector3(0.03f, 0, 0));
        h.Step();
        for (const eng::Vector2& p : points) {
            h.MoveWorld(0, at(p));
            h.Step();
        }
        h.Release(0);
        h.Step();
    }
    void Scribble() {
        const eng::Vector3 c = board->transform()->position();
        h.PressWorld(0, c + eng::Vector3(-1.2f, 0.8f, 0));
        h.Step();
        for (int i = 0; i < 12; ++i) {
            h.MoveWorld(0, c + eng::Vector3(-1.2f + 0.2f * static_cast<float>(i), i % 2 ? -0.8f : 0.8f, 0));
            h.Step();
        }
        h.Release(0);
        h.Step();
    }
    void Clear() { Tap("RuneBoard/Sponge"); }
    std::string Hint() { return Get<eng::SpriteRenderer>("RuneBoard/HintPlace/Hint")->sprite()->name(); }
    // A conjured copy is named after its template.
    eng::Transform* Conjured(const std::string& name) { return room->Find(name + "(Clone)"); }
};

TEST_F(RuneBoardTest, EachRuneDrawnConjuresItsObjectAndAScribbleConjuresNothing) {
    EnterWith();
    EXPECT_EQ(board->nowIndex, 0);
    EXPECT_EQ(Hint(), "KitArt/rune_drop");
    Scribble();
    h.Advance(1.5f);
    EXPECT_EQ(Conjured("HollyWater"), nullptr);
    EXPECT_EQ(board->nowIndex, 0);

    Clear();
    EXPECT_FALSE(Prop("RuneBoard/Intro")->gameObject()->activeSelf());
    Draw("drop-2");
    eng::Transform* water = Conjured("HollyWater");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->localScale().x, 0);
    EXPECT_FALSE(board->isFin);
    EXPECT_TRUE(board->isUnlockWater);
    EXPECT_EQ(board->nowIndex, 1);
    // Still growing into view: a drawing now is drawn but not matched.
    Clear();
    Draw("circle-1");
    EXPECT_EQ(Conjured("Ball"), nullptr);
    h.Advance(1.0f);
    EXPECT_NEAR(water->localScale().x, 1, 1e-4f);
    h.Advance(0.7f);
    EXPECT_NEAR(water->position().y, -1.9f, 1e-3f);
    EXPECT_TRUE(board->isFin);
    EXPECT_EQ(Hint(), "KitArt/rune_circle");

    Clear();
    Draw("circle-8");
    h.Advance(2);
    ASSERT_NE(Conjured("Ball"), nullptr);
    Clear();
    Draw("triangle-5");
    h.Advance(2);
    ASSERT_NE(Conjured("Cheese"), nullptr);
    // Past the last rune the ring starts again without the holy water.
    EXPECT_EQ(board->nowIndex, 1);
    EXPECT_EQ(Hint(), "KitArt/rune_circle");
    // The second clear hides nothing more.
    Prop("RuneBoard/Intro")->gameObject()->SetActive(true);
    Clear();
    EXPECT_TRUE(Prop("RuneBoard/Intro")->gameObject()->activeSelf());
}

TEST_F(RuneBoardTest, HolyWaterAlreadyTakenLeavesTheRingAndOnlyScoresAboveTheThresholdConjure) {
    EnterWith([] { LToolStates::Set(LToolsEnum::HollyWater, LToolStatesEnum::WasUsed); });
    EXPECT_TRUE(board->isUnlockWater);
    EXPECT_EQ(board->nowIndex, 1);
    EXPECT_EQ(Hint(), "KitArt/rune_circle");
    board->OnScore(0.8f);
    EXPECT_EQ(board->nowIndex, 1);
    board->OnScore(0.8001f);
    EXPECT_EQ(board->nowIndex, 2);
    h.Advance(2);
    EXPECT_NE(Conjured("Ball"), nullptr);
}

TEST_F(RuneBoardTest, ATapRecordsNoPointAndALeavingStrokeKeepsItsIndex) {
    EnterWith();
    Demo1* matcher = Get<Demo1>("RuneBoard/Recognizer");
    const eng::Vector3 c = board->transform()->position();
    Tap("RuneBoard");
    EXPECT_TRUE(matcher->points.empty());
    EXPECT_EQ(matcher->strokeId, 0);
    h.PressWorld(0, c);
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(0.3f, 0, 0));
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(0, 5, 0));
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(-0.3f, 0, 0));
    h.Step();
    h.MoveWorld(0, c + eng::Vector3(-0.6f, 0, 0));
    h.Step();
    h.Release(0);
    h.Step();
    ASSERT_EQ(matcher->points.size(), 2u);
    EXPECT_EQ(matcher->points[0].StrokeID, 1);
    EXPECT_EQ(matcher->points[1].StrokeID, 1);
}

// Extra templates in the data folder join their rune; a broken file or a link is left out with a
// line in the log and the board goes on.
TEST_F(RuneBoardTest, TemplatesInTheDataFolderAreReadSafely) {
    EnterWith([this] {
        const eng::Files* files = eng::Files::Persistent();
        ASSERT_NE(files, nullptr);
        files->Write("circle-mine.xml", TemplateText("circle-2"));
        files->Write("drop-broken.xml", "<Gesture Name=\"drop\"><Stroke><Point X=");
        files->Write("elsewhere.txt", TemplateText("drop-1"));
        std::filesystem::create_symlink(files->root() / "elsewhere.txt", files->root() / "drop-link.xml");
    });
    Demo1* matcher = Get<Demo1>("RuneBoard/Recognizer");
    EXPECT_EQ(matcher->trainingSet["circle"].size(), 9u);
    EXPECT_EQ(matcher->trainingSet["drop"].size(), 8u);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "Gesture template drop-broken.xml: not XML"));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "drop-link.xml is not a regular file"));
    Draw("drop-1");
    EXPECT_NE(Conjured("HollyWater"), nullptr);
}
