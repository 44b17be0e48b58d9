/*
 * Runs the instruments inside the real room: a test puts a doll on a seat or drags a toy, advances
 * simulated time through `h`, then checks what plays. A set `sourceItem` counts as an instrument
 * sounding, and the room music is judged by its audio source being enabled. Both the music source
 * and the list of playing parts belong to singletons, so one seat's state affects what the others
 * do to the music.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/Character.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/rooms/ChairTrue.h"
#include "game/rooms/DragTrue.h"
#include "game/rooms/InhandTrue.h"
#include "tests/game/support/RoomPlay.h"

// The party room's band seats and sound toys, played with the shipped dolls.
namespace {

class InstrumentsTest : public RoomPlay {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use `room` without
    // checking it.
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::GameRoom));
        ShutDoors();
    }
    // Counts dolls in the order the search finds them under the tray's row. An index past the end
    // records a failure and gives null, so callers still have to check. Fetch all the dolls a test
    // needs before moving one, since a doll that leaves the row shifts the indexes after it.
    Character* TrayDoll(int i) {
        eng::Transform* row = FindHelper::FindChild(eng::FindObjectOfType<BanShi>()->transform(), "ScrollRange");
        std::vector<Character*> dolls = row->gameObject()->GetComponentsInChildren<Character>();
        EXPECT_GT(dolls.size(), static_cast<size_t>(i));
        return dolls.size() > static_cast<size_t>(i) ? dolls[i] : nullptr;
    }
    // Gives null both for a wrong path and for an object lacking the component.
    template <class T>
    T* Prop(const char* path) {
        eng::Transform* t = FindHelper::FindChild(room, path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    static bool MusicOn() { return AudioManager::Instance()->musicAudioSource->enabled(); }
    // Reads through `sourceItem`, so assert that it is set first.
    static float Time(const ChairTrue* seat) { return seat->sourceItem->audioSource()->time(); }
};

// The second doll to sit starts at the first seat's playback time; the music comes back only
// when both have left.
TEST_F(InstrumentsTest, BandSeatsPlayInStepAndMuteTheRoomMusicUntilTheLastDollLeaves) {
    ChairTrue* piano = Prop<ChairTrue>("Band/PianoCorner/Seat");
    ChairTrue* drum = Prop<ChairTrue>("Band/DrumCorner/Seat");
    ASSERT_TRUE(piano && drum);
    LookAt(0);
    Character* first = TrayDoll(0);
    Character* second = TrayDoll(1);
    ASSERT_TRUE(first && second);
    first->PutInScene(piano->transform()->position() + eng::Vector3(0, 0.3f, 0), piano);
    h.Advance(0.1f);
    ASSERT_TRUE(piano->sourceItem) << "a doll on the stool plays the piano";
    EXPECT_FALSE(MusicOn());
    EXPECT_TRUE(FindHelper::FindChild(room, "Band/PianoCorner/Notes")->gameObject()->activeSelf());
    // The piano gets a lead of 3 s, far above the 0.05 s tolerance below, so a drum part starting
    // from zero would show.
    h.Advance(3);
    second->PutInScene(drum->transform()->position() + eng::Vector3(0, 0.3f, 0), drum);
    h.Step(1);
    ASSERT_TRUE(drum->sourceItem);
    EXPECT_NEAR(Time(drum), Time(piano), 0.05f) << "in step with the band";

    Carry(first->transform()->position() + eng::Vector3(0, 0.5f, 0), {3, -1.5f, 0});
    h.Advance(1);
    EXPECT_FALSE(piano->sourceItem);
    EXPECT_FALSE(MusicOn()) << "the drum still plays";
    Carry(second->transform()->position() + eng::Vector3(0, 0.5f, 0), {4, -1.5f, 0});
    h.Advance(1);
    EXPECT_TRUE(MusicOn());
    EXPECT_TRUE(SceneMusicGlobal::Instance()->allYueqi.empty());
}

// Leaving the room while a band part plays gives every other room its music back.
TEST_F(InstrumentsTest, LeavingTheRoomDuringABandPartUnmutesTheMusic) {
    ChairTrue* piano = Prop<ChairTrue>("Band/PianoCorner/Seat");
    Character* doll = TrayDoll(0);
    doll->PutInScene(piano->transform()->position() + eng::Vector3(0, 0.3f, 0), piano);
    h.Advance(0.5f);
    // Without this check the test would also pass if the seat had never muted the music.
    ASSERT_FALSE(MusicOn());
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Keting, true);
    h.Advance(5);
    EXPECT_TRUE(MusicOn());
}

TEST_F(InstrumentsTest, AHandInstrumentPlaysOnlyInADollsHand) {
    InhandTrue* guitar = Prop<InhandTrue>("SoundToys/Guitar");
    ASSERT_NE(guitar, nullptr);
    LookAt(guitar->transform()->position().x);
    Carry(guitar->transform()->position(), guitar->transform()->position() + eng::Vector3(-1, 1, 0));
    h.Advance(1);
    EXPECT_FALSE(guitar->sourceItem) << "dropped on the floor it is silent";

    // Held by a doll that comes back into view, it plays again.
    Character* doll = TrayDoll(0);
    doll->PutInScene(guitar->transform()->position() + eng::Vector3(2, 0, 0), nullptr);
    h.Advance(1.5f);
    guitar->transform()->set_position(doll->lArm_Hand->transform()->position());
    doll->lArm_Hand->PutInVessel(guitar);
    h.Advance(0.5f);
    // Confirms the hand really holds the guitar, so the silence below comes from hiding the doll.
    ASSERT_EQ(guitar->transform()->parent()->gameObject()->name(), InhandTrue::kHandHolder);
    // No frame is stepped around either switch, so the sound has to stop and restart within
    // `SetActive` itself.
    doll->gameObject()->SetActive(false);
    EXPECT_FALSE(guitar->sourceItem);
    doll->gameObject()->SetActive(true);
    ASSERT_TRUE(guitar->sourceItem);
    EXPECT_EQ(guitar->sourceItem->audioname, "jita");
}

// The sparkle is looked up as the wand's first child, so the order of its children matters.
// Pressing without moving already counts as carrying.
TEST_F(InstrumentsTest, AWandWithoutASoundStillSparklesWhileCarried) {
    DragTrue* wand = Prop<DragTrue>("SoundToys/MagicWand");
    ASSERT_NE(wand, nullptr);
    LookAt(wand->transform()->position().x);
    h.PressWorld(0, wand->transform()->position());
    h.Step(3);
    EXPECT_FALSE(wand->sourceItem);
    EXPECT_TRUE(wand->transform()->GetChild(0)->gameObject()->activeSelf());
    h.Release(0);
    h.Step(2);
    EXPECT_FALSE(wand->transform()->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
