/*
 * Checks how the game picks and reads its language tables and how components put the chosen
 * language on screen. A config takes the device language's table, turns to the English one when
 * that cannot be read, and shows bare key names when neither can. Tests that need damaged tables
 * write them to a temporary folder first and start the harness on it; the others read the shipped
 * tables. The harness is made before the config or component under test, because the log it
 * captures is part of what is checked. Component tests then run frames, since the components do
 * their work there and not when added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/Armature.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/shell/LanguageItem.h"
#include "game/shell/LocalizationConfig.h"
#include "game/shell/LocalizationItem.h"
#include "game/shell/SetHintLanguage.h"
#include "game/shell/SetLanguage_DB.h"

namespace {

namespace fs = std::filesystem;
using eng::SystemLanguage;

// Joined straight onto table names below with no separator added, so the constant has to bring its
// own.
const std::string kFolder(LocalizationConfig::kTableFolder);

struct LanguageCase {
    SystemLanguage language;
    const char* tableName;
    // The table read: a language without a table of its own reads the English one.
    const char* tablePath;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << eng::EnumName(c.language); }

class LocalizationLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LocalizationLanguageTest, DeviceLanguagePicksItsTable) {
    const LanguageCase& c = GetParam();
    eng::testing::Harness h;
    // Built after the harness, so that an error logged by the constructor lands in the log read
    // below.
    const LocalizationConfig config(c.language);
    // TableName gives the table the language asks for, tablePath the one that was read. They part
    // for Korean: "Korean" is asked for, "en-lang" is read.
    EXPECT_EQ(config.TableName(c.language), c.tableName);
    EXPECT_EQ(config.tablePath(), kFolder + c.tablePath);
    // Korean compares "en-lang" with "Korean-lang", so the error is expected. Unknown asks for
    // "en" to begin with, so it counts as having its own table and must log nothing.
    const bool hasOwnTable = std::string(c.tablePath) == std::string(c.tableName) + "-lang";
    EXPECT_EQ(h.log().Contains(eng::LogType::Error, "no language table " + kFolder + c.tableName + "-lang"),
              !hasOwnTable);
}

// The last argument names each case after its language. GoogleTest needs these names to be unique,
// so a language can appear only once here, though two of them share the Chinese table.
INSTANTIATE_TEST_SUITE_P(Devices, LocalizationLanguageTest,
                         ::testing::Values(LanguageCase{SystemLanguage::ChineseSimplified, "Chinese", "Chinese-lang"},
                                           LanguageCase{SystemLanguage::Chinese, "Chinese", "Chinese-lang"},
                                           LanguageCase{SystemLanguage::English, "en", "en-lang"},
                                           LanguageCase{SystemLanguage::ChineseTraditional, "ChineseTraditional",
                                                        "ChineseTraditional-lang"},
                                           LanguageCase{SystemLanguage::Korean, "Korean", "en-lang"},
                                           LanguageCase{SystemLanguage::Unknown, "en", "en-lang"}),
                         [](const auto& info) { return eng::EnumName(info.param.language); });

TEST(LocalizationConfigTest, NamesGiveTheirTextAndOtherStringsComeBackUnchanged) {
    eng::testing::Harness h;
    const LocalizationConfig en(SystemLanguage::English);
    EXPECT_EQ(en.Get("Keting"), "Living Room");
    EXPECT_EQ(en.Get(LocalizationKey::Keting), "Living Room");
    EXPECT_EQ(LocalizationConfig(SystemLanguage::ChineseSimplified).Get("Keting"), "客厅");
    // A name must match exactly: other case, a leading space or a list of two names finds nothing,
    // and a number is not taken for an enum value. Such strings are returned as they came, the
    // empty one too.
    for (const char* other : {"FoodTest", "keting", "3", "Keting, Canting", " Keting", ""})
        EXPECT_EQ(en.Get(other), other);
}

TEST(LocalizationConfigTest, ShippedTablesGiveEveryKeyAText) {
    eng::testing::Harness h;
    for (SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::Chinese, SystemLanguage::ChineseTraditional}) {
        const LocalizationConfig config(language);
        // Entries with unknown names are skipped, so they cannot make up for a missing key: equal
        // counts mean that each key has its text.
        EXPECT_EQ(config.datas.size(), static_cast<size_t>(eng::EnumCount<LocalizationKey>()))
            << config.tablePath();
    }
    // The size alone would not show a surplus or misspelt name in a table; the warning about it
    // would be counted here.
    EXPECT_EQ(h.log().Count("LocalizationConfig"), 0);
}

// A resources folder with the language tables given.
class TableFolder {
public:
    using Tables = std::map<std::string, std::string>;
    explicit TableFolder(const Tables& tables) {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and it
        // holds the real folder name once the call succeeds. If the call fails, a fixed folder
        // name is used.
        std::string pattern = (fs::temp_directory_path() / "langs-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / "langs";
        const fs::path dir = root_ / "Resources" / kFolder;
        fs::create_directories(dir);
        // The stream is a temporary that closes at the end of the statement, so each table is
        // fully on disk before a harness can read it.
        for (const auto& [name, text] : tables) std::ofstream(dir / (name + "-lang.json")) << text;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test program. Declare the folder before the harness that uses it, so that it
    // is destroyed after it.
    ~TableFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    eng::testing::HarnessOptions options() const {
        eng::testing::HarnessOptions o;
        // The assets folder is the parent of "Resources", not the table folder itself.
        o.assetsDir = root_;
        return o;
    }

private:
    fs::path root_;
};

TEST(LocalizationConfigTest, BadEntriesAreSkippedAndMissingKeysShowTheirName) {
    // One good entry, one name that is no key and one value that is no string. The last two must
    // each cost a warning without losing the first.
    const TableFolder folder(TableFolder::Tables{{"en", R"({"Keting": "Living Room", "Bogus": "x", "Canting": 5})"}});
    eng::testing::Harness h(folder.options());
    const LocalizationConfig config(SystemLanguage::English);
    EXPECT_EQ(config.Get(LocalizationKey::Keting), "Living Room");
    EXPECT_EQ(config.Get(LocalizationKey::Canting), "Canting");
    // Garden is absent from the table while Canting has an unusable value; both end up showing
    // their own name.
    EXPECT_EQ(config.Get(LocalizationKey::Garden), "Garden");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "\"Bogus\", which is no text key"));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "gives \"Canting\" no text"));
}

TEST(LocalizationConfigTest, UnreadableTableFallsBackToEnglishThenToKeyNames) {
    {
        // The Chinese table is valid JSON but an array, so parsing succeeds and the check for an
        // object has to reject it. The text then comes from the English table.
        const TableFolder folder(TableFolder::Tables{{"Chinese", "[1, 2]"}, {"en", R"({"Keting": "Living Room"})"}});
        eng::testing::Harness h(folder.options());
        const LocalizationConfig config(SystemLanguage::ChineseSimplified);
        EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "Chinese-lang is not a JSON object"));
        EXPECT_EQ(config.Get("Keting"), "Living Room");
    }
    // Here the English table itself does not parse, so there is nothing left to fall back to: no
    // entries, an empty path, and names returned unchanged.
    const TableFolder empty(TableFolder::Tables{{"en", "not json"}});
    eng::testing::Harness h(empty.options());
    const LocalizationConfig config(SystemLanguage::English);
    EXPECT_TRUE(config.datas.empty());
    EXPECT_EQ(config.tablePath(), "");
    EXPECT_EQ(config.Get("Keting"), "Keting");
}

TEST(LocalizationItemTest, OwnLanguageElseDefault) {
    eng::testing::Harness h;  // an English device, and the English path of a run
    LocalizationItem item;
    item.defaultValue = "default";
    item.values = {{SystemLanguage::Chinese, "中文"}, {SystemLanguage::Korean, "한국어"}};
    // Neither stored language is the device's, so the default is used rather than some other
    // translation.
    EXPECT_EQ(item.Get(), "default");
    // The same item answers differently after this insertion, so Get has to look the language up
    // on each call and not keep its first answer.
    item.values[SystemLanguage::English] = "English";
    EXPECT_EQ(item.Get(), "English");
}

TEST(LanguageItemTest, FillsItsTextOnTheFirstFrame) {
    eng::testing::Harness h;
    eng::GameObject* label = eng::GameObject::Create("Title", nullptr, true);
    auto* text = label->AddComponent<eng::Text>();
    label->AddComponent<LanguageItem>()->key = LocalizationKey::Yongchi;
    eng::GameObject* bare = eng::GameObject::Create("Bare", nullptr, true);
    // An object without a Text must only log an error; the label beside it still gets its text in
    // the same frame.
    bare->AddComponent<LanguageItem>();
    h.Step();
    EXPECT_EQ(text->text(), "Pool");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "LanguageItem on Bare has no Text"));
}

class SetHintLanguageTest : public ::testing::Test {
protected:
    // The counts are separate so that a test can make uneven lists. The objects start out active,
    // which the tests rely on when they count.
    SetHintLanguage* MakePairs(int english, int chinese) {
        auto* hint = eng::GameObject::Create("Hint")->AddComponent<SetHintLanguage>();
        for (int i = 0; i < english; ++i) hint->englishs.emplace_back(eng::GameObject::Create("en"));
        for (int i = 0; i < chinese; ++i) hint->chineses.emplace_back(eng::GameObject::Create("zh"));
        return hint;
    }
    // Each reference is followed without a check, so the objects must still exist.
    static int ActiveCount(const std::vector<eng::Ref<eng::GameObject>>& objects) {
        return static_cast<int>(
            std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o->activeSelf(); }));
    }
    eng::testing::Harness h;
};

TEST_F(SetHintLanguageTest, ShowsTheEnglishOfEachPair) {
    SetHintLanguage* hint = MakePairs(2, 2);
    h.Step();
    // The English objects were active from the start, so this shows they were not hidden; the
    // switch itself shows in the Chinese count falling from 2 to 0.
    EXPECT_EQ(ActiveCount(hint->englishs), 2);
    EXPECT_EQ(ActiveCount(hint->chineses), 0);
}

TEST_F(SetHintLanguageTest, UnevenPairsAreReportedAndLeftAlone) {
    SetHintLanguage* hint = MakePairs(2, 3);
    h.Step();
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "中英文个数不一样"));
    // All five objects are still active: the two pairs that do match are not switched either.
    EXPECT_EQ(ActiveCount(hint->englishs), 2);
    EXPECT_EQ(ActiveCount(hint->chineses), 3);
}

class SetLanguageDbTest : public ::testing::Test {
protected:
    // The harness member is declared first, so it already exists when this body creates objects.
    // Each test sets slotName before it advances time.
    SetLanguageDbTest() {
        const auto rig = nlohmann::json::parse(R"({"name": "Sign", "bones": [{"name": "root"}],
            "slots": [{"name": "title", "bone": "root", "displayIndex": 0, "displays": ["Signs/zh", "Signs/en"]}]})");
        sign = eng::GameObject::Create("Sign");
        armature = sign->AddComponent<eng::Armature>();
        armature->set_armatureData(eng::ArmatureData::Parse(rig, "test rig"));
        language = sign->AddComponent<SetLanguage_DB>();
        // The indices follow the order of "displays" in the rig above: 0 is Signs/zh, 1 is
        // Signs/en.
        language->index_CH = 0;
        language->index_EN = 1;
    }
    eng::testing::Harness h;
    eng::GameObject* sign = nullptr;
    eng::Armature* armature = nullptr;
    SetLanguage_DB* language = nullptr;
};

TEST_F(SetLanguageDbTest, ShowsTheEnglishDisplayAfterAFifthOfASecond) {
    language->slotName = "title";
    // At 0.15 s the 0.2 s delay is still running; the next 0.1 s brings the total to 0.25 s and
    // past it.
    h.Advance(0.15f);
    EXPECT_EQ(armature->GetSlot("title")->displayIndex(), 0);
    h.Advance(0.1f);
    EXPECT_EQ(armature->GetSlot("title")->displayIndex(), 1);
}

TEST_F(SetLanguageDbTest, MissingSlotIsReported) {
    language->slotName = "subtitle";
    // Long enough for the delay to run out, since the slot is looked for only then. The existing
    // slot must keep its first display.
    h.Advance(0.3f);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "no skeletal slot \"subtitle\""));
    EXPECT_EQ(armature->GetSlot("title")->displayIndex(), 0);
}

}  // namespace
