/*
 * Covers sound names, clip loading, sound players and background music. Most tests run on a
 * temporary resources folder whose manifests give silent clips of exact length, so the harness
 * clock decides when a play ends. Sound tests follow handles and the players behind them as they
 * are taken, stopped and reused. Music tests start from a track already at full volume and watch
 * the fades between tracks. The last test loads the shipped folders instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "game/framework/AudioManager.h"

namespace {

namespace fs = std::filesystem;

// The members run from 0 to 126 with `none` among them at 117, which makes 127. Parsing takes one
// exact name: a number, a comma list, another letter case and an empty string are refused.
TEST(SoundTypeTest, MembersParseAndPrintByExactName) {
    EXPECT_EQ(eng::EnumCount<SoundType>(), 127);
    const std::pair<const char*, int> members[] = {
        {"SelectRoom_Bg", 0}, {"Garden_Bg", 9}, {"click1", 57}, {"jiaoshui", 84}, {"none", 117}, {"matongop", 126}};
    for (const auto& [name, value] : members) {
        EXPECT_EQ(eng::EnumName(static_cast<SoundType>(value)), name);
        EXPECT_EQ(eng::ParseEnum<SoundType>(name), static_cast<SoundType>(value));
    }
    for (const char* other : {"57", "click1, click2", "Click1", ""})
        EXPECT_FALSE(eng::ParseEnum<SoundType>(other)) << other;
}

// A resources folder of manifest-only clips, so every clip is silent with an exact length.
class ClipFolders {
public:
    ClipFolders() {
        std::string pattern = (fs::temp_directory_path() / "audio-manager-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so pattern holds the real
        // folder name only after the call succeeds. If it fails, a fixed folder name is used.
        root_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / "audio-manager";
        Write("Sounds", R"({"click1": 0.5, "click2": 0.5, "eat1": 2.0, "SelectRoom_Bg": 4, "Keting_Bg": 4,
                            "Garden_Bg": 4, "Bogus": 1, "none": 1})");
        Write("Sounds_en", R"({"click1": 0.8, "banma": 1})");
    }
    ~ClipFolders() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    void Write(const std::string& folder, const std::string& manifest) {
        fs::create_directories(root_ / "Resources" / folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a harness reads it.
        std::ofstream(root_ / "Resources" / folder / "manifest.json") << manifest;
    }
    fs::path root_;
};

eng::testing::HarnessOptions WithAssets(const fs::path& assets) {
    eng::testing::HarnessOptions o;
    o.assetsDir = assets;
    return o;
}

class AudioManagerTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared below, not in the order written here.
    // The folder must exist before the harness takes its path, and the harness must run before the
    // manager is fetched. Destruction goes the other way, so the folder is removed last.
    AudioManagerTest() : h(WithAssets(clips.root())), manager(AudioManager::Instance()) {}

    eng::AudioSource* music() const { return manager->musicAudioSource.get(); }
    // at() throws when there is no such player, so a wrong index fails the test instead of reading
    // past the end.
    AudioSourceItem* player(size_t i) const { return manager->SourceItems.at(i).get(); }

    ClipFolders clips;
    eng::testing::Harness h;
    AudioManager* manager;
};

TEST_F(AudioManagerTest, RegistersClipsByMemberSkippingBadNamesAndLettingEnglishWin) {
    // Sounds lists eight names, of which Bogus and none are refused, leaving six. Sounds_en
    // replaces click1 and adds banma, which makes seven.
    EXPECT_EQ(manager->clipCount(), 7);
    EXPECT_TRUE(h.log().Contains("ClipsLength:7"));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "\"Bogus\" in Sounds names no sound"));
    // `none` means silence, so a clip of that name is refused too.
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "\"none\" in Sounds names no sound"));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "\"click1\" in Sounds_en replaces"));
    ASSERT_NE(manager->GetClip(SoundType::click1), nullptr);
    // 0.8 s is the length from Sounds_en; the one from Sounds would be 0.5 s.
    EXPECT_FLOAT_EQ(manager->GetClip(SoundType::click1)->length(), 0.8f);
    EXPECT_EQ(manager->GetClip(SoundType::none), nullptr);
    EXPECT_TRUE(manager->gameObject()->scene() == eng::World::Current().dontDestroyScene());
}

TEST_F(AudioManagerTest, PlayersAreTakenPerSoundAndReusedOnceFree) {
    // The first play is still running when the second is asked for, so a second player has to be
    // made.
    const AudioSourceItemHandle a = manager->PlaySound(SoundType::click2);
    const AudioSourceItemHandle b = manager->PlaySound(SoundType::eat1);
    ASSERT_EQ(manager->SourceItems.size(), 2u);
    EXPECT_EQ(a.get(), player(0));
    EXPECT_EQ(b.get(), player(1));
    EXPECT_EQ(player(0)->audioname, "click2");
    EXPECT_TRUE(player(0)->audioSource()->isPlaying());

    h.Advance(0.6f);  // click2 (0.5 s) has ended and freed its player; eat1 still plays
    EXPECT_TRUE(player(0)->IsFree());
    EXPECT_FALSE(a) << "the handle of a play that ended is stale";
    const AudioSourceItemHandle c = manager->PlaySound(SoundType::click2);
    EXPECT_EQ(c.get(), player(0));
    EXPECT_EQ(manager->SourceItems.size(), 2u);
}

TEST_F(AudioManagerTest, LoopingPlayHoldsItsPlayerUntilStopped) {
    const AudioSourceItemHandle loop = manager->PlaySound(SoundType::click2, true);
    // Two seconds is four times the length of click2, so a play without looping would have freed
    // its player long before.
    h.Advance(2);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->audioSource()->isPlaying());
    EXPECT_FALSE(player(0)->IsFree());
}

TEST_F(AudioManagerTest, StoppedPlayerStaysTakenForASecond) {
    AudioSourceItemHandle p = manager->PlaySound(SoundType::eat1, true);
    // The raw pointer is kept to recognise the player later, since StopSound returns an empty
    // handle that replaces p.
    AudioSourceItem* stopped = p.get();
    p = manager->StopSound(p);
    EXPECT_FALSE(p);
    EXPECT_FALSE(stopped->audioSource()->isPlaying());

    h.Advance(0.9f);
    // At 0.9 s the stopped player is still held back, so this play gets another one.
    EXPECT_NE(manager->PlaySound(SoundType::click2).get(), stopped);
    h.Advance(0.15f);
    // At 1.05 s the hold is over. The play started at 0.9 s is still running, so the stopped
    // player is the free one.
    EXPECT_EQ(manager->PlaySound(SoundType::click2).get(), stopped);
}

TEST_F(AudioManagerTest, StaleHandleNeverStopsALaterCallersSound) {
    const AudioSourceItemHandle first = manager->PlaySound(SoundType::click2);
    h.Advance(0.6f);
    const AudioSourceItemHandle second = manager->PlaySound(SoundType::click2);
    // Both handles point at the same player, so a handle has to tell one play from the next and
    // not just one player from another.
    ASSERT_EQ(second.get(), player(0));

    manager->StopSound(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(second->audioSource()->isPlaying());

    // Nor does one that StopAllSound made stale.
    manager->StopAllSound();
    // Outlasts the one second for which a stopped player stays taken, so that player can be used
    // again.
    h.Advance(1.1f);
    const AudioSourceItemHandle third = manager->PlaySound(SoundType::click2);
    manager->StopSound(second);
    EXPECT_TRUE(third->audioSource()->isPlaying());
}

TEST_F(AudioManagerTest, OnCompleteRunsOnlyWhenAPlayEndsByItself) {
    int ended = 0, stoppedEnded = 0;
    manager->PlaySound(SoundType::click2)->OnComplete.Add([&] { ++ended; });
    AudioSourceItemHandle stopped = manager->PlaySound(SoundType::eat1);
    stopped->OnComplete.Add([&] { ++stoppedEnded; });
    manager->StopSound(stopped);
    // Three seconds is longer than the 2 s of eat1, so a callback wrongly left on the stopped play
    // would have run by now.
    h.Advance(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stoppedEnded, 0);
    // The callbacks are cleared once the play has ended; otherwise the next sound on this player
    // would run them too.
    EXPECT_TRUE(player(0)->OnComplete.empty());
}

TEST_F(AudioManagerTest, DelayedPlayTakesThePlayerAtOnceAndStartsLater) {
    // A float as second argument is a delay, whereas a bool asks for looping. The play starts at
    // 0.3 s and, with click2 being 0.5 s long, ends at 0.8 s: silent at 0.2, playing at 0.35, free
    // at 0.95.
    const AudioSourceItemHandle d = manager->PlaySound(SoundType::click2, 0.3f);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->IsFree());
    EXPECT_FALSE(d->audioSource()->isPlaying());
    EXPECT_NE(manager->PlaySound(SoundType::click2).get(), d.get());
    h.Advance(0.2f);
    EXPECT_FALSE(d->audioSource()->isPlaying());
    h.Advance(0.15f);
    EXPECT_TRUE(d->audioSource()->isPlaying());
    h.Advance(0.6f);
    EXPECT_TRUE(player(0)->IsFree());
}

TEST_F(AudioManagerTest, MemberWithoutClipWarnsAndPlaysNothing) {
    // Cheku_Bg is a real member that neither manifest lists; `none` is refused when clips are
    // loaded. Both must fail the same way, with a warning, an empty handle and no player made.
    for (SoundType id : {SoundType::none, SoundType::Cheku_Bg}) {
        EXPECT_FALSE(manager->PlaySound(id));
        EXPECT_FALSE(manager->PlaySound(id, 0.5f));
        EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, eng::EnumName(id) + "声音不存在"));
    }
    EXPECT_TRUE(manager->SourceItems.empty());
    // An empty handle is accepted and gives an empty one back, so callers may stop without
    // checking first.
    EXPECT_FALSE(manager->StopSound({}));
}

TEST_F(AudioManagerTest, SoundVolumeReachesOldAndNewPlayers) {
    manager->PlaySound(SoundType::eat1);
    manager->ChangeSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(player(0)->audioSource()->volume(), 0.25f);
    // This player is made after the change, so the manager has to remember the volume and not just
    // pass it to existing players.
    manager->PlaySound(SoundType::click2);
    EXPECT_FLOAT_EQ(player(1)->audioSource()->volume(), 0.25f);
}

class AudioManagerMusicTest : public AudioManagerTest {
protected:
    // The base fixture is already built here. The 1.1 s lets the first track finish both
    // half-second fades, so each test begins at full volume.
    AudioManagerMusicTest() {
        manager->PlayMusic(SoundType::SelectRoom_Bg);
        h.Advance(1.1f);
    }
};

TEST_F(AudioManagerMusicTest, NewMusicFadesOutSwapsAtHalfASecondAndFadesIn) {
    ASSERT_EQ(manager->GetNowMusicClipName(), "SelectRoom_Bg");
    ASSERT_FLOAT_EQ(music()->volume(), 1);
    manager->PlayMusic(SoundType::Keting_Bg);
    h.Advance(0.45f);
    EXPECT_EQ(manager->GetNowMusicClipName(), "SelectRoom_Bg");
    EXPECT_GT(music()->volume(), 0);
    EXPECT_LT(music()->volume(), 0.5f);
    h.Advance(0.1f);
    EXPECT_EQ(manager->GetNowMusicClipName(), "Keting_Bg");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_TRUE(music()->loop());
    // Only about 0.05 s of the fade-in has passed, so the new track must still be quiet.
    EXPECT_LT(music()->volume(), 0.25f);
    h.Advance(0.55f);
    EXPECT_FLOAT_EQ(music()->volume(), manager->musicVolume);
}

TEST_F(AudioManagerMusicTest, SameMemberAgainChangesNothing) {
    const float before = music()->time();
    manager->PlayMusic(SoundType::SelectRoom_Bg);
    EXPECT_FALSE(eng::Tweens::IsTweening(music()));
    h.Advance(0.2f);
    EXPECT_FLOAT_EQ(music()->volume(), 1);
    // The play position has moved on from where it was, so the track was not started over.
    EXPECT_GT(music()->time(), before + 0.15f);
}

TEST_F(AudioManagerMusicTest, MusicVolumeIsWhereFadesEnd) {
    manager->ChangeMusicVolume(0.5f);
    // With no fade running, the new volume applies at once.
    EXPECT_FLOAT_EQ(music()->volume(), 0.5f);
    manager->PlayMusic(SoundType::Keting_Bg);
    h.Advance(1.2f);
    EXPECT_FLOAT_EQ(music()->volume(), 0.5f);
}

TEST_F(AudioManagerMusicTest, MemberWithoutClipFadesToSilence) {
    manager->PlayMusic(SoundType::Cheku_Bg);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "Cheku_Bg声音不存在"));
    // Past the swap at 0.5 s. There is nothing to fade in, so the volume is already back at
    // musicVolume, ready for the next track.
    h.Advance(0.6f);
    EXPECT_EQ(manager->GetNowMusicClipName(), "");
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume(), manager->musicVolume);
}

// Requests made during a fade: the last one is what plays once the fades are over.
struct MusicRequestCase {
    const char* name;
    std::vector<std::pair<float, SoundType>> requests;  // seconds after the previous one, member
    SoundType expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MusicRequestCase. Failures then show the case name instead of raw bytes.
void PrintTo(const MusicRequestCase& c, std::ostream* os) { *os << c.name; }

class AudioManagerMusicRequestTest : public AudioManagerMusicTest,
                                     public ::testing::WithParamInterface<MusicRequestCase> {};

TEST_P(AudioManagerMusicRequestTest, LatestRequestIsLeftPlaying) {
    for (const auto& [wait, id] : GetParam().requests) {
        // The wait comes before its request, so the last request is followed only by the settling
        // time below.
        h.Advance(wait);
        manager->PlayMusic(id);
    }
    // Enough for a whole fade-out and fade-in, even when the last request came during an earlier
    // fade.
    h.Advance(1.5f);
    EXPECT_EQ(manager->GetNowMusicClipName(), eng::EnumName(GetParam().expected));
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume(), manager->musicVolume);
}

// Waits of 0.2 s fall before the swap at 0.5 s, while the old clip is still in place; 0.7 s falls
// after it, during the fade-in. In BackToThePlayingOne the wanted clip is the one fading out, so
// comparing with the current clip alone would wrongly ignore the request.
INSTANTIATE_TEST_SUITE_P(
    Fades, AudioManagerMusicRequestTest,
    ::testing::Values(
        MusicRequestCase{"BackToThePlayingOne", {{0, SoundType::Keting_Bg}, {0.2f, SoundType::SelectRoom_Bg}},
                         SoundType::SelectRoom_Bg},
        MusicRequestCase{"ThirdDuringFadeOut", {{0, SoundType::Keting_Bg}, {0.2f, SoundType::Garden_Bg}},
                         SoundType::Garden_Bg},
        MusicRequestCase{"ThereAndBackAndThere",
                         {{0, SoundType::Keting_Bg}, {0.2f, SoundType::SelectRoom_Bg}, {0.1f, SoundType::Keting_Bg}},
                         SoundType::Keting_Bg},
        MusicRequestCase{"BackDuringFadeIn", {{0, SoundType::Keting_Bg}, {0.7f, SoundType::SelectRoom_Bg}},
                         SoundType::SelectRoom_Bg}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioManagerAssetsTest, ShippedFoldersHoldAClipForEveryMemberButNone) {
    // Default options leave out the temporary folder, so the shipped assets are loaded.
    eng::testing::Harness h;
    AudioManager* manager = AudioManager::Instance();
    EXPECT_EQ(manager->clipCount(), eng::EnumCount<SoundType>() - 1);
    EXPECT_EQ(h.log().Count("names no sound"), 0);
    EXPECT_EQ(h.log().Count("replaces the one loaded before"), 0);
    for (SoundType id : eng::EnumValues<SoundType>()) {
        if (id == SoundType::none) continue;
        auto clip = manager->GetClip(id);
        ASSERT_NE(clip, nullptr) << eng::EnumName(id);
        EXPECT_FALSE(clip->isSilent()) << eng::EnumName(id);
    }
}

}  // namespace
