/*
 * Checks a table that maps picture names to entries describing an emoji or a shape, with keys that
 * are either exact names or patterns holding one star. Each case parses JSON text into a fresh
 * table and then looks names up, so the tests share only the constant table text. Bad input is
 * judged by what the table still covers and by the errors logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/PictureTable.h"

namespace {

using eng::PictureShape;
using eng::PictureTable;

PictureTable TableOf(const std::string& json) {
    PictureTable t;
    t.AddJson(json, "test.json");
    return t;
}

const char* kTable = R"({"pictures": {
    "CharacterArt/banma/head": {"emoji": "🦓", "scale": 1.2},
    "CharacterArt/banma/*": {"shape": "RoundedBox", "color": "#e6e6ea"},
    "CharacterArt/*": {"shape": "Circle", "color": "#ff000080"},
    "*_CBody": {"emoji": "👕", "flipX": true},
    "yifu/clothes/*_CBody": {"emoji": "👔"},
    "RoomArt/*/door_closed": {"emoji": "🚪", "tint": "#808080"}}})";

TEST(PictureTableTest, ExactNamesFirstThenThePatternWithTheMostFixedText) {
    const PictureTable t = TableOf(kTable);
    struct Case {
        const char* name;
        const char* emoji;
        PictureShape shape;
    } cases[] = {
        {"CharacterArt/banma/head", "🦓", PictureShape::None},
        {"CharacterArt/banma/larm", "", PictureShape::RoundedBox},
        {"CharacterArt/mao/body", "", PictureShape::Circle},
        {"yifu/clothes/xizhuang_CBody", "👔", PictureShape::None},
        {"other/atlas/xizhuang_CBody", "👕", PictureShape::None},
        {"RoomArt/BedRoom/door_closed", "🚪", PictureShape::None},
    };
    for (const Case& c : cases) {
        const eng::PictureEntry* entry = t.Find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->emoji, c.emoji) << c.name;
        EXPECT_EQ(entry->shape, c.shape) << c.name;
    }
    for (const char* uncovered : {"RoomArt/BedRoom/door_open", "CharacterArt", "Food/Apple", ""})
        EXPECT_FALSE(t.Covers(uncovered)) << uncovered;
}

TEST(PictureTableTest, ReadsColoursScaleAndFlip) {
    const PictureTable t = TableOf(kTable);
    const eng::PictureEntry* circle = t.Find("CharacterArt/mao/body");
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->color.r, 1);
    EXPECT_FLOAT_EQ(circle->color.g, 0);
    // The last two of eight hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(circle->color.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(t.Find("CharacterArt/banma/head")->scale, 1.2f);
    EXPECT_TRUE(t.Find("other/x_CBody")->flipX);
    EXPECT_NEAR(t.Find("RoomArt/Keting/door_closed")->tint.g, 128 / 255.0f, 1e-6);
}

TEST(PictureTableTest, BadEntriesAreLoggedByFileAndKeyAndTheRestIsKept) {
    // Must exist before the tables are parsed, since it gathers their errors; its count runs on
    // across both tables.
    eng::LogCapture log;
    const PictureTable t = TableOf(R"({"pictures": {
        "good": {"emoji": "🍎"},
        "badShape": {"shape": "Star"},
        "badColour": {"color": "red"},
        "badScale": {"scale": 0},
        "unknownField": {"emojis": "🍎"},
        "two*stars*": {"emoji": "🍎"}}})");
    EXPECT_TRUE(t.Covers("good"));
    // two_stars_ is a name that the two-star pattern would match if it had been kept, so a miss
    // shows that the entry was dropped.
    for (const char* bad : {"badShape", "badColour", "badScale", "unknownField", "two_stars_"}) EXPECT_FALSE(t.Covers(bad)) << bad;
    // One error for each of the five bad entries.
    EXPECT_EQ(log.ErrorCount(), 5);
    EXPECT_TRUE(log.Contains("test.json: /pictures/badShape/shape"));
    EXPECT_TRUE(log.Contains("test.json: /pictures/badColour/color"));

    // The outer brace is never closed, so the text fails as a whole: an empty table and one more
    // error, 5 + 1.
    const PictureTable broken = TableOf("{\"pictures\": [1, 2]");
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(log.ErrorCount(), 6);
}

}  // namespace
