#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"
#include "tests/game/magic/MagicPlace.h"

// Aimed random play in each magic place: taps on the eyes, gems, crank, switches and mushrooms,
// drags of the toys onto the bridge, the rack, the swing and the cell, many fingers at once.
namespace {

// A doll carries what it holds along, to the tray too.
bool HeldByADoll(const eng::Transform* t) {
    for (const eng::Transform* a = t->parent(); a; a = a->parent())
        if (a->gameObject()->GetComponent<IChara>()) return true;
    return false;
}

class MagicPlaceRandomPlay : public MagicPlace, public ::testing::WithParamInterface<SceneNameType> {
protected:
    void SetUp() override { Open(GetParam()); }
};

// Three minutes a place: every receptor counts what it holds, and no item other than a doll
// leaves the place.
TEST_P(MagicPlaceRandomPlay, KeepsCountsAndEveryItemInThePlace) {
    std::vector<eng::Ref<Goods>> items;
    // Dolls may go back to the tray; every other item stays.
    for (Goods* g : room->gameObject()->GetComponentsInChildren<Goods>(true))
        if (!g->GetComponent<IChara>()) items.emplace_back(g);
    ASSERT_FALSE(items.empty());
    RandomPlay(2026u + static_cast<unsigned>(GetParam()), 180, [&] { ExpectCountsAgree(); }, true);
    for (const eng::Ref<Goods>& g : items) {
        ASSERT_TRUE(g) << "an item of the place was destroyed";
        EXPECT_TRUE(g->transform()->IsChildOf(room) || HeldByADoll(g->transform()))
            << g->gameObject()->name() << " left the place";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, MagicPlaceRandomPlay,
                         ::testing::Values(SceneNameType::Dungeon, SceneNameType::ElvesHole,
                                           SceneNameType::UndergroundLab),
                         [](const auto& info) { return std::string(eng::EnumName(info.param)); });

}  // namespace
