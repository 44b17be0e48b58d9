#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/kit/LToolItem.h"
#include "game/kit/LToolStates.h"
#include "game/kit/LToolsBar.h"
#include "game/magic/EH_CollectInScene.h"
#include "game/magic/EH_SeedPlace.h"
#include "game/magic/EH_UnlockCase.h"
#include "tests/game/magic/MagicPlace.h"

// The shipped elves' hole's quest: the seed found in its case and planted grows into the plant
// that hides the crystal key, and the key opens the locked case with the green crystal. Played by
// touch and the tool bar, and read back after the game is started again on the same data folder.
namespace {

class ElvesHoleQuestTest : public ::testing::Test {
protected:
    ~ElvesHoleQuestTest() override {
        run.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Starts the game on the test's data folder and goes to the elves' hole; beforeEntering runs
    // once the game is up (to give the save record what an earlier visit left).
    void StartGame(const std::function<void()>& beforeEntering = {}) {
        run.reset();
        eng::testing::HarnessOptions options = eng::testing::HarnessOptions::Undrawn();
        options.dataDir = dataDir;
        run.emplace(options);
        RegisterGameComponents();
        h().LoadScene("Main");
        h().Advance(1);
        if (beforeEntering) beforeEntering();
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::ElvesHole, true);
        h().Advance(5);
        room = MyGlobal::Instance()->ActiveScene_Tf();
        ASSERT_TRUE(room && room->gameObject()->name() == "ElvesHole");
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({kCameraX, cam->position().y, cam->position().z});
        h().Step(1);
        seedPlace = Part<EH_SeedPlace>("SeedPlace");
        seedCase = Part<OpenCloseShelf>("SeedCase");
        crystalCase = Part<OpenCloseShelf>("CrystalCase");
        lock = Part<EH_UnlockCase>("CrystalCase/Lock");
        ASSERT_TRUE(seedPlace && seedCase && crystalCase && lock);
    }

    // A game started on a save record that holds these items in the tool bar.
    void StartGameCarrying(const std::vector<LToolsEnum>& tools) {
        StartGame([&] {
            for (LToolsEnum tool : tools) Saved(tool, LToolStatesEnum::IsUsing);
        });
        StartGame();
    }

    static void Saved(LToolsEnum tool, LToolStatesEnum state) {
        SaveReadInfo::Instance()->DataInfo().LToolItemInfos[tool] = state;
        SaveReadInfo::Instance()->CreateJson();
    }

    eng::testing::Harness& h() { return *run; }

    template <class T = eng::Transform>
    T* Part(const std::string& path) {
        return PartOf<T>(room, path);
    }

    void Tap(const eng::Transform* t) {
        h().TapWorld(t->position());
        h().Step(1);
    }

    // The slot of the tool pressed in the open bar and brought in ten frames over `target`.
    void DragFromBar(LToolsEnum tool, const eng::Vector3& target) {
        LToolsBar::Instance()->OpenCloseBan(true, 0);
        h().Step(2);
        LToolItem* slot = nullptr;
        for (const auto& s : LToolsBar::Instance()->toolsInLBar)
            if (s && s->toolsEnum == tool) slot = s.get();
        ASSERT_TRUE(slot) << eng::EnumName(tool) << " is not in the bar";
        const eng::Vector2 press(slot->transform()->position());
        const eng::Vector2 to = h().WorldToScreen(target);
        h().Press(0, press);
        h().Step(2);
        for (int i = 1; i <= 10; ++i) {
            h().Move(0, press + (to - press) * (static_cast<float>(i) / 10));
            h().Step(1);
        }
        h().Step(1);
        h().Release(0);
        h().Step(1);
    }

    // Plays the whole quest from a saved game with the seed case still shut: the seed and the reel
    // are taken from it, the seed planted, the key found in the grown plant and used on the lock,
    // and the green crystal taken from the opened case.
    void PlayTheQuest() {
        Tap(Part("SeedCase/Closed"));
        Tap(Part("SeedCase/Seed"));
        Tap(Part("SeedCase/BlueReel"));
        h().Advance(2);
        DragFromBar(LToolsEnum::Seed, seedPlace->transform()->position() + eng::Vector3(0, 0.4f, 0));
        h().Advance(kGrowSeconds);
        Tap(seedPlace->crystalKey->transform());
        h().Advance(2);
        DragFromBar(LToolsEnum::CrystalKey, lock->transform()->position());
        h().Advance(1);
        Tap(Part("CrystalCase/GreenCrystal"));
        h().Advance(2);
    }

    static constexpr float kCameraX = 18;
    // From planting to the grown plant's idle: the rest, the sprout, the young plant, and the
    // grown plant's own growth, with a margin.
    static constexpr float kGrowSeconds = 1 + 0.85f + 1.04f + 1.3f;

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("elves_quest_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::optional<eng::testing::Harness> run;
    eng::Transform* room = nullptr;
    EH_SeedPlace* seedPlace = nullptr;
    OpenCloseShelf* seedCase = nullptr;
    OpenCloseShelf* crystalCase = nullptr;
    EH_UnlockCase* lock = nullptr;
};

bool Shown(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }
template <class T>
bool Shown(const eng::Ref<T>& c) {
    return Shown(c.get());
}

std::string Playing(const eng::Armature* plant) { return plant->lastAnimationName(); }

TEST_F(ElvesHoleQuestTest, ThePlantedSeedGrowsThroughItsStagesIntoThePlantThatHidesTheKey) {
    StartGameCarrying({LToolsEnum::Seed, LToolsEnum::Reel_Blue});
    EXPECT_FALSE(Shown(seedPlace->UAC_ya) || Shown(seedPlace->UAC_miao1) || Shown(seedPlace->UAC_miao2));
    // Hidden for at most 3.3 s between two showings, so within 4 s the bubble has popped up.
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        h().Advance(0.1f);
        largest = std::max(largest, seedPlace->hintBubble->localScale().x);
    }
    EXPECT_GT(largest, 0.85f);
    std::vector<LToolsEnum> raised;
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add([&](LToolsEnum item) { raised.push_back(item); });

    DragFromBar(LToolsEnum::Seed, seedPlace->transform()->position() + eng::Vector3(0, 0.4f, 0));
    ASSERT_EQ(seedPlace->itemCount, 1);
    Goods* seed = seedPlace->transform()->GetChild(seedPlace->transform()->childCount() - 1)->gameObject()->GetComponent<Goods>();
    ASSERT_TRUE(seed);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Seed), LToolStatesEnum::WasUsed);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Reel_Blue), LToolStatesEnum::WasUsed) << "used up though never opened";
    const std::string stored = eng::Preferences::GetString(SaveReadInfo::kDataKey);
    EXPECT_NE(stored.find("\"Seed\":3"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"Reel_Blue\":3"), std::string::npos) << stored;
    EXPECT_NE(std::find(raised.begin(), raised.end(), LToolsEnum::Reel_Blue), raised.end());
    EXPECT_FALSE(seed->canTouch) << "the settling seed cannot be picked up again";
    EXPECT_FALSE(seedPlace->this_Coll()->enabled()) << "nor a second seed dropped";

    h().Advance(0.7f);
    EXPECT_NEAR(glm::distance(seed->transform()->localPosition(), seedPlace->transform()->GetChild(0)->localPosition()),
                0, 1e-3f)
        << "the seed has sunk onto its spot";
    EXPECT_TRUE(seed->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(seedPlace->UAC_ya));
    h().Advance(0.35f);
    EXPECT_FALSE(seed->gameObject()->activeSelf()) << "a second after planting the sprout takes its place";
    EXPECT_TRUE(Shown(seedPlace->UAC_ya));
    EXPECT_EQ(Playing(seedPlace->UAC_ya.get()), "dj");
    h().Advance(0.85f);
    EXPECT_FALSE(Shown(seedPlace->UAC_ya));
    EXPECT_TRUE(Shown(seedPlace->UAC_miao1));
    EXPECT_EQ(Playing(seedPlace->UAC_miao1.get()), "dj");
    h().Advance(1.04f);
    EXPECT_FALSE(Shown(seedPlace->UAC_miao1));
    EXPECT_TRUE(Shown(seedPlace->UAC_miao2));
    EXPECT_EQ(Playing(seedPlace->UAC_miao2.get()), "dj");
    EXPECT_FALSE(Shown(seedPlace->crystalKey)) << "the key waits for the grown plant";
    h().Advance(seedPlace->UAC_miao2->GetAnimationDuration("dj") + 0.05f);
    EXPECT_EQ(Playing(seedPlace->UAC_miao2.get()), "hd");
    ASSERT_TRUE(Shown(seedPlace->crystalKey));
    EXPECT_FALSE(seedPlace->crystalKey->SR->enabled()) << "the key sits unseen in the plant";

    Tap(seedPlace->crystalKey->transform());
    EXPECT_EQ(Playing(seedPlace->UAC_miao2.get()), "hd_1");
    EXPECT_TRUE(seedPlace->crystalKey->SR->enabled());
    EXPECT_EQ(LToolStates::Get(LToolsEnum::CrystalKey), LToolStatesEnum::IsUsing);

    h().Advance(12);
    EXPECT_NEAR(seedPlace->hintBubble->localScale().x, 0, 1e-3f) << "planted, the bubble never comes back";
}

TEST_F(ElvesHoleQuestTest, TheKeyOpensItsLockedCaseForGoodAndTheItemsInsideFloatUntilTaken) {
    StartGameCarrying({LToolsEnum::CrystalKey});
    EXPECT_FALSE(crystalCase->isOpened);
    Tap(Part("CrystalCase/Closed"));
    EXPECT_FALSE(crystalCase->isOpened) << "a locked case ignores taps";
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Crystal_Green), LToolStatesEnum::ToUse)
        << "and its shut doors keep the finger from the crystal inside";

    DragFromBar(LToolsEnum::CrystalKey, lock->transform()->position());
    ASSERT_EQ(lock->itemCount, 1);
    Goods* key = lock->transform()->GetChild(lock->transform()->childCount() - 1)->gameObject()->GetComponent<Goods>();
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->canTouch) << "the sliding key cannot be picked up again";
    h().Advance(EH_UnlockCase::kSlideSeconds - 0.1f);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_FALSE(crystalCase->isOpened);
    h().Advance(0.15f);
    EXPECT_FALSE(key->gameObject()->activeSelf()) << "the key has gone into the lock";
    EXPECT_EQ(LToolStates::Get(LToolsEnum::CrystalKey), LToolStatesEnum::WasUsed);
    EXPECT_NE(eng::Preferences::GetString(SaveReadInfo::kDataKey).find("\"CrystalKey\":3"), std::string::npos);
    EXPECT_TRUE(crystalCase->isOpened);
    EXPECT_TRUE(crystalCase->canUse);

    // Unlocked, the case opens and shuts by taps like any other.
    Tap(Part("CrystalCase/Opened/LeafR"));
    EXPECT_FALSE(crystalCase->isOpened);
    Tap(Part("CrystalCase/Closed"));
    EXPECT_TRUE(crystalCase->isOpened);

    auto* crystal = Part<EH_CollectInScene>("CrystalCase/GreenCrystal");
    ASSERT_TRUE(crystal);
    constexpr float kLaidY = -0.2f;
    // Put away mid-float, the crystal is back where the case lays it, and floats from there again.
    crystalCase->gameObject()->SetActive(false);
    EXPECT_NEAR(crystal->transform()->localPosition().y, kLaidY, 1e-4f);
    crystalCase->gameObject()->SetActive(true);
    float highest = kLaidY;
    for (int i = 0; i < 12; ++i) {
        h().Advance(0.1f);
        highest = std::max(highest, crystal->transform()->localPosition().y);
    }
    EXPECT_NEAR(highest, kLaidY + EH_CollectInScene::kFloatHeight, 0.02f);

    Tap(crystal->transform());
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Crystal_Green), LToolStatesEnum::IsUsing);
    EXPECT_FALSE(crystal->effect->activeSelf());
    EXPECT_FALSE(crystal->yellowStarPart->gameObject()->activeSelf());
}

// Saved games as earlier visits leave them, and the hole as the next visit shows it.
TEST_F(ElvesHoleQuestTest, ASavedGameShowsThePlantAndTheCasesAsTheyWereLeft) {
    using S = LToolStatesEnum;
    const struct {
        const char* what;
        S seed, key, crystal;
        const char* plantIdle;  // empty: no plant
        bool keyShown, caseUsable, caseOpen, crystalShown;
    } cases[] = {
        {"nothing done", S::ToUse, S::ToUse, S::ToUse, "", false, false, false, true},
        {"planted, key not found", S::WasUsed, S::ToUse, S::ToUse, "hd", true, false, false, true},
        {"key found", S::WasUsed, S::IsUsing, S::ToUse, "hd_1", false, false, false, true},
        {"key used", S::WasUsed, S::WasUsed, S::ToUse, "hd_1", false, true, false, true},
        {"crystal taken", S::WasUsed, S::WasUsed, S::IsUsing, "hd_1", false, true, true, false},
        {"crystal taken, lock never opened", S::WasUsed, S::IsUsing, S::IsUsing, "hd_1", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartGame([&] {
            Saved(LToolsEnum::Seed, c.seed);
            Saved(LToolsEnum::CrystalKey, c.key);
            Saved(LToolsEnum::Crystal_Green, c.crystal);
        });
        const bool planted = *c.plantIdle != 0;
        EXPECT_EQ(Shown(seedPlace->UAC_miao2), planted);
        if (planted) {
            EXPECT_EQ(Playing(seedPlace->UAC_miao2.get()), c.plantIdle);
        }
        EXPECT_EQ(seedPlace->this_Coll()->enabled(), !planted);
        EXPECT_EQ(Shown(seedPlace->crystalKey), c.keyShown);
        EXPECT_EQ(crystalCase->canUse, c.caseUsable);
        EXPECT_EQ(crystalCase->isOpened, c.caseOpen);
        EXPECT_EQ(Shown(Part<EH_CollectInScene>("CrystalCase/GreenCrystal")), c.crystalShown);
        EXPECT_EQ(lock->this_Coll()->enabled(), c.key != S::WasUsed) << "a used lock takes nothing more";
    }
}

// The whole quest played by touch, then the game started again on the same data folder.
TEST_F(ElvesHoleQuestTest, EverythingUnlockedSurvivesARestart) {
    StartGame();
    PlayTheQuest();
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Seed), LToolStatesEnum::WasUsed);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Reel_Blue), LToolStatesEnum::WasUsed);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::CrystalKey), LToolStatesEnum::WasUsed);
    EXPECT_EQ(LToolStates::Get(LToolsEnum::Crystal_Green), LToolStatesEnum::IsUsing);

    StartGame();
    EXPECT_EQ(LToolStates::Get(LToolsEnum::CrystalKey), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Shown(seedPlace->UAC_miao2));
    EXPECT_EQ(Playing(seedPlace->UAC_miao2.get()), "hd_1");
    EXPECT_FALSE(Shown(seedPlace->crystalKey));
    EXPECT_TRUE(seedCase->isOpened) << "the emptied case shows itself open";
    EXPECT_TRUE(crystalCase->isOpened);
    EXPECT_TRUE(crystalCase->canUse);
    for (const char* item : {"SeedCase/Seed", "SeedCase/BlueReel", "CrystalCase/GreenCrystal"})
        EXPECT_FALSE(Shown(Part(item))) << item;
    Tap(Part("CrystalCase/Opened/LeafL"));
    EXPECT_FALSE(crystalCase->isOpened) << "the unlocked case still takes taps";
}

}  // namespace
