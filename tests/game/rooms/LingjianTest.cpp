#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/TouchFrame.h"
#include "game/rooms/Clicktoshow.h"
#include "game/rooms/DragLingjian.h"
#include "game/rooms/LingjianM.h"
#include "tests/game/support/RoomPlay.h"

// The parts-assembly game opened from the garage's workbench and played with the pointer.
namespace {

class LingjianTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Cheku));
        ShutDoors();
        bench = FindHelper::FindChild(room, "Workbench");
        ASSERT_NE(bench, nullptr);
        Open();
    }

    void Open() {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({bench->position().x, cam->position().y, cam->position().z});
        h.Step(1);
        Tap(bench->position());
        game = MyGlobal::Instance()->Gameobj ? MyGlobal::Instance()->Gameobj->GetComponent<LingjianM>() : nullptr;
        ASSERT_NE(game, nullptr) << "a click on the workbench opens the game";
        // The hand brings the first part and is back in 1.5 s.
        h.Advance(1.7f);
    }

    DragLingjian* Offered() const {
        eng::Transform* container = game->Container();
        return container && container->childCount() > 0
                   ? container->GetChild(0)->gameObject()->GetComponent<DragLingjian>()
                   : nullptr;
    }
    eng::Transform* Place(int i) const { return game->need->GetChild(i); }

    // Drags the part by its pivot and lets go with the pivot at `to` (x and y; the part keeps its depth).
    void DragPart(DragLingjian* part, const eng::Vector3& to) {
        const eng::Vector3 from = part->transform()->position();
        h.PressWorld(0, from);
        h.Step(1);
        for (int i = 1; i <= 5; ++i) {
            h.MoveWorld(0, from + (eng::Vector3(to.x, to.y, from.z) - from) * (static_cast<float>(i) / 5));
            h.Step(1);
        }
        h.Release(0);
        h.Step(1);
    }

    eng::Transform* bench = nullptr;
    LingjianM* game = nullptr;
};

TEST_F(LingjianTest, OpeningPlacesAllButTwoOrThreePartsAndTheLastIsAlwaysLeft) {
    EXPECT_FALSE(eng::FindObjectOfType<TouchFrame>()->enabled()) << "the room's touches rest";
    EXPECT_FALSE(eng::FindObjectOfType<MoveCam>()->canUse);
    // 1920 x 1080 is narrower than 2:1.
    EXPECT_NEAR(game->transform()->localScale().x, 0.83f, 1e-5f);
    const int missing = game->need->childCount();
    EXPECT_TRUE(missing == 2 || missing == 3) << missing;
    EXPECT_EQ(game->Container()->childCount(), missing);
    EXPECT_EQ(game->Container()->GetChild(missing - 1)->gameObject()->name(), "Light17")
        << "the last part is never put in place";
    EXPECT_TRUE(Offered()->gameObject()->activeSelf());
    EXPECT_FALSE(game->Container()->GetChild(missing - 1)->gameObject()->activeSelf()) << "one part at a time";

    // A second opener click while the game is open makes no second overlay.
    eng::GameObject* open = MyGlobal::Instance()->Gameobj.get();
    bench->gameObject()->GetComponent<Clicktoshow>()->Open();
    EXPECT_EQ(MyGlobal::Instance()->Gameobj.get(), open);
}

TEST_F(LingjianTest, StartingCountLeavesAPartToPlaceHoweverFewThereAre) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        eng::Random::InitState(seed);
        const int full = LingjianM::StartingCount(18);
        EXPECT_TRUE(full == 15 || full == 16) << full;
        EXPECT_LE(LingjianM::StartingCount(5), 4);
        EXPECT_EQ(LingjianM::StartingCount(1), 0);
    }
}

// Only strictly nearer than 1 to the offered part's own place counts; the part flies back otherwise.
TEST_F(LingjianTest, APartSitsOnlyWhenDroppedNearItsOwnPlace) {
    DragLingjian* part = Offered();
    const eng::Vector3 home = part->transform()->localPosition();
    const eng::Vector3 place = Place(0)->position();
    const float depth = part->transform()->position().z - place.z;
    const float atOne = std::sqrt(1 - depth * depth);

    DragPart(part, place + eng::Vector3(atOne + 0.002f, 0, 0));
    EXPECT_EQ(game->index, 0);
    h.Advance(0.55f);
    EXPECT_LT(glm::distance(part->transform()->localPosition(), home), 1e-3f) << "back into the hand";

    if (game->need->childCount() > 1) {
        DragPart(part, Place(1)->position());
        EXPECT_EQ(game->index, 0) << "another part's place does not take it";
        h.Advance(0.55f);
    }

    DragPart(part, place + eng::Vector3(atOne - 0.02f, 0, 0));
    EXPECT_EQ(game->index, 1);
    EXPECT_FALSE(part->GetComponent<eng::BoxCollider>()->enabled());
    h.Advance(0.55f);
    EXPECT_LT(glm::distance(part->transform()->position(), place + eng::Vector3(0, 0, 1)), 1e-3f);
}

TEST_F(LingjianTest, TheHandWigglesAfterFiveSecondsWithoutADrag) {
    eng::Transform* hand = game->movehand.get();
    auto tilt = [&] {
        float z = hand->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    // Opened 1.7 s ago; the hand's own wiggle after bringing the part ended at 2.6 s.
    h.Advance(3.3f);
    EXPECT_NEAR(tilt(), game->oldang, 1e-3f) << "5.0 s: still";
    h.Advance(0.6f);
    EXPECT_LT(tilt(), game->oldang - 5) << "the 51st tick of the idle timer starts the wiggle";
}

// Every part placed in order: stars at each place, confetti, and the game closes by itself.
TEST_F(LingjianTest, TheLastPartCompletesTheVehicleAndTheGameClosesItself) {
    eng::Ref<eng::GameObject> overlay(game->gameObject());
    eng::GameObject* backdrop = MyGlobal::Instance()->sceneObj[1].get();
    EXPECT_TRUE(backdrop->activeSelf()) << "the workshop shows behind the game";
    const int missing = game->need->childCount();
    for (int i = 0; i < missing; ++i) {
        DragLingjian* part = Offered();
        ASSERT_NE(part, nullptr) << i;
        DragPart(part, Place(i)->position());
        ASSERT_EQ(game->index, i + 1);
        h.Advance(0.5f);
        EXPECT_TRUE(game->xingxing->activeSelf());
        EXPECT_LT(glm::distance(game->xingxing->transform()->position(), Place(i)->position()), 1e-3f);
        // The hand goes out for the next part and brings it back.
        if (i + 1 < missing) h.Advance(1.6f);
    }
    EXPECT_TRUE(FindHelper::FindChild(game->transform(), "sahua")->gameObject()->activeSelf());
    h.Advance(2.1f);
    EXPECT_FALSE(overlay) << "closed by itself";
    EXPECT_FALSE(MyGlobal::Instance()->Gameobj);
    EXPECT_TRUE(eng::FindObjectOfType<TouchFrame>()->enabled());
    EXPECT_TRUE(eng::FindObjectOfType<MoveCam>()->canUse);
    EXPECT_FALSE(backdrop->activeSelf()) << "one room shows again";
    EXPECT_TRUE(room->gameObject()->activeSelf());

    // Each opening starts fresh.
    Open();
    EXPECT_EQ(game->index, 0);
}

}  // namespace

// The workbench asked during a scene switch opens nothing, and the switch ends with one room shown.
class LingjianSwitchTest : public RoomPlay {};

TEST_F(LingjianSwitchTest, TheWorkbenchOpensNothingWhileTheSceneSwitches) {
    ASSERT_TRUE(Enter(SceneNameType::Cheku));
    auto* bench = FindHelper::FindChild<Clicktoshow>(room, "Workbench");
    ASSERT_NE(bench, nullptr);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Garden, true);
    ASSERT_TRUE(DontDestory::Instance()->switching());
    bench->Open();
    EXPECT_FALSE(MyGlobal::Instance()->Gameobj);
    h.Advance(5);
    EXPECT_FALSE(MyGlobal::Instance()->allSceneObj[SceneNameType::Lingjian]->activeSelf());
}
