#include <gtest/gtest.h>

#include "game/dolls/CharaTouVessel.h"
#include "game/dolls/Character.h"
#include "game/rooms/HuaZhuang.h"
#include "tests/game/kit/KitRoomTest.h"

// The make-up items on the bedroom's dressing table, held to the face of the room's doll.
namespace {

class MakeUpTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        ShutDoors();
        lipstick = Get<HuaZhuang>("MakeupTable/Top/Lipstick");
        auto dolls = room->gameObject()->GetComponentsInChildren<Character>();
        ASSERT_FALSE(dolls.empty());
        doll = dolls.front();
        head = doll->GetComponentInChildren<CharaTouVessel>();
        ASSERT_TRUE(lipstick && head);
        home = lipstick->transform()->position();
        Look(lipstick->transform()->position().x + 2);
    }

    // A finger brings the lipstick so that its tip is on the doll's face, and keeps it there.
    void HoldToFace(float hold) {
        const eng::Vector3 tipOffset = lipstick->transform()->Find("huaZhuangPoint")->position() - lipstick->transform()->position();
        Bring(lipstick->transform()->position(), head->HitPointTf()->position() - tipOffset * 1.2f);
        h.Advance(hold);
    }

    bool InDollsHand() const {
        for (eng::Transform* t = lipstick->transform()->parent(); t; t = t->parent())
            if (t == doll->transform()) return true;
        return false;
    }

    HuaZhuang* lipstick = nullptr;
    Character* doll = nullptr;
    CharaTouVessel* head = nullptr;
    eng::Vector3 home{0, 0, 0};
};

// A fifth of a second on the face: the make-up face, locked for its length, and the lipstick in
// the doll's hand; then the default face and changes allowed again.
TEST_F(MakeUpTest, HeldToTheFaceTheItemMakesTheDollUpAndJumpsIntoItsHand) {
    HoldToFace(0.5f);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::huazhuang);
    EXPECT_FALSE(doll->canChangeFace);
    EXPECT_FALSE(lipstick->touchOn) << "let go by force";
    EXPECT_TRUE(InDollsHand());
    h.Release(0);
    h.Step(2);
    EXPECT_TRUE(InDollsHand()) << "the real finger's release drops nothing";

    h.Advance(4);
    EXPECT_TRUE(doll->canChangeFace);
    EXPECT_EQ(doll->GetNowFace(), CharacterFace::moren);
}

// Shorter than one look, or on a doll that sleeps, nothing happens: the item goes back to the table.
TEST_F(MakeUpTest, AQuickTouchOrASleepingDollGetsNoMakeUp) {
    const struct {
        const char* name;
        bool asleep;
        float hold;
    } cases[] = {{"quick", false, 0.1f}, {"asleep", true, 0.6f}};
    for (const auto& c : cases) {
        if (c.asleep) doll->ChangeFace(CharacterFace::shuijiao);
        HoldToFace(c.hold);
        EXPECT_NE(doll->GetNowFace(), CharacterFace::huazhuang) << c.name;
        EXPECT_TRUE(lipstick->touchOn) << c.name;
        h.MoveWorld(0, home);
        h.Step(2);
        h.Release(0);
        h.Advance(2);
        EXPECT_FALSE(InDollsHand()) << c.name;
        EXPECT_TRUE(doll->canChangeFace) << c.name;
    }
}

}  // namespace
