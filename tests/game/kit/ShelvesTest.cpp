#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/TouchItem.h"
#include "game/kit/OpenCloseDrawer.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/kit/OpenCloseShelf_Coll.h"
#include "tests/game/kit/KitRoomTest.h"

namespace {

bool Active(eng::Transform* t) { return t->gameObject()->activeSelf(); }
bool BoxOn(eng::Transform* t) { return t->gameObject()->GetComponent<eng::BoxCollider>()->enabled(); }

}  // namespace

// The kitchen fridge has a button on each door: a tap on the open door shuts it and switches off
// what stays in sight inside; a tap on the shut door opens it and switches it on again.
TEST_F(KitRoomTest, FridgeDoorsShutAndOpenAndLockWhileCanUseIsOff) {
    ASSERT_TRUE(Enter(SceneNameType::Canting));
    OpenCloseShelf* fridge = Get<OpenCloseShelf>("Fridge");
    eng::Transform* opened = Prop("Fridge/Opened");
    eng::Transform* closed = Prop("Fridge/Closed");
    eng::Transform* cheese = Prop("Fridge/Shelf/Cheese");
    ASSERT_TRUE(fridge->isOpened && Active(opened) && !Active(closed));

    int taps = 0;
    fridge->onOpenCloseShelf.Add([&](bool) { ++taps; });
    Tap("Fridge/Opened");
    EXPECT_FALSE(fridge->isOpened);
    EXPECT_TRUE(Active(closed));
    EXPECT_FALSE(Active(opened));
    EXPECT_FALSE(BoxOn(cheese)) << "the cheese behind the shut door cannot be picked";
    EXPECT_TRUE(BoxOn(closed)) << "the shut door stays tappable";

    Tap("Fridge/Closed");
    EXPECT_TRUE(fridge->isOpened);
    EXPECT_TRUE(BoxOn(cheese));
    EXPECT_TRUE(BoxOn(opened));
    EXPECT_EQ(taps, 2);

    // Locked open (an oven baking), a tap on the open door changes nothing and, above all, leaves
    // the door's own collider on, so the cupboard can still be shut once it is unlocked.
    fridge->SetCanUse(false);
    Tap("Fridge/Opened");
    EXPECT_TRUE(fridge->isOpened);
    EXPECT_TRUE(BoxOn(opened));
    EXPECT_TRUE(BoxOn(cheese));
    EXPECT_EQ(taps, 2);
    fridge->ChangeState(false);
    EXPECT_TRUE(fridge->isOpened) << "code cannot switch a locked cupboard either";

    fridge->SetCanUse(true);
    Tap("Fridge/Opened");
    EXPECT_FALSE(fridge->isOpened);
}

// A drawer slides its front in 0.2 s; the shut look comes only once it has slid in, and the first
// frame has already put a drawer that starts shut at its shut place.
TEST_F(KitRoomTest, DrawerSlidesOutAtOnceAndShowsShutOnlyAfterSlidingIn) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    OpenCloseDrawer* dresser = Get<OpenCloseDrawer>("Dresser");
    eng::Transform* front = Prop("Dresser/Drawer");
    eng::Transform* opened = Prop("Dresser/Drawer/Opened");
    eng::Transform* closed = Prop("Dresser/Drawer/Closed");
    ASSERT_FALSE(dresser->isOpened);
    EXPECT_NEAR(front->localPosition().y, dresser->closeStateLocalPos.y, 1e-4f);

    Tap("Dresser");
    EXPECT_TRUE(dresser->isOpened);
    EXPECT_TRUE(Active(opened)) << "the inside shows as the drawer starts to open";
    EXPECT_FALSE(Active(closed));
    h.Advance(0.25f);
    EXPECT_NEAR(front->localPosition().y, dresser->openStateLocalPos.y, 1e-4f);

    // On its top, above the open drawer and the sock in it.
    TapAt(Prop("Dresser")->position() + eng::Vector3(0, 0.55f, 0));
    EXPECT_FALSE(dresser->isOpened);
    h.Advance(0.1f);
    EXPECT_TRUE(Active(opened)) << "still sliding in";
    h.Advance(0.15f);
    EXPECT_FALSE(Active(opened));
    EXPECT_TRUE(Active(closed));
    EXPECT_NEAR(front->localPosition().y, dresser->closeStateLocalPos.y, 1e-4f);
}

// Shut, the toy shelf keeps its inside in place but nothing in it reacts; opened again, the robot
// on the board and the hook rail with its receptor work as before.
TEST_F(KitRoomTest, ToyShelfShutLocksItsInsideAndOpeningRestoresTheHookRail) {
    ASSERT_TRUE(Enter(SceneNameType::BedRoom));
    OpenCloseShelf_Coll* shelf = Get<OpenCloseShelf_Coll>("ToyShelf");
    eng::Transform* robot = Prop("ToyShelf/Opened/Board/Robot");
    eng::Transform* rail = Prop("ToyShelf/Opened/HookRail");
    HangVessel* hook = rail->gameObject()->GetComponent<HangVessel>();
    ASSERT_TRUE(shelf->isOpened);

    TapAt(Prop("ToyShelf")->position() + eng::Vector3(0.6f, 0.1f, 0));
    ASSERT_FALSE(shelf->isOpened);
    EXPECT_TRUE(Active(Prop("ToyShelf/Closed")));
    EXPECT_TRUE(Active(Prop("ToyShelf/Opened"))) << "the inside stays where it is";
    EXPECT_FALSE(robot->gameObject()->GetComponent<TouchItem>()->canTouch);
    EXPECT_FALSE(BoxOn(robot));
    EXPECT_FALSE(Active(rail));

    TapAt(Prop("ToyShelf")->position() + eng::Vector3(0.6f, 0.1f, 0));
    ASSERT_TRUE(shelf->isOpened);
    EXPECT_TRUE(Active(rail));
    EXPECT_TRUE(hook->this_Coll()->enabled()) << "the rail takes toys again";
    EXPECT_TRUE(robot->gameObject()->GetComponent<TouchItem>()->canTouch);
    EXPECT_TRUE(BoxOn(robot));
}
