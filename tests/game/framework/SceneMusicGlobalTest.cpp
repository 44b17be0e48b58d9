/*
 * Checks which background music plays as sounds are pushed onto a scene's stack, removed again, or
 * carried from one scene to the next. A keeper per scene holds the stack and plays the newest
 * entry, or the scene's own music when the stack is empty. A draggable object pushes its sound on
 * the current keeper while a doll holds it. Scene switches reach both through the events of
 * MyEvent, so the order in which a test raises events and toggles scenes matters. Music is
 * compared only after the fades have had time to end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/dolls/Stage_DragPlaySound.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

namespace {

// The shown scene "Keting" with a music keeper and a left bound, and its own music on, as the
// arrival leaves it. MyGlobal is kept from running its start-up so only the test raises events.
class SceneMusicTest : public ::testing::Test {
protected:
    SceneMusicTest() {
        global = eng::GameObject::Create("MyGlobal")->AddComponent<MyGlobal>();
        global->set_enabled(false);
        // Set before the keeper's first frame, because that is when the keeper reads it.
        global->ActiveScene_Enum = SceneNameType::Keting;
        global->leftRange.Reset(eng::GameObject::Create("Left")->transform());
        keting = MakeScene("Keting");
        h.Step();
        manager()->PlayMusic(SoundType::Keting_Bg);
        // Longer than a fade, so each test starts with Keting_Bg settled.
        h.Advance(1.1f);
    }

    SceneMusicGlobal* MakeScene(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<SceneMusicGlobal>();
    }
    // The music left playing once every fade is over.
    std::string SettledMusic() {
        h.Advance(1.1f);
        return manager()->GetNowMusicClipName();
    }
    static AudioManager* manager() { return AudioManager::Instance(); }

    // The first member, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    eng::testing::Harness h;
    MyGlobal* global = nullptr;
    SceneMusicGlobal* keting = nullptr;
};

TEST_F(SceneMusicTest, KeeperTakesItsSceneAndMusicOnItsFirstFrame) {
    EXPECT_EQ(keting->nowSceneType, SceneNameType::Keting);
    EXPECT_EQ(keting->defSoundBg, SoundType::Keting_Bg);
    EXPECT_EQ(SceneMusicGlobal::Instance(), keting);

    // keting has already taken its scene, so this change affects only the keepers made below.
    global->ActiveScene_Enum = SceneNameType::Dungeon;
    SceneMusicGlobal* dungeon = MakeScene("Dungeon");
    SceneMusicGlobal* preset = MakeScene("Preset");
    // A value set before the first frame is kept; otherwise it would become none as well, since
    // Dungeon has no music of its own.
    preset->defSoundBg = SoundType::music2;
    h.Step();
    EXPECT_EQ(dungeon->defSoundBg, SoundType::none);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "no music Dungeon_Bg"));
    EXPECT_EQ(preset->defSoundBg, SoundType::music2);
}

TEST_F(SceneMusicTest, InstanceIsForgottenWhenItsSceneIsSwitchedOff) {
    SceneMusicGlobal* canting = MakeScene("Canting");
    // A switched-off keeper is never the answer, so keting stays the instance although canting
    // exists.
    canting->gameObject()->SetActive(false);
    ASSERT_EQ(SceneMusicGlobal::Instance(), keting);
    keting->gameObject()->SetActive(false);
    // With no keeper switched on the result is null and none is created, so callers have to expect
    // null.
    EXPECT_EQ(SceneMusicGlobal::Instance(), nullptr);
    canting->gameObject()->SetActive(true);
    EXPECT_EQ(SceneMusicGlobal::Instance(), canting);
}

struct StackCase {
    const char* name;
    std::vector<std::pair<bool, SoundType>> ops;  // true: AddMusicSound, false: RemoveMusicSound
    // Oldest first; the last entry is the one that plays.
    std::vector<SoundType> stack;
    const char* music;
};
// GoogleTest finds this by argument type and prints the case name in place of the raw bytes.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class SceneMusicStackTest : public SceneMusicTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(SceneMusicStackTest, StackDecidesTheMusic) {
    // No time passes between the steps, so a later change arrives while the fade of an earlier one
    // is still to run.
    for (const auto& [add, sound] : GetParam().ops)
        add ? keting->AddMusicSound(sound) : keting->RemoveMusicSound(sound);
    EXPECT_EQ(keting->musicSounds, GetParam().stack);
    EXPECT_EQ(SettledMusic(), GetParam().music);
}

// Pushing a sound twice keeps one entry, and removing one that is absent leaves the stack alone:
// music1 and music2 minus music3 still plays music2. The case names become test names, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ops, SceneMusicStackTest,
    ::testing::Values(
        StackCase{"IntoAHandTwicePushesOnce",
                  {{true, SoundType::music1}, {true, SoundType::music1}},
                  {SoundType::music1},
                  "music1"},
        StackCase{"RemovingAnAbsentOneReplaysTheNewest",
                  {{true, SoundType::music1}, {true, SoundType::music2}, {false, SoundType::music3}},
                  {SoundType::music1, SoundType::music2},
                  "music2"},
        StackCase{"RemovingFromAnEmptyStackReplaysTheScenesOwn", {{false, SoundType::music3}}, {}, "Keting_Bg"},
        StackCase{"RemovingAnOlderOneKeepsTheNewest",
                  {{true, SoundType::music1}, {true, SoundType::music2}, {false, SoundType::music1}},
                  {SoundType::music2},
                  "music2"},
        StackCase{"InAndOutWithinAFade", {{true, SoundType::music1}, {false, SoundType::music1}}, {}, "Keting_Bg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneMusicTest, ClosingLoadingRestoresPushedMusicOrTheSameScenesOwn) {
    keting->AddMusicSound(SoundType::music1);
    manager()->PlayMusic(SoundType::Keting_Bg);  // the arrival sets the scene's own music first
    // The stack still holds music1, so closing the loading screen puts it back over the scene's
    // own music.
    MyEvent::Instance()->_CloseLoading(SceneNameType::Keting);
    EXPECT_EQ(SettledMusic(), "music1");

    keting->RemoveMusicSound(SoundType::music1);
    // Something other than Keting_Bg has to play first, or the return to it would prove nothing.
    manager()->PlayMusic(SoundType::music2);
    // The stack is empty now, and the last scene equals the one being opened, which makes the
    // keeper start its own music again.
    DontDestory::Instance()->lastSceneName = SceneNameType::Keting;  // a switch into the same scene
    MyEvent::Instance()->_CloseLoading(SceneNameType::Keting);
    EXPECT_EQ(SettledMusic(), "Keting_Bg");
}

class StageDragPlaySoundTest : public SceneMusicTest {
protected:
    StageDragPlaySoundTest() {
        eng::GameObject* drum = eng::GameObject::Create("Drum");
        stage = drum->AddComponent<Stage_DragPlaySound>();
        stage->soundType = SoundType::music1;
        stage->effect.Reset(eng::GameObject::Create("Notes", drum->transform()));
        stage->effect->SetActive(false);
        canting = MakeScene("Canting");
        // Switched off before its first frame, so it reads its scene only once SwitchToCanting has
        // turned it on.
        canting->gameObject()->SetActive(false);
        h.Step();
    }
    // Leaves Keting for Canting as the loading routine does, up to CloseLoading.
    void SwitchToCanting() {
        // Raised while keting is still on, so that the object can take its sound off the old
        // keeper's stack.
        MyEvent::Instance()->_StartLoadingScene();
        DontDestory::Instance()->lastSceneName = SceneNameType::Keting;
        keting->gameObject()->SetActive(false);
        // Has to come before the frame below, in which canting takes its scene and music from it.
        global->ActiveScene_Enum = SceneNameType::Canting;
        canting->gameObject()->SetActive(true);
        h.Step();
        // The arrival plays the scene's own music first; CloseLoading may then replace it with a
        // carried sound.
        manager()->PlayMusic(SoundType::Canting_Bg);
        MyEvent::Instance()->_CloseLoading(SceneNameType::Canting);
    }

    Stage_DragPlaySound* stage = nullptr;
    SceneMusicGlobal* canting = nullptr;
};

TEST_F(StageDragPlaySoundTest, PlaysWhileInADollsHand) {
    stage->PutIntoDollHand();
    EXPECT_EQ(keting->musicSounds, std::vector<SoundType>{SoundType::music1});
    EXPECT_TRUE(stage->effect->activeSelf());
    EXPECT_EQ(SettledMusic(), "music1");
    stage->TakeOutOfDollHand();
    EXPECT_TRUE(keting->musicSounds.empty());
    EXPECT_FALSE(stage->effect->activeSelf());
    EXPECT_EQ(SettledMusic(), "Keting_Bg");
}

TEST_F(StageDragPlaySoundTest, CarriedInAHandItPlaysAgainInTheNextScene) {
    stage->PutIntoDollHand();
    SwitchToCanting();
    EXPECT_TRUE(keting->musicSounds.empty());
    // The sound has moved: removed from the old keeper and pushed once on the new one.
    EXPECT_EQ(canting->musicSounds, std::vector<SoundType>{SoundType::music1});
    EXPECT_TRUE(stage->effect->activeSelf());
    EXPECT_EQ(SettledMusic(), "music1");
}

TEST_F(StageDragPlaySoundTest, OutOfHandItStaysSilentInTheNextScene) {
    SwitchToCanting();
    EXPECT_TRUE(canting->musicSounds.empty());
    EXPECT_FALSE(stage->effect->activeSelf());
    EXPECT_EQ(SettledMusic(), "Canting_Bg");
}

TEST_F(StageDragPlaySoundTest, SceneWithoutLeftBoundKeepsItsStackAcrossTheSwitch) {
    stage->PutIntoDollHand();
    // Without a left bound the start of loading removes nothing, and the effect stays on as well.
    global->leftRange.Reset();
    MyEvent::Instance()->_StartLoadingScene();
    EXPECT_EQ(keting->musicSounds, std::vector<SoundType>{SoundType::music1});
    EXPECT_TRUE(stage->effect->activeSelf());
}

TEST_F(StageDragPlaySoundTest, WithoutAKeeperOnlyTheEffectFollowsTheHand) {
    // This leaves no keeper to push to. The music already playing goes on, because switching the
    // keeper off does not stop it.
    keting->gameObject()->SetActive(false);
    stage->PutIntoDollHand();
    EXPECT_TRUE(stage->effect->activeSelf());
    EXPECT_TRUE(keting->musicSounds.empty());
    EXPECT_EQ(SettledMusic(), "Keting_Bg");
}

}  // namespace
