/*
 * Checks the zone where dolls are drawn small and mini figures are kept inside marked areas. The
 * fixture builds one zone with two areas, and each test adds the figures, seats or surfaces it
 * needs. The tests call the drag, drop and vessel methods directly instead of sending touches, and
 * advance the harness where a movement has to finish. Checks made straight after a call expect its
 * effect at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/dolls/Chair_mini.h"
#include "game/dolls/Chara_mini.h"
#include "game/dolls/EndToTargetMiniPlayVessel.h"
#include "game/dolls/ScenePlayItem.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

// A zone with two square areas: (-1, -1)-(1, 1) around (0, 0) and (4, -1)-(6, 1) around (5, 0).
class MiniPlayTest : public DollRoomTest {
protected:
    ScenePlayItem* zone = nullptr;

    void SetUp() override {
        DollRoomTest::SetUp();
        eng::GameObject* go = Child("MiniPlay", {0, 0, 0});
        // Kept inactive until the drag parent and both areas are filled in, so that activation
        // finds the zone complete.
        go->SetActive(false);
        zone = go->AddComponent<ScenePlayItem>();
        zone->dragInMiniPar.Reset(Child("MiniDrag", {0, 0, 0})->transform());
        for (float cx : {0.0f, 5.0f}) {
            eng::GameObject* area = Child("Area", {cx, 0, 0}, go);
            // The corners run counter-clockwise from the lower left, so neighbours in the child
            // list share an edge of the square.
            for (eng::Vector2 c : {eng::Vector2(-1, -1), {1, -1}, {1, 1}, {-1, 1}})
                Child("Corner", {cx + c.x, c.y, 0}, area);
            zone->miniPlayRangePar.emplace_back(area->transform());
        }
        go->SetActive(true);
        h.Step();
    }

    // Puts T on a 2 by 0.5 surface. The collider goes on first and the object wakes last, so T
    // starts with its collider in place. Fields a test sets on the result are set after activation
    // but before the next step.
    template <class T>
    T* Surface(const std::string& name, const eng::Vector3& pos) {
        eng::GameObject* go = Child(name, pos);
        go->SetActive(false);
        go->AddComponent<eng::BoxCollider2D>()->set_size({2, 0.5f});
        T* v = go->AddComponent<T>();
        go->SetActive(true);
        return v;
    }

    // The position is set after parenting and in world space, so the parent's own position does
    // not shift the figure.
    Chara_mini* Figure(const eng::Vector3& pos, eng::GameObject* parent) {
        eng::GameObject* go = eng::GameObject::Create("MiniFigure", parent->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({0.5f, 0.5f, 1});
        auto* f = go->AddComponent<Chara_mini>();
        f->canMove = true;
        go->SetActive(true);
        return f;
    }
};

// One figure goes through all the cases, so their order matters: each starts in the area where the
// last one ended. At (3, 0) the second area is nearer, 1 away against 2, yet the figure stops at
// (1, 0) because it still belongs to the first. Likewise (9, 0) gives (6, 0) only because the case
// before it moved the figure into the second area.
TEST_F(MiniPlayTest, CarriedFigureStaysInItsAreaOrJumpsToAnother) {
    Chara_mini* figure = Figure({0, 0, 0}, room);
    h.Step();
    struct Case {
        eng::Vector3 finger, at;
    };
    const Case cases[] = {
        {{0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}},  // inside: follows the finger
        {{3, 0, 0}, {1, 0, 0}},              // outside: on the border toward the finger
        {{3, 3, 0}, {1, 1, 0}},
        {{5.5f, 0.5f, 0}, {5.5f, 0.5f, 0}},  // inside the second area: jumps there
        {{9, 0, 0}, {6, 0, 0}},
    };
    for (const Case& c : cases) {
        figure->SetPosition(c.finger);
        const eng::Vector3 p = figure->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(p.y, c.at.y, 1e-4f) << c.finger.x << "," << c.finger.y;
    }
}

// At x = 10 the figure starts beyond both areas, so there is none to hold it in. The move is
// refused and logged as an error, and the position stays exactly as it was.
TEST_F(MiniPlayTest, FigureOutsideEveryAreaFromTheStartStaysPut) {
    Chara_mini* figure = Figure({10, 0, 0}, room);
    h.Step();
    figure->SetPosition({12, 0, 0});
    EXPECT_EQ(figure->transform()->position().x, 10);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "无法确定须限制在哪个范围里"));
}

TEST_F(MiniPlayTest, DroppedOnNothingGoesBackWhereItWasLifted) {
    auto* table = Surface<MiniPlayVessel>("MiniTable", {0, -0.5f, 0});
    Chara_mini* figure = Figure({0, -0.3f, 0}, table->gameObject());
    h.Step(3);
    // Touching down records the receptor the figure is lifted from. The drop at (3, 3), over
    // neither the table nor an area, then falls back on that record.
    figure->MyOnTouchDown.Invoke();
    EXPECT_EQ(figure->mini.lastInVessel.get(), table);
    figure->DropInGroundLine({3, 3});
    EXPECT_EQ(figure->transform()->parent(), table->transform());

    Chara_mini* loose = Figure({0.5f, 0, 0}, room);
    h.Step(2);
    loose->DropInGroundLine({0.5f, 0});  // never lifted from a receptor: falls to the ground line
    h.Advance(2);
    EXPECT_NEAR(loose->transform()->position().y, kGroundY, 0.3f);
}

TEST_F(MiniPlayTest, DollOnAMiniSeatSitsLowerAndSmallWithPartsOff) {
    auto* seat = Surface<Chair_mini>("MiniSeat", {5, 0, 0});
    Character* doll = Doll("gou", {5, 0.1f, 0});
    h.Step(2);
    seat->InVessel(doll);
    h.Advance(0.5f);
    EXPECT_TRUE(doll->isInMiniPlay);
    EXPECT_NEAR(doll->transform()->localScale().x, 0.5f, 1e-4f);
    EXPECT_FALSE(doll->lArm_Hand->canHitVessel);
    EXPECT_NEAR(Angle(doll, "LLeg"), -20, 0.1f);
    // Kept for the figure seated further down, which has to come to rest at this same height.
    const float seated = doll->transform()->localPosition().y;

    seat->GetOutVessel(doll);
    EXPECT_TRUE(doll->lArm_Hand->canHitVessel);

    // Even with the seat's ease cleared, the figure has to settle at the height the doll had.
    seat->putInEase.reset();
    eng::GameObject* figureGo = Figure({5, 0.1f, 0}, room)->gameObject();
    h.Step(2);
    seat->InVessel(figureGo->GetComponent<Chara_mini>());
    h.Advance(0.5f);
    EXPECT_NEAR(figureGo->transform()->localPosition().y, seated, 1e-3f);
}

// The size follows the doll's position at each call, with no step needed: 0.6 at x = 0.2, inside
// the first area, and back to 1.2 at x = 3, in the gap between the areas, which end at 1 and start
// at 4.
TEST_F(MiniPlayTest, DraggedDollShrinksOverAnArea) {
    Character* doll = Doll("gou", {0.2f, 0, 0});
    h.Step(2);
    doll->DecInMiniPlay();
    EXPECT_NEAR(doll->transform()->localScale().x, 0.6f, 1e-5f);
    doll->transform()->set_position({3, 0, 0});
    doll->DecInMiniPlay();
    EXPECT_NEAR(doll->transform()->localScale().x, 1.2f, 1e-5f);
    EXPECT_FALSE(doll->isInMiniPlay);
}

TEST_F(MiniPlayTest, ForwardingSurfaceSendsARefusedItemToTheGround) {
    auto* full = Surface<MiniPlayVessel>("Full", {-5, 2, 0});
    // No room and no swapping, so this surface refuses whatever is forwarded to it.
    full->maxCount = 0;
    full->canOverride = false;
    auto* forward = Surface<EndToTargetMiniPlayVessel>("Forward", {0, 2, 0});
    forward->targetVessel.Reset(full);
    Goods* item = Item("Cube", {0, 2.5f, 0});
    h.Step(2);
    forward->InVessel(item);
    h.Advance(2);
    EXPECT_NE(item->transform()->parent(), full->transform());
    EXPECT_NEAR(item->transform()->position().y, kGroundY, 0.3f);
}

}  // namespace
