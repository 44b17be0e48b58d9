/*
 * Drives the garage's sound and colour props with simulated touches, then reads the state of their
 * components and the name of the music clip now playing. The fixture enters the garage and shuts
 * its doors before each test, and a prop is looked up by its path under the room. Tests bring the
 * view to a prop before touching it and let game time run on wherever a result needs time to
 * settle. The last test moves on to another scene and switches a component off and on directly
 * instead of touching it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/rooms/AlwaysSound.h"
#include "game/rooms/CDLogic.h"
#include "game/rooms/Dikuai.h"
#include "game/rooms/ZhuanManager.h"
#include "tests/game/support/RoomPlay.h"

// The garage's tone tiles, record player and music switches, played by touch.
namespace {

class MusicPropsTest : public RoomPlay {
protected:
    // A failed entry is fatal here: SetUp ends before the doors are handled, and GoogleTest skips
    // the test body.
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Cheku));
        ShutDoors();
    }
    // A missing path is reported with its name, but null is still returned, because a fatal
    // assertion cannot be used in a function that returns a value.
    eng::Transform* Prop(const char* path) {
        eng::Transform* t = FindHelper::FindChild(room, path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    static std::string Music() { return AudioManager::Instance()->GetNowMusicClipName(); }
    // Compares red, green and blue within a small tolerance; alpha is not looked at.
    static bool SameColor(const eng::Color& a, const eng::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
};

// A tap or an item put on a tile shows its next colour, round to the first again.
TEST_F(MusicPropsTest, ToneTilesCycleTheirColoursByTapAndByWhatIsPutOnThem) {
    eng::Transform* tiles = Prop("ToneTiles/Tiles");
    LookAt(tiles->position().x);
    Dikuai* tile = tiles->GetChild(0)->gameObject()->GetComponent<Dikuai>();
    const auto& colours = tile->allcolor;
    // With a single colour the expected index would be 0 after every tap, so the cycle would prove
    // nothing.
    ASSERT_GE(colours.size(), 2u);
    // The bound is inclusive so that the last tap covers the wrap: with three colours the expected
    // indices are 1, 2, 0.
    for (size_t tap = 1; tap <= colours.size(); ++tap) {
        Tap(tile->transform()->position());
        const size_t want = tap % colours.size();
        EXPECT_EQ(tile->index, static_cast<int>(want));
        EXPECT_TRUE(SameColor(tile->GetComponent<eng::SpriteRenderer>()->color, colours[want])) << tap;
    }

    // Two toys put one after another on the pad above tile 2 advance that tile twice.
    Dikuai* third = tiles->GetChild(2)->gameObject()->GetComponent<Dikuai>();
    // The count starts from whatever index the tile has now, and the sum wraps: from index 2 of
    // three colours, two toys lead to (2 + 2) % 3 = 1.
    const int before = third->index;
    eng::Transform* pad = Prop("ToneTiles/Pads")->GetChild(2);
    const eng::GameObject* ball = eng::Resources::Load<eng::GameObject>("Kit/Ball");
    ASSERT_NE(ball, nullptr);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* toy = eng::Instantiate(ball, room);
        // Each toy starts up and to the left of the pad, so it reaches the pad by being carried
        // there.
        toy->transform()->set_position(pad->position() + eng::Vector3(-1.5f, 1.5f, 0));
        h.Step(2);
        Carry(toy->transform()->position(), pad->position() + eng::Vector3(0, 0.4f, 0));
        h.Advance(1);
    }
    EXPECT_EQ(third->index, (before + 2) % static_cast<int>(third->allcolor.size()));
    // A receptor past the last tile has no tile to advance.
    room->GetComponentInChildren<ZhuanManager>()->Changecolor(tiles->childCount());
}

// Record A, then B, then B again: the room's music is back and both arms are up.
TEST_F(MusicPropsTest, TheRecordPlayingClickedAgainLiftsItsArmAndTheRoomMusicReturns) {
    CDLogic* a = Prop("RecordPlayer/RecordA")->gameObject()->GetComponent<CDLogic>();
    CDLogic* b = Prop("RecordPlayer/RecordB")->gameObject()->GetComponent<CDLogic>();
    LookAt(a->transform()->position().x);
    // Maps the angle to a signed one, so a raised arm read as 270 becomes -90, and a resting arm
    // read as 359.995 becomes -0.005 and stays within the tolerance.
    auto armZ = [](const CDLogic* cd) {
        const float z = cd->zhizhen->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    Tap(a->transform()->position());
    h.Advance(1.2f);
    EXPECT_EQ(Music(), "music3");
    EXPECT_NEAR(armZ(a), 0, 0.01f) << "the arm lies on the record";
    Tap(b->transform()->position());
    h.Advance(1.2f);
    EXPECT_EQ(Music(), "music4");
    // Starting B must also lift the arm of A, which was playing.
    EXPECT_NEAR(armZ(a), -90, 0.01f);
    EXPECT_NEAR(armZ(b), 0, 0.01f);
    Tap(b->transform()->position());
    h.Advance(1.2f);
    EXPECT_EQ(Music(), "Cheku_Bg");
    EXPECT_NEAR(armZ(a), -90, 0.01f);
    EXPECT_NEAR(armZ(b), -90, 0.01f);
}

// The room's music comes back only when the last switch that is on goes off.
TEST_F(MusicPropsTest, MusicSwitchesShareOneCounter) {
    eng::Transform* a = Prop("MusicSwitchA");
    eng::Transform* b = Prop("MusicSwitchB");
    LookAt(a->position().x);
    SceneMusicGlobal* music = SceneMusicGlobal::Instance();
    ASSERT_NE(music, nullptr);
    // Each row builds on the state the row before it left, so the order matters. In the third row
    // B goes off but music2 plays on, because A still holds the counter at 1.
    const struct {
        eng::Transform* sw;
        int counter;
        const char* playing;
    } steps[] = {{a, 1, "music1"}, {b, 2, "music2"}, {b, 1, "music2"}, {a, 0, "Cheku_Bg"}};
    for (const auto& s : steps) {
        Tap(s.sw->position());
        h.Advance(1.1f);
        EXPECT_EQ(music->bgmusic, s.counter);
        EXPECT_EQ(Music(), s.playing) << "after " << s.sw->gameObject()->name();
    }
    EXPECT_FALSE(a->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(MusicPropsTest, ThePoolMurmursQuietlyOnlyWithTheWaterSound) {
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Yongchi, true);
    h.Advance(5);
    // The search starts at the active scene, since the test has left the garage the fixture
    // entered.
    AlwaysSound* murmur = FindHelper::FindChild(MyGlobal::Instance()->ActiveScene_Tf(), "WaterMurmur")
                              ->gameObject()->GetComponent<AlwaysSound>();
    ASSERT_TRUE(murmur->sourceItem);
    EXPECT_EQ(murmur->sourceItem->audioname, "water5");
    EXPECT_NEAR(murmur->sourceItem->audioSource()->volume(), AlwaysSound::kWaterVolume, 1e-5f);
    // Disabling empties sourceItem, so the player is remembered beforehand to read its volume
    // after it is handed back.
    AudioSourceItem* player = murmur->sourceItem.get();
    murmur->set_enabled(false);
    EXPECT_FALSE(murmur->sourceItem);
    EXPECT_NEAR(player->audioSource()->volume(), 1, 1e-5f) << "handed back at full volume";

    // The sound is changed while the component is disabled, so enabling it is what meets the new
    // type.
    murmur->soundType = SoundType::music1;
    murmur->set_enabled(true);
    EXPECT_FALSE(murmur->sourceItem) << "any other sound keeps it silent";
}

}  // namespace
