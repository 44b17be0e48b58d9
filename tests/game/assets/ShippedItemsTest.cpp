#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "game/interaction/CharaVessel.h"
#include "game/dolls/TrayDoll.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/MyGroundLine.h"
#include "tests/game/support/RoomPlay.h"

// Every item of the shipped rooms and food templates, picked up by a finger as a child would:
// it must follow the finger at its carry offset and, let go in the air, come to rest somewhere
// it belongs: in a receptor it names, on a doll, or on the ground line.
namespace {

namespace fs = std::filesystem;

// Items that are meant to stay where they are, by object name, with the reason.
const std::map<std::string, std::string>& StayPut() {
    static const std::map<std::string, std::string> items = {};
    return items;
}

std::vector<std::string> ShippedRooms() {
    std::vector<std::string> rooms;
    for (const auto& f : fs::directory_iterator(fs::path(PLAYHOUSE_ASSETS_DIR) / "Resources" / "SceneObjs"))
        if (f.path().extension() == ".json") rooms.push_back(f.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

bool Names(const std::vector<_MyTitleEnum>& titles, _MyTitleEnum t) {
    return std::find(titles.begin(), titles.end(), t) != titles.end();
}

class ShippedItemsTest : public RoomPlay {
protected:
    // Presses the item, carries it up and back to the left in small steps (over the items already
    // tried, so that none is covered before its turn), checking that it keeps to the finger, and
    // lets it go; then checks where it came to rest.
    void CarryAndLand(Goods* item) {
        const std::string name = item->gameObject()->name();
        SCOPED_TRACE(name);
        EXPECT_TRUE(item->canMove) << "cannot be picked up";
        EXPECT_TRUE(item->GetComponent<DragMoveCam>()) << "a finger on it would pan the room";
        if (!item->canMove || !item->canTouch) return;
        eng::Camera* cam = eng::Camera::main();
        const eng::Vector3 at = item->this_Coll()->bounds().center;
        cam->transform()->set_position({at.x, cam->transform()->position().y, cam->transform()->position().z});
        h.Step(1);
        const eng::Vector3 press = cam->WorldToScreenPoint(at);
        h.Press(0, {press.x, press.y});
        h.Step(2);
        if (item->FingerID < 0) {
            std::string taker = "nothing";
            for (const Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
                if (g->FingerID == 0) taker = g->gameObject()->name();
            ADD_FAILURE() << "a finger on it does not take it, " << taker << " does";
            h.Release(0);
            h.Step(1);
            return;
        }
        for (int i = 1; i <= 6; ++i) {
            const eng::Vector3 finger = at + eng::Vector3(-0.1f, 0.2f, 0) * static_cast<float>(i);
            const eng::Vector3 screen = cam->WorldToScreenPoint(finger);
            h.Move(0, {screen.x, screen.y});
            h.Step(1);
            const eng::Vector3 seen = cam->ScreenToWorldPoint(screen) + item->offset;
            const eng::Vector3 p = item->transform()->position();
            ASSERT_NEAR(p.x, seen.x, 0.05f) << "step " << i;
            ASSERT_NEAR(p.y, seen.y, 0.05f) << "step " << i;
        }
        h.Release(0);
        h.Advance(3);
        ExpectRestingWhereItBelongs(item);
    }

    void ExpectRestingWhereItBelongs(Goods* item) {
        eng::Transform* t = item->transform();
        if (!item->gameObject()->activeInHierarchy()) return;  // made into a dish or eaten
        if (Vessel* v = item->parentVessel.get()) {
            EXPECT_TRUE(t->IsChildOf(v->transform())) << "counted by " << v->gameObject()->name() << " but not in it";
            const bool onDoll = dynamic_cast<CharaVessel*>(v) != nullptr;
            EXPECT_TRUE(onDoll ? Names(item->hitCharaTitles, v->Mytitle) : Names(item->hitTitles, v->Mytitle))
                << "in " << v->gameObject()->name() << ", which it does not name";
            return;
        }
        EXPECT_EQ(t->parent(), room) << "loose, but not in the room";
        const float ground = MyGroundLine::Instance()->PointFromGround(t->position());
        EXPECT_NEAR(t->position().y, ground, 0.05f) << "neither in a receptor nor on the ground line";
    }

    // The room's items in view of the child: the dolls are pulled out of the tray and have their
    // own tests.
    // From left to right; an earlier item may use one up (cut, combined), so they are held weakly.
    std::vector<eng::Ref<Goods>> Items() const {
        std::vector<Goods*> items;
        for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
            if (!dynamic_cast<TrayDoll*>(g) && g->canTouch) items.push_back(g);
        std::stable_sort(items.begin(), items.end(), [](const Goods* a, const Goods* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return {items.begin(), items.end()};
    }
};

class ShippedRoomItemsTest : public ShippedItemsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedRoomItemsTest, EveryItemFollowsTheFingerAndLandsWhereItBelongs) {
    SceneNameType scene{};
    ASSERT_TRUE(eng::TryParseEnum(GetParam(), scene)) << GetParam();
    if (!Enter(scene)) return;
    ShutDoors();
    for (const eng::Ref<Goods>& ref : Items()) {
        Goods* item = ref.get();
        if (!item || !item->gameObject()->activeInHierarchy()) continue;  // used up by an earlier one
        const auto stay = StayPut().find(item->gameObject()->name());
        if (stay != StayPut().end()) {
            EXPECT_FALSE(item->canMove) << item->gameObject()->name() << " should stay put: " << stay->second;
            continue;
        }
        CarryAndLand(item);
        if (HasFatalFailure()) return;
    }
    ExpectCountsAgree();
}

INSTANTIATE_TEST_SUITE_P(Rooms, ShippedRoomItemsTest, ::testing::ValuesIn(ShippedRooms()),
                         [](const auto& info) { return info.param; });

// The food and prop templates, also those that only appear when food is cut or combined, set out
// one by one on the floor of the food playground.
TEST_F(ShippedItemsTest, EveryFoodTemplateFollowsTheFingerAndLandsWhereItBelongs) {
    if (!Enter(SceneNameType::FoodTest)) return;
    ShutDoors();
    const fs::path food = fs::path(PLAYHOUSE_ASSETS_DIR) / "Resources" / "Food";
    int n = 0;
    for (const auto& f : fs::recursive_directory_iterator(food)) {
        if (f.path().extension() != ".json") continue;
        const std::string key = fs::relative(f.path(), fs::path(PLAYHOUSE_ASSETS_DIR) / "Resources").replace_extension().generic_string();
        const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>(key);
        ASSERT_TRUE(tpl) << key;
        if (!tpl->GetComponent<Goods>()) continue;  // a receptor or a prop of the room
        eng::GameObject* made = eng::Instantiate(tpl, {-6.0f + static_cast<float>(n % 3), -2.4f, 0},
                                                 eng::Quaternion(1, 0, 0, 0), room);
        h.Step(3);
        CarryAndLand(made->GetComponent<Goods>());
        if (HasFatalFailure()) return;
        eng::Destroy(made);
        h.Step(1);
        ++n;
    }
    EXPECT_GT(n, 0);
}

}  // namespace
