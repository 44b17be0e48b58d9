#include <map>
#include <string>

#include "engine/anim/Armature.h"
#include "game/rooms/OpenLightDB.h"
#include "tests/game/support/RoomPlay.h"

namespace {

// The shipped bedroom and its armature lamp, with every clip start counted by name.
class BedRoomLampTest : public RoomPlay {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        lamp = room->gameObject()->GetComponentInChildren<OpenLightDB>();
        ASSERT_NE(lamp, nullptr);
        armature = lamp->GetComponentInChildren<eng::Armature>(true);
        ASSERT_NE(armature, nullptr);
        armature->AddEventListener(eng::AnimationEvent::kStart,
                                   [this](const eng::AnimationEvent& e) { ++starts[e.animationName]; });
    }

    OpenLightDB* lamp = nullptr;
    eng::Armature* armature = nullptr;
    std::map<std::string, int> starts;
};

// The held poses are clips of no length: started again every frame, they would complete again
// every frame, for as long as the room is open.
TEST_F(BedRoomLampTest, EachSwitchPlaysItsClipAndHoldsThePoseWithOneStart) {
    h.Advance(2);
    EXPECT_TRUE(starts.empty()) << "the lit lamp holds its pose without restarting it";
    EXPECT_EQ(armature->lastAnimationName(), "opened");

    lamp->Switch();
    h.Advance(2);
    EXPECT_FALSE(lamp->isOpen);
    EXPECT_EQ(starts, (std::map<std::string, int>{{"closing", 1}, {"closed", 1}}));
    EXPECT_EQ(armature->lastAnimationName(), "closed");

    starts.clear();
    lamp->Switch();
    h.Advance(2);
    EXPECT_TRUE(lamp->isOpen);
    EXPECT_EQ(starts, (std::map<std::string, int>{{"opening", 1}, {"opened", 1}}));
    EXPECT_EQ(armature->lastAnimationName(), "opened");
}

}  // namespace
