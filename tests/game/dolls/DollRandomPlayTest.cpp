#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/dolls/BanShi.h"
#include "game/interaction/IChara.h"
#include "game/dolls/FitScroll.h"
#include "tests/game/support/RoomPlay.h"

namespace {

// Error lines the scene switch and the rooms print on purpose as traces.
bool IsTraceLine(std::string_view m) {
    SceneNameType scene{};
    return m.ends_with("---->") || m == "CloseLoading" || eng::TryParseEnum(m, scene);
}

// Dolls in play in one room: the tray opened by its button, dolls pulled out and carried about,
// put back, seated, laid and dressed by random touches, with random taps and drags between.
class DollRandomPlay : public RoomPlay, public ::testing::WithParamInterface<SceneNameType> {
protected:
    BanShi* tray = nullptr;
    FitScroll* row = nullptr;
    float left = 0, right = 0;
    std::mt19937 rng{0};
    // The most dolls out of the tray at once, so that the play is known to have used them.
    size_t mostOut = 0;

    void SetUp() override {
        ASSERT_TRUE(Enter(GetParam()));
        ShutDoors();
        tray = BanShi::Instance();
        row = tray->fitScroll();
        ASSERT_TRUE(row);
        left = room->Find("Left")->position().x;
        right = room->Find("Right")->position().x;
        rng.seed(7000u + static_cast<unsigned>(GetParam()));
        FindDolls();
    }

    // Both kinds of doll, plain and skeletal, as the room starts; play neither makes nor destroys one.
    std::vector<eng::Ref<Goods>> dolls;

    void FindDolls() {
        for (Goods* g : eng::FindObjectsOfType<Goods>())
            if (dynamic_cast<IChara*>(g)) dolls.emplace_back(g);
    }

    // Every doll is in exactly one place, and one resting in the room rests within its bounds.
    void ExpectDollsAccounted() {
        std::set<std::string> names;
        size_t out = 0;
        const eng::Transform* carried = MyGlobal::Instance()->ondragParent.get();
        for (const eng::Ref<Goods>& ref : dolls) {
            ASSERT_TRUE(ref && ref->gameObject()->activeInHierarchy()) << "a doll is gone at t=" << eng::Time::time();
            Goods* doll = ref.get();
            const std::string& name = doll->gameObject()->name();
            ASSERT_TRUE(names.insert(name).second) << name << " is doubled at t=" << eng::Time::time();
            const eng::Transform* t = doll->transform();
            const bool onTray = t->parent() == row->transform();
            const bool inRoom = t->IsChildOf(room);
            const bool inHand = t->parent() == carried;
            ASSERT_EQ(onTray + inRoom + inHand, 1) << name << " at t=" << eng::Time::time();
            out += !onTray;
            if (inRoom && doll->FingerID < 0) {
                const float x = t->position().x;
                ASSERT_TRUE(x > left - 1 && x < right + 1) << name << " rests at x=" << x;
            }
        }
        ASSERT_EQ(names.size(), 20u) << "a doll is lost";
        mostOut = std::max(mostOut, out);
    }

    void StepChecked(int frames) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
            h.Step(1);
            ExpectCountsAgree();
            ExpectDollsAccounted();
        }
    }

    eng::Vector2 RandomScreenPoint() {
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
        return {x(rng), y(rng)};
    }

    void TapOpenButton() {
        h.Press(0, h.WorldToScreen(tray->open_Btn->transform()->position()));
        StepChecked(2);
        h.Release(0);
        StepChecked(40);
    }

    // A finger on a random doll of the open row, up out of it and on to a random point.
    void PullOneOut() {
        if (!tray->isBanShiOpen) TapOpenButton();
        std::vector<eng::Vector2> inView;
        for (eng::Transform* doll : row->transform()->children())
            if (const eng::Vector2 p = h.WorldToScreen(doll->position()); p.x > 50 && p.x < 1870) inView.push_back(p);
        if (inView.empty()) return;
        const eng::Vector2 from = inView[rng() % inView.size()];
        h.Press(0, from);
        StepChecked(2);
        h.Move(0, from + eng::Vector2(0, 150));
        StepChecked(3);
        h.Move(0, RandomScreenPoint());
        StepChecked(1 + static_cast<int>(rng() % 20));
        h.Release(0);
        StepChecked(1);
    }

    // A tap or a drag anywhere.
    void RandomTouch() {
        h.Press(0, RandomScreenPoint());
        StepChecked(1 + static_cast<int>(rng() % 4));
        if (rng() % 2) h.Move(0, RandomScreenPoint());
        StepChecked(1 + static_cast<int>(rng() % 10));
        h.Release(0);
        StepChecked(1);
    }

    // A finger on a random doll of the room, carried to a random point (over the tray at times).
    void MoveOneAbout() {
        std::vector<Goods*> inRoom;
        for (const eng::Ref<Goods>& doll : dolls)
            if (doll->transform()->IsChildOf(room)) inRoom.push_back(doll.get());
        if (inRoom.empty()) return;
        const eng::Vector2 from = h.WorldToScreen(inRoom[rng() % inRoom.size()]->transform()->position());
        const eng::Vector2 to = rng() % 3 == 0 ? eng::Vector2(960, 100) : RandomScreenPoint();
        h.Press(0, from);
        StepChecked(2);
        h.Move(0, (from + to) * 0.5f);
        StepChecked(2);
        h.Move(0, to);
        StepChecked(1 + static_cast<int>(rng() % 10));
        h.Release(0);
        StepChecked(1);
    }
};

// Minutes of play with dolls: no doll is ever lost, doubled or left outside the room, every
// receptor counts what it holds, and nothing but the trace lines is logged as an error.
TEST_P(DollRandomPlay, DollsStayAccountedFor) {
    // Nearly seven minutes in each room.
    const float end = eng::Time::time() + 400;
    std::uniform_int_distribution<int> action(0, 9);
    while (eng::Time::time() < end && !HasFatalFailure()) {
        const int a = action(rng);
        if (a < 1) {
            TapOpenButton();
        } else if (a < 5) {
            PullOneOut();
        } else if (a < 8) {
            MoveOneAbout();
        } else {
            RandomTouch();
        }
        StepChecked(static_cast<int>(rng() % 30));
    }
    int unexpected = 0;
    for (const eng::LogEntry& e : h.log().entries())
        if (e.type == eng::LogType::Error && !IsTraceLine(e.message) && ++unexpected <= 5) ADD_FAILURE() << e.message;
    EXPECT_EQ(unexpected, 0);
    EXPECT_GT(mostOut, 1u) << "the play took dolls out of the tray";
}

INSTANTIATE_TEST_SUITE_P(DollRooms, DollRandomPlay,
                         ::testing::Values(SceneNameType::Keting, SceneNameType::BedRoom, SceneNameType::GameRoom,
                                           SceneNameType::Garden),
                         [](const auto& info) { return std::string(eng::EnumName(info.param)); });

}  // namespace
