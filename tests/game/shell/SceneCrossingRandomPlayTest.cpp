#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/DoorType.h"
#include "game/interaction/IChara.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"
#include "game/shell/Main_LoadScene.h"
#include "game/shell/Main_OpenDoor_DB.h"
#include "game/interaction/MyCollButton.h"
#include "game/shell/SelectItem.h"

namespace {

// Error lines the game prints on purpose as traces: the switch, the carousel, the rating prompt,
// the scene names of the carousel's arrival step.
bool IsTraceLine(std::string_view m) {
    SceneNameType scene{};
    return m.ends_with("---->") || m == "Instance----------->" || m == "CloseLoading" || m == "HighPraise" ||
           m.starts_with("UpEndPos") || eng::TryParseEnum(m, scene);
}

// Home screen points (pixels from the bottom left): the centred card and its neighbours, the
// suggestion panel's buttons, the magic-world button, Back.
const eng::Vector2 kHomeSpots[] = {{960, 510}, {1440, 510}, {480, 510}, {960, 365}, {1250, 720}, {1800, 90}};
const eng::Vector2 kBack{100, 980};

bool IsDoll(const Goods* g) { return dynamic_cast<const IChara*>(g) != nullptr; }

bool UnderADoll(const eng::Transform* t) {
    for (const eng::Transform* a = t->parent(); a; a = a->parent())
        if (const Goods* g = a->gameObject()->GetComponent<Goods>(); g && IsDoll(g)) return true;
    return false;
}

// A child crossing scenes: two fingers, fast repeated taps on the house doors, the cards, the
// room doors, Back and the tray while switches run. Nothing is drawn: the checks read game state.
class SceneCrossingRandomPlay : public ::testing::Test {
protected:
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    std::mt19937 rng{20261227};
    std::set<SceneNameType> visited;
    int switches = 0;
    bool wasSwitching = false;
    // Every doll seen so far, and every other item with the scene it was first seen in.
    std::vector<eng::Ref<Goods>> dolls;
    std::map<Goods*, std::pair<eng::Ref<Goods>, SceneNameType>> items;

    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1.5f);
        MyEvent::Instance()->LoadSceneDone.Add([this](SceneNameType scene) { Arrived(scene); });
        Arrived(MyGlobal::Instance()->ActiveScene_Enum);
    }

    void Arrived(SceneNameType scene) {
        visited.insert(scene);
        eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
        if (!root) return;
        for (Goods* g : root->gameObject()->GetComponentsInChildren<Goods>(true))
            if (!IsDoll(g) && !UnderADoll(g->transform())) items.try_emplace(g, eng::Ref<Goods>(g), scene);
        std::vector<Goods*> known;
        for (const auto& d : dolls) known.push_back(d.get());
        auto addDolls = [&](eng::Transform* under) {
            for (Goods* g : under->gameObject()->GetComponentsInChildren<Goods>(true))
                if (IsDoll(g) && std::find(known.begin(), known.end(), g) == known.end()) {
                    dolls.emplace_back(g);
                    known.push_back(g);
                }
        };
        addDolls(root);
        if (BanShi::HasInstance()) addDolls(BanShi::Instance()->transform());
    }

    // While the switch runs the loading screen is up and no overlay canvas is above it.
    void ExpectLoadingOnTop() {
        eng::GameObject* loading = MyGlobal::Instance()->allSceneObj[SceneNameType::Loading].get();
        ASSERT_TRUE(loading && loading->activeInHierarchy()) << "no loading screen at t=" << eng::Time::time();
        const int top = loading->GetComponent<eng::Canvas>()->sortingOrder;
        for (const eng::Canvas* c : eng::FindObjectsOfType<eng::Canvas>()) {
            if (c->gameObject() == loading || !c->isOverlay()) continue;
            ASSERT_LT(c->sortingOrder, top) << c->gameObject()->name() << " draws over the loading screen";
        }
    }

    void ExpectOneSceneShown() {
        MyGlobal* global = MyGlobal::Instance();
        std::vector<std::string> shown, expected{eng::EnumName(global->ActiveScene_Enum)};
        for (eng::Transform* c : global->transform()->children())
            if (c->gameObject()->activeSelf()) shown.push_back(c->gameObject()->name());
        // An open overlay (the workbench's assembly game) shows its backdrop with the room; a
        // switch asked for meanwhile is refused and leaves both.
        if (global->Gameobj && global->sceneObj.size() > 1 && global->sceneObj[1] &&
            global->sceneObj[1]->activeSelf() && global->sceneObj[1]->name() != expected[0])
            expected.push_back(global->sceneObj[1]->name());
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(shown, expected) << "after switch " << switches << " at t=" << eng::Time::time();
        ASSERT_FALSE(global->allSceneObj[SceneNameType::Loading]->activeSelf()) << "the loading screen stays up";
        const auto& stack = DontDestory::Instance()->sceneNameLayer;
        for (size_t i = 1; i < stack.size(); ++i)
            ASSERT_NE(stack[i], stack[i - 1]) << eng::EnumName(stack[i]) << " twice in a row on the back stack";
    }

    // Every doll is in exactly one place: on the tray row or in one scene object.
    void ExpectDollsAccounted() {
        MyGlobal* global = MyGlobal::Instance();
        const eng::Transform* row = BanShi::Instance()->fitScroll()->transform();
        std::set<std::string> names;
        for (const eng::Ref<Goods>& ref : dolls) {
            ASSERT_TRUE(ref) << "a doll is gone at t=" << eng::Time::time();
            const eng::Transform* t = ref->transform();
            const std::string& name = ref->gameObject()->name();
            ASSERT_TRUE(names.insert(name).second) << name << " is doubled";
            int places = t->parent() == row;
            for (const auto& [scene, obj] : global->allSceneObj)
                if (obj && scene != SceneNameType::Loading) places += t->IsChildOf(obj->transform());
            ASSERT_EQ(places, 1) << name << " after switch " << switches << " at t=" << eng::Time::time();
        }
    }

    // An item stays in the scene it was first seen in, unless a doll holds or wears it.
    void ExpectItemsAtHome() {
        MyGlobal* global = MyGlobal::Instance();
        for (const auto& [key, entry] : items) {
            const auto& [ref, scene] = entry;
            if (!ref || UnderADoll(ref->transform())) continue;
            ASSERT_TRUE(ref->transform()->IsChildOf(global->allSceneObj[scene]->transform()))
                << ref->gameObject()->name() << " of " << eng::EnumName(scene) << " ended under "
                << (ref->transform()->parent() ? ref->transform()->parent()->gameObject()->name() : "nothing");
        }
    }

    void CheckFrame() {
        const bool switching = DontDestory::Instance()->switching();
        if (switching) ExpectLoadingOnTop();
        if (wasSwitching && !switching && !HasFatalFailure()) {
            ++switches;
            ExpectOneSceneShown();
            if (!HasFatalFailure()) ExpectDollsAccounted();
            if (!HasFatalFailure()) ExpectItemsAtHome();
        }
        wasSwitching = switching;
    }

    void Frames(int n) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) {
            h.Step();
            CheckFrame();
        }
    }

    void TapAt(const eng::Vector2& p, int finger = 0) {
        h.Press(finger, p);
        Frames(1);
        h.Release(finger);
        Frames(1);
    }

    // Screen points of what leads somewhere in the scene shown: house doors, room doors and links.
    std::vector<eng::Vector2> DoorsInView() {
        std::vector<eng::Vector2> out;
        eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
        if (!root) return out;
        const eng::Camera* houseCam = nullptr;
        if (eng::GameObject* cam = h.Find("MyGlobal/SelectRoom/HouseView/HouseCam"); cam && cam->activeInHierarchy())
            houseCam = cam->GetComponent<eng::Camera>();
        const eng::Camera* cam = houseCam ? houseCam : eng::Camera::main();
        auto add = [&](const eng::Component* c) {
            const eng::Vector3 p = cam->WorldToScreenPoint(c->transform()->position());
            if (p.x > 0 && p.x < 1920 && p.y > 0 && p.y < 1080) out.emplace_back(p.x, p.y - 20);
        };
        eng::GameObject* go = root->gameObject();
        // Doors weigh three times a prop's button, so that rooms full of props are still left.
        for (const auto* c : go->GetComponentsInChildren<MyCollButton>())
            for (int i = c->GetComponent<DoorType>() ? 3 : 1; i > 0; --i) add(c);
        for (const auto* c : go->GetComponentsInChildren<Main_LoadScene>()) add(c);
        for (const auto* c : go->GetComponentsInChildren<Main_OpenDoor_DB>()) add(c);
        return out;
    }

    // Overlay canvases place their cards in screen pixels.
    static void AddIfOnScreen(std::vector<eng::Vector2>& spots, const eng::Vector3& p) {
        if (p.x > 0 && p.x < 1920 && p.y > 0 && p.y < 1080) spots.emplace_back(p.x, p.y);
    }

    bool AtHome() const { return MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::SelectRoom; }

    // Where the cards of the places not yet visited are on screen.
    std::vector<eng::Vector2> UnseenCardsInView() const {
        std::vector<eng::Vector2> out;
        for (const SelectItem* card : eng::FindObjectsOfType<SelectItem>())
            if (!visited.contains(card->SceneName)) AddIfOnScreen(out, card->transform()->position());
        return out;
    }

    bool UnseenCardsOffScreen() const {
        if (!AtHome() || !UnseenCardsInView().empty()) return false;
        for (const SelectItem* card : eng::FindObjectsOfType<SelectItem>())
            if (!visited.contains(card->SceneName)) return true;
        return false;
    }

    // A finger swipes 900 pixels left or right along the height y.
    void Swipe(float y) {
        const float from = std::uniform_real_distribution<float>(300, 1620)(rng);
        const float by = rng() % 2 ? 900.0f : -900.0f;
        h.Press(0, {from, y});
        for (int i = 1; i <= 10; ++i) {
            h.Move(0, {from + by * static_cast<float>(i) / 10, y});
            Frames(1);
        }
        h.Release(0);
        Frames(1);
    }

    eng::Vector2 AnyPoint() {
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
        return {x(rng), y(rng)};
    }

    eng::Vector2 Spot() {
        // A full-screen game covers the room's doors: the child plays on or goes back.
        if (MyGlobal::Instance()->Gameobj && rng() % 2) return kBack;
        std::vector<eng::Vector2> spots = DoorsInView();
        if (AtHome()) {
            // A child heads for the rooms not yet seen, half the time: their cards, where a swipe
            // brought them in view. Left to chance among every spot, a place added to a busy home
            // screen could go unseen for the whole play.
            const std::vector<eng::Vector2> unseen = UnseenCardsInView();
            if (!unseen.empty() && rng() % 2)
                return unseen[std::uniform_int_distribution<size_t>(0, unseen.size() - 1)(rng)];
            spots.insert(spots.end(), std::begin(kHomeSpots), std::end(kHomeSpots));
            spots.insert(spots.end(), unseen.begin(), unseen.end());
        }
        spots.push_back(kBack);
        if (BanShi::HasInstance() && BanShi::Instance()->open_Btn)
            spots.push_back(h.WorldToScreen(BanShi::Instance()->open_Btn->transform()->position()));
        return spots[std::uniform_int_distribution<size_t>(0, spots.size() - 1)(rng)];
    }

    void Act() {
        const int a = std::uniform_int_distribution<int>(0, 9)(rng);
        if (UnseenCardsOffScreen() && rng() % 2) {
            // The places not yet seen are further along the carousel.
            Swipe(510);
        } else if (a < 3) {
            TapAt(Spot());
        } else if (a < 5) {
            // The same spot tapped again and again, fast, as a switch starts.
            const eng::Vector2 p = Spot();
            for (int i = 0; i < 3; ++i) {
                TapAt(p);
                Frames(std::uniform_int_distribution<int>(1, 20)(rng));
            }
        } else if (a < 7) {
            // One finger holds or drags something while another taps a spot.
            const eng::Vector2 held = AnyPoint();
            h.Press(1, held);
            Frames(2);
            h.Move(1, held + eng::Vector2(-120, 80));
            Frames(3);
            TapAt(Spot());
            Frames(std::uniform_int_distribution<int>(1, 40)(rng));
            h.Release(1);
            Frames(1);
        } else if (a < 9) {
            // A pan across the room, or a swipe of the carousel.
            Swipe(rng() % 2 ? 1060.0f : 510.0f);
        } else {
            TapAt(AnyPoint());
        }
        Frames(std::uniform_int_distribution<int>(3, 90)(rng));
    }
};

}  // namespace

// Twenty simulated minutes over the home screen and every room: after every switch one scene is
// shown and it is the current one, the loading screen is gone (and was on top while up), the back
// stack never repeats a scene, every doll is in one place and no item has left its room.
TEST_F(SceneCrossingRandomPlay, SwitchesKeepScenesDollsAndItemsInPlace) {
    while (eng::Time::time() < 20 * 60 && !HasFatalFailure()) Act();
    h.Release(0);
    h.Release(1);
    Frames(600);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_GT(switches, 100);
    for (SceneNameType room : {SceneNameType::SelectRoom, SceneNameType::BedRoom, SceneNameType::Cheku,
                               SceneNameType::GameRoom, SceneNameType::Keting, SceneNameType::Canting,
                               SceneNameType::Yongchi, SceneNameType::Garden, SceneNameType::Dungeon,
                               SceneNameType::ElvesHole, SceneNameType::DragonDen, SceneNameType::GroundBase,
                               SceneNameType::UndergroundLab, SceneNameType::Remains, SceneNameType::DesignWand})
        EXPECT_TRUE(visited.contains(room)) << eng::EnumName(room) << " was never reached";
    int unexpected = 0;
    for (const eng::LogEntry& e : h.log().entries())
        if (e.type == eng::LogType::Error && !IsTraceLine(e.message) && ++unexpected <= 5) ADD_FAILURE() << e.message;
    EXPECT_EQ(unexpected, 0);
}
