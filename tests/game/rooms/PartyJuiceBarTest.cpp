#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Food.h"
#include "game/interaction/Kettle.h"
#include "game/rooms/JuiceMachine.h"
#include "game/rooms/PanziVessel.h"
#include "game/rooms/WaterMechine.h"
#include "tests/game/support/PropPlay.h"
#include "tests/game/support/RoomPlay.h"

// The party room's juice bar: the juice machine with its jug and the ice box of fruit, and beside
// it the cup tray and the coffee machine.
namespace {

// Bare floor left of the coffee corner.
const eng::Vector3 kFloor{-3.4f, -1.8f, 0};

class PartyJuiceBarTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::GameRoom));
        ShutDoors();
        bar = FindHelper::FindChild(room, "PartyJuiceBar");
        ASSERT_NE(bar, nullptr);
        machine = bar->gameObject()->GetComponentInChildren<JuiceMachine>();
        jug = bar->gameObject()->GetComponentInChildren<Kettle>();
        eng::Transform* corner = FindHelper::FindChild(room, "CoffeeCorner");
        ASSERT_NE(corner, nullptr);
        tray = corner->gameObject()->GetComponentInChildren<PanziVessel>();
        coffee = corner->gameObject()->GetComponentInChildren<WaterMechine>();
        ASSERT_TRUE(machine && jug && tray && coffee);
        LookAt(bar->position().x);
        h.Advance(0.5f);
    }

    const std::string& Window() const { return machine->juiceSR->spriteName(); }
    const std::string& JugPicture() const {
        return jug->transform()->Find("Kettle")->gameObject()->GetComponent<eng::SpriteRenderer>()->spriteName();
    }
    eng::Color StreamColour() const {
        return jug->transform()->Find("Kettle/Waterdrops")->gameObject()->GetComponent<eng::ParticleSystem>()->startColor;
    }
    void DropIntoMachine(const char* fruit) {
        Food* f = FindHelper::FindChild<Food>(bar, fruit);
        ASSERT_NE(f, nullptr) << fruit;
        Carry(Grip(f), Above(machine));
    }
    Cup* TrayCup() const { return FindHelper::FindChild<Cup>(room, "JuiceCup"); }

    eng::Transform* bar = nullptr;
    JuiceMachine* machine = nullptr;
    Kettle* jug = nullptr;
    PanziVessel* tray = nullptr;
    WaterMechine* coffee = nullptr;
};

// The machine starts on orange; a mango dropped in changes the window and the standing jug at
// once and goes back to the ice box.
TEST_F(PartyJuiceBarTest, AMangoTurnsTheMachineAndItsJugToMangoJuice) {
    EXPECT_EQ(Window(), "Rooms3Art/window_orange");
    EXPECT_EQ(jug->waterName, "orange");
    DropIntoMachine("Mango");
    h.Step(1);
    EXPECT_EQ(machine->nowJuiceType, JuiceMachine::JuiceFruitType::mango_green);
    EXPECT_EQ(Window(), "Rooms3Art/window_mango");
    EXPECT_EQ(JugPicture(), "Rooms3Art/juice_jug_mango");
    EXPECT_EQ(StreamColour(), machine->juiceInfos[1].juiceColor);
    EXPECT_EQ(jug->waterName, "mango_green");
    h.Advance(3);
    Food* mango = FindHelper::FindChild<Food>(bar, "Mango");
    EXPECT_TRUE(mango->transform()->IsChildOf(FindHelper::FindChild(bar, "IceBox"))) << "back in the ice box";
    EXPECT_EQ(machine->itemCount, 0);
    ExpectCountsAgree();
}

// A jug taken away misses a change of juice and takes the current one only once it has landed
// back at the machine.
TEST_F(PartyJuiceBarTest, AJugPutBackTakesTheCurrentJuiceWhenItHasLanded) {
    Carry(Grip(jug->GetComponent<Goods>()), kFloor);
    h.Advance(1);
    ASSERT_FALSE(jug->transform()->IsChildOf(machine->transform()));
    DropIntoMachine("Grape");
    h.Step(1);
    EXPECT_EQ(Window(), "Rooms3Art/window_grape");
    EXPECT_EQ(jug->waterName, "orange") << "away from the machine";

    Carry(Grip(jug->GetComponent<Goods>()), Above(machine->juiceKettleVessel.get()));
    ASSERT_EQ(jug->GetComponent<Goods>()->parentVessel.get(), machine->juiceKettleVessel.get());
    EXPECT_EQ(jug->waterName, "orange") << "still landing";
    h.Advance(1);
    EXPECT_EQ(jug->waterName, "grape_Purple");
    EXPECT_EQ(JugPicture(), "Rooms3Art/juice_jug_grape");
    ExpectCountsAgree();
}

// An empty cup under the coffee machine: the stream starts at 0.5 s, the cup is full at 0.9 s and
// the stream is gone at 1.1 s. Taken away at 0.6 s, the stream stops and the cup stays empty; a
// full cup put back gets no stream at all.
TEST_F(PartyJuiceBarTest, TheCoffeeMachineFillsAnEmptyCupThatStays) {
    auto* place = coffee->GetComponent<Vessel>();
    eng::Transform* stream = coffee->water_Tf.get();
    Cup* cup = TrayCup();
    ASSERT_TRUE(place && stream && cup);
    Carry(Grip(cup), Above(place));
    ASSERT_EQ(cup->parentVessel.get(), place);
    h.Advance(0.6f);
    Carry(Grip(cup), kFloor);
    EXPECT_EQ(stream->localScale().y, 0) << "stopped when taken away";
    h.Advance(1);
    EXPECT_TRUE(cup->isEmpty);
    EXPECT_EQ(stream->localScale().y, 0);

    Carry(Grip(cup), Above(place));
    h.Advance(0.45f);
    EXPECT_EQ(stream->localScale().y, 0);
    h.Advance(0.3f);
    EXPECT_GT(stream->localScale().y, 0.5f);
    EXPECT_TRUE(cup->isEmpty);
    h.Advance(0.2f);
    EXPECT_FALSE(cup->isEmpty);
    EXPECT_TRUE(cup->transform()->Find("water_coffee")->gameObject()->activeSelf());
    h.Advance(0.2f);
    EXPECT_EQ(stream->localScale().y, 0);

    Carry(Grip(cup), kFloor);
    h.Advance(0.5f);
    Carry(Grip(cup), Above(place));
    h.Advance(0.7f);
    EXPECT_EQ(stream->localScale().y, 0) << "a full cup is left alone";
    ExpectCountsAgree();
}

// A cup put on the tray takes the tray's pose; taken off, it stands upright again.
TEST_F(PartyJuiceBarTest, TheTraySetsACupIntoItsPose) {
    Cup* cup = TrayCup();
    ASSERT_NE(cup, nullptr);
    Carry(Grip(cup), kFloor);
    h.Advance(1);
    ASSERT_NE(cup->parentVessel.get(), tray);
    Carry(Grip(cup), Above(tray));
    ASSERT_EQ(cup->parentVessel.get(), tray);
    h.Advance(PanziVessel::kPoseAfter + PanziVessel::kPoseSeconds + 0.1f);
    EXPECT_LT(glm::distance(cup->transform()->localPosition(), tray->pos), 1e-3f);
    EXPECT_NEAR(std::remainder(cup->transform()->localEulerAngles().z, 360.0f), tray->rot.z, 0.1f);

    Carry(Grip(cup), kFloor);
    h.Advance(PanziVessel::kPoseSeconds + 0.1f);
    EXPECT_NEAR(std::remainder(cup->transform()->localEulerAngles().z, 360.0f), 0, 0.1f);
    ExpectCountsAgree();
}

}  // namespace
