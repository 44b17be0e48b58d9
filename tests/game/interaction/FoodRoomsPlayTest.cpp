#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/CharaTouVessel.h"
#include "game/dolls/Character.h"
#include "game/framework/FindHelper.h"
#include "game/kit/OpenCloseDrawer.h"
#include "game/interaction/BBQVessel.h"
#include "game/interaction/BarbecueVessel.h"
#include "game/interaction/Bingqilin.h"
#include "game/interaction/Cake.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/Kettle.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/interaction/PileVessel_Ham.h"
#include "game/interaction/TouShi.h"
#include "game/interaction/Toy_CustomOriginPoint.h"
#include "game/interaction/Trash.h"
#include "tests/game/support/RoomPlay.h"

namespace {

constexpr float kComeBackSeconds = 5;
constexpr float kSamePlace = 0.05f;

// Watches every item of the room that comes back after use: from the moment it is eaten or
// thrown away (its respawn starts) it must be back at its start place within 5 s, unless a
// finger took it again, it was used up again, or another item pushed it out meanwhile.
class ComeBackWatch {
public:
    void Watch(eng::Transform* room) {
        room_ = room;
        for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>(true)) {
            if (!g->canRebuild) continue;
            auto& e = state_->emplace_back(Entry{eng::Ref<Goods>(g), dynamic_cast<Food*>(g)});
            const size_t i = state_->size() - 1;
            auto state = state_;
            // Listeners outlive this watch: they hold the entries themselves.
            g->onOutVessel.Add([state, i](Vessel*) {
                Entry& en = (*state)[i];
                if (en.since >= 0 && eng::Time::time() > en.since) en.since = -1;
            });
            if (!e.food) g->OnInTrash.Add([state, i] { (*state)[i].since = eng::Time::time(); });
        }
    }

    // Once a frame.
    void Check() {
        for (size_t i = 0; i < state_->size(); ++i) {
            Entry& e = (*state_)[i];
            Goods* g = e.item.get();
            if (!g) continue;
            Listen(e, i);
            if (e.since < 0) continue;
            if (g->FingerID != -1 || !g->canTouch || !g->gameObject()->activeInHierarchy()) {
                e.since = -1;  // taken or used up again: a later respawn starts a new watch
                continue;
            }
            if (eng::Time::time() - e.since < kComeBackSeconds) continue;
            e.since = -1;
            ++checked_;
            EXPECT_TRUE(AtStart(g)) << g->gameObject()->name() << " is not back at its start place at t="
                                    << eng::Time::time() << " (" << g->transform()->parent()->gameObject()->name()
                                    << " " << g->transform()->localPosition().x << ","
                                    << g->transform()->localPosition().y << ")";
        }
    }

    int checked() const { return checked_; }

    // At the end of play no watched item is lost, also none whose respawn never started: each is
    // in play (touchable, or carried along by a touchable item), coming back, or the ingredient
    // or source of a food that is in play, in the room or on a doll in the tray.
    void ExpectNoneLost() const {
        const std::vector<FoodTitle*> titles = InPlayTitles(false);
        for (const Entry& e : *state_) {
            Goods* g = e.item.get();
            if (!g || e.since >= 0 || InPlay(g, titles, 0)) continue;
            ADD_FAILURE() << g->gameObject()->name() << " is lost at t=" << eng::Time::time() << ": "
                          << (g->gameObject()->activeInHierarchy() ? "seen" : "hidden") << ", "
                          << (g->canTouch ? "touchable" : "untouchable") << ", scale "
                          << g->transform()->localScale().x << Holders(g);
        }
    }

private:
    struct Entry {
        eng::Ref<Goods> item;
        Food* food = nullptr;  // valid while item is
        float since = -1;      // when its respawn started; -1 when not watched
        bool listening = false;
    };

    // A food drops its rebuild listeners each time it is reset, so it is listened to again.
    void Listen(Entry& e, size_t i) {
        if (!e.food || e.listening) return;
        e.listening = true;
        auto state = state_;
        e.food->onFoodRebuild.Add([state, i](Food*) {
            Entry& en = (*state)[i];
            en.since = eng::Time::time();
            en.listening = false;
        });
    }

    // The foods of the room and those the dolls in the tray carry: a doll takes what it was
    // given from room to room, and a slice it wears still stands for the food it was cut from.
    std::vector<FoodTitle*> InPlayTitles(bool includeHidden) const {
        std::vector<FoodTitle*> out;
        room_->gameObject()->GetComponentsInChildren(out, includeHidden);
        if (const BanShi* tray = eng::FindObjectOfType<BanShi>()) tray->gameObject()->GetComponentsInChildren(out, includeHidden);
        return out;
    }

    // The foods, in play or not, that list the item as a source, for the failure message.
    std::string Holders(const Goods* g) const {
        std::string out;
        for (FoodTitle* t : InPlayTitles(true))
            for (const eng::Ref<FoodTitle>& elem : t->foodElem)
                if (elem.get() == g->GetComponent<FoodTitle>())
                    out += "; listed by " + t->gameObject()->name() + (t->gameObject()->activeInHierarchy() ? " (seen" : " (hidden") +
                           ", under " + t->transform()->parent()->gameObject()->name() + ")";
        return out.empty() ? "; listed by nothing" : out;
    }

    // Shut away in a closed cupboard or drawer, which a child opens to take it out again.
    static bool InClosedStore(const Goods* g) {
        for (const eng::Transform* t = g->transform(); t; t = t->parent())
            if (t->gameObject()->GetComponent<OpenCloseShelf>() || t->gameObject()->GetComponent<OpenCloseDrawer>())
                return g->canTouch;
        return false;
    }

    static bool Touchable(const Goods* g) {
        if (!g->gameObject()->activeInHierarchy()) return InClosedStore(g);
        for (const eng::Transform* t = g->transform(); t; t = t->parent())
            if (const Goods* holder = t->gameObject()->GetComponent<Goods>(); holder && holder->canTouch) return true;
        return false;
    }

    // Depth-bounded: a dish of dishes lists its sources a few levels down at most.
    static bool InPlay(Goods* g, const std::vector<FoodTitle*>& titles, int depth) {
        if (Touchable(g)) return true;
        if (depth > 4) return false;
        const FoodTitle* own = g->GetComponent<FoodTitle>();
        for (FoodTitle* t : titles)
            for (const eng::Ref<FoodTitle>& elem : t->foodElem)
                if (own && elem.get() == own && t->FoodGoods() && InPlay(t->FoodGoods(), titles, depth + 1)) return true;
        return false;
    }

    bool AtStart(const Goods* g) const {
        if (std::abs(g->transform()->localScale().x - g->startScale.x) > 1e-3) return false;
        const eng::Transform* parent = g->transform()->parent();
        const eng::Vector3 local = g->transform()->localPosition();
        if (parent == g->startParent.get())
            return std::abs(local.x - g->startPosL.x) < kSamePlace && std::abs(local.y - g->startPosL.y) < kSamePlace;
        // A full start receptor leaves it on the ground line under its start place.
        const eng::Vector3 start = g->startParent ? g->startParent->TransformPoint(g->startPosL) : g->startPosL;
        return parent == room_ && std::abs(g->transform()->position().x - start.x) < kSamePlace;
    }

    std::shared_ptr<std::vector<Entry>> state_ = std::make_shared<std::vector<Entry>>();
    eng::Transform* room_ = nullptr;
    int checked_ = 0;
};

class FoodRoomPlay : public RoomPlay, public ::testing::WithParamInterface<SceneNameType> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(GetParam()));
        ShutDoors();
        watch.Watch(room);
    }

    void StepChecked(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !HasFatalFailure(); ++i) {
            h.Step(1);
            ExpectCountsAgree();
            watch.Check();
        }
    }

    // The room's trash can; the pool has none, so one is brought in.
    Vessel* TrashCan() {
        if (eng::Transform* t = FindHelper::FindChild(room, "Trash")) return t->gameObject()->GetComponent<Trash>();
        const eng::GameObject* can = eng::Resources::Load<eng::GameObject>("Food/Props/Trash");
        if (!can) return nullptr;
        eng::GameObject* go = eng::Instantiate(can, room);
        go->transform()->set_position({0, -2, -2});
        h.Step(1);
        return go->GetComponent<Trash>();
    }

    std::vector<Goods*> Rebuildable() const {
        std::vector<Goods*> out;
        for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
            if (g->canRebuild && g->canTouch) out.push_back(g);
        return out;
    }

    ComeBackWatch watch;
};

// Aimed random play in each food room: receptor counts always agree with what they hold, and
// whatever is eaten or thrown away comes back: five minutes of game time a room. The throw-away
// test below covers every item.
TEST_P(FoodRoomPlay, RandomPlayKeepsCountsAndBringsEveryFoodBack) {
    RandomPlay(
        1000u + static_cast<unsigned>(GetParam()), 300,
        [&] {
            ExpectCountsAgree();
            watch.Check();
        },
        true);
    RecordProperty("comeBackChecks", watch.checked());
    watch.ExpectNoneLost();
}

// Everything that comes back is thrown into the trash at once, then every food is used up the way
// a mouth uses it: each is back at its start place within 5 s, and the counts hold throughout.
TEST_P(FoodRoomPlay, EverythingThrownAwayOrEatenComesBack) {
    Vessel* trash = TrashCan();
    ASSERT_NE(trash, nullptr);
    int thrown = 0;
    for (Goods* g : Rebuildable()) {
        if (!g->canInTrash) continue;
        g->OutVessel(true);
        trash->InVessel(g);
        ++thrown;
    }
    ASSERT_GT(thrown, 0);
    StepChecked(6);
    EXPECT_EQ(watch.checked(), thrown);
    int eaten = 0;
    for (Goods* g : Rebuildable())
        if (auto* food = dynamic_cast<Food*>(g)) {
            food->RebuildAndInVessel();
            ++eaten;
        }
    StepChecked(6);
    EXPECT_EQ(watch.checked(), thrown + eaten);
    watch.ExpectNoneLost();
}

INSTANTIATE_TEST_SUITE_P(FoodRooms, FoodRoomPlay,
                         ::testing::Values(SceneNameType::Canting, SceneNameType::Keting, SceneNameType::Yongchi,
                                           SceneNameType::FoodTest),
                         [](const auto& info) { return std::string(eng::EnumName(info.param)); });

// Keting's sausage as it went in play: cut by a tap, its slice put on the head of a doll in the
// tray, the doll brought out into the room and the slice thrown away.
class KetingSausage : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Keting));
        ShutDoors();
        watch.Watch(room);
        sausage = FindHelper::FindChild<Food>(room, "Sausage");
        ASSERT_NE(sausage, nullptr);
    }

    void LookAt(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({x, cam->position().y, cam->position().z});
        h.Advance(1);  // the camera springs back inside the room's bounds first
    }

    Food* sausage = nullptr;
    ComeBackWatch watch;
};

TEST_F(KetingSausage, ASliceWornInTheTrayStillStandsForTheSausageAndBringsItBackWhenThrownAway) {
    const eng::Vector3 start = sausage->transform()->position();
    LookAt(start.x);
    // Laid on the plate and sliced there with a tap.
    auto* plate = FindHelper::FindChild<Vessel>(room, "Plate");
    ASSERT_NE(plate, nullptr);
    Carry(sausage->this_Coll()->bounds().center, plate->transform()->position());
    h.Advance(1);
    ASSERT_EQ(sausage->parentVessel.get(), plate);
    LookAt(plate->transform()->position().x);
    h.PressWorld(0, sausage->this_Coll()->bounds().center);
    h.Step(2);
    h.Release(0);
    h.Advance(1);
    ASSERT_FALSE(sausage->gameObject()->activeSelf()) << "a tap cuts it";
    auto* slice = FindHelper::FindChild<Food_Cut>(room, "Sausage_Cut(Clone)");
    ASSERT_NE(slice, nullptr);

    BanShi* tray = eng::FindObjectOfType<BanShi>();
    auto* doll = FindHelper::FindChild<Character>(tray->transform(), "lu");
    ASSERT_NE(doll, nullptr);
    tray->OpenBanshi();
    h.Advance(8);
    auto* head = doll->transform()->Find("Head")->gameObject()->GetComponent<CharaTouVessel>();
    ASSERT_NE(head, nullptr);
    slice->OutVessel(true);
    slice->transform()->set_position(head->transform()->Find("HitTouPoint")->position());
    ASSERT_TRUE(head->CanInVessel(slice));
    head->PutInVessel(slice);
    h.Advance(0.5f);
    ASSERT_TRUE(slice->transform()->IsChildOf(doll->transform())) << "worn by the doll in the tray";
    EXPECT_FALSE(slice->canTouch);
    watch.ExpectNoneLost();

    auto* trash = FindHelper::FindChild<Trash>(room, "Trash");
    ASSERT_NE(trash, nullptr);
    const eng::Vector3 besideTrash = trash->transform()->position() + eng::Vector3(-3, 2, 0);
    LookAt(besideTrash.x);
    doll->PutInScene(besideTrash, nullptr);
    h.Advance(1.5f);
    ASSERT_TRUE(slice->canTouch) << "out of the tray, the slice can be taken off";
    slice->OutVessel(true);
    trash->InVessel(slice);
    h.Advance(3);
    EXPECT_TRUE(sausage->gameObject()->activeInHierarchy() && sausage->canTouch) << "the sausage is back";
    EXPECT_NEAR(sausage->transform()->position().x, start.x, 0.05f);
    EXPECT_NEAR(sausage->transform()->position().y, start.y, 0.05f);
    watch.ExpectNoneLost();
    ExpectCountsAgree();
}

class FoodTestSamples : public RoomPlay {
protected:
    // The scene switch writes its progress to the error log ("Instance----------->", the scene's
    // name, "CloseLoading"); those lines report nothing wrong.
    static bool IsTraceLine(const std::string& line) {
        SceneNameType scene;
        return line.ends_with("---->") || line == "CloseLoading" || eng::TryParseEnum(line, scene);
    }

    template <class T>
    bool Has(const char* name) const {
        const eng::Transform* t = FindHelper::FindChild(room, name);
        return t && t->gameObject()->GetComponentInChildren<T>(true);
    }
};

TEST_F(FoodTestSamples, KeepsOneOfEachFoodClassAndLoadsThemWithoutAnErrorLine) {
    h.log().Clear();
    ASSERT_TRUE(Enter(SceneNameType::FoodTest));
    h.Advance(1);
    struct Sample {
        const char* name;
        bool found;
    };
    const Sample samples[] = {
        {"Strawberry", Has<Food>("Strawberry")},
        {"Orange_Cut", Has<Food_Cut>("Orange_Cut")},
        {"Mug", Has<Cup>("Mug")},
        {"CakeMould", Has<Cake>("CakeMould")},
        {"Kettle", Has<Kettle>("Kettle")},
        {"IceCreamCone", Has<Bingqilin>("IceCreamCone")},
        {"BurgerBun", Has<PileVessel_Ham>("BurgerBun")},
        {"Trash", Has<Trash>("Trash")},
        {"Grill", Has<BBQVessel>("Grill")},
        {"HotPlate", Has<BarbecueVessel>("HotPlate")},
        {"Rattle", Has<Toys>("Rattle")},
        {"Crown", Has<TouShi>("Crown")},
        {"Kite", Has<Toy_CustomOriginPoint>("Kite")},
    };
    for (const Sample& s : samples) EXPECT_TRUE(s.found) << s.name;
    const Food* dish = FindHelper::FindChild<Food>(room, "HotDog");
    ASSERT_NE(dish, nullptr);
    const FoodTitle* title = dish->GetComponent<FoodTitle>();
    ASSERT_TRUE(title && title->foodInfo);
    EXPECT_TRUE(title->foodInfo->IsCombination()) << "HotDog is a dish";

    for (const eng::LogEntry& e : h.log().entries())
        if (e.type == eng::LogType::Error && !IsTraceLine(e.message)) ADD_FAILURE() << e.message;
}

// The hot plate's smoke comes from the shipped effect template and lasts until the food respawns.
TEST_F(FoodTestSamples, FoodOnTheHotPlateSmokesUntilItComesBack) {
    ASSERT_TRUE(Enter(SceneNameType::FoodTest));
    auto* plate = FindHelper::FindChild<BarbecueVessel>(room, "HotPlate");
    auto* food = FindHelper::FindChild<Food>(room, "Strawberry");
    ASSERT_TRUE(plate && food);
    food->OutVessel(true);
    plate->InVessel(food);
    eng::GameObject* smoke = nullptr;
    for (eng::Transform* c : food->transform()->children())
        if (c->gameObject()->name().find("HotSmoke") != std::string::npos) smoke = c->gameObject();
    ASSERT_NE(smoke, nullptr);
    h.Step(30);
    ASSERT_NE(smoke->GetComponent<eng::ParticleSystem>(), nullptr);
    EXPECT_GT(smoke->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
    food->RebuildAndInVessel();
    EXPECT_FALSE(smoke->activeSelf()) << "the smoke goes back to the pool as the food respawns";
}

}  // namespace
