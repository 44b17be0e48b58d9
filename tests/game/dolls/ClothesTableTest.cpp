/*
 * Checks how the outfit table gets from JSON text to SerClothesData. Some tests hand small texts
 * to ClothesSavePos::Parse; the others use the shipped table through the singleton inside a
 * Harness, comparing it with the sprite atlas and writing it out and back. Damage is contained by
 * level: unusable text gives no table and an error, an unusable outfit is dropped with an error,
 * and a bad part or field is dropped with a warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Records.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/testing/Harness.h"
#include "game/dolls/ClothesSavePos.h"

namespace {

TEST(ClothesTable, ParseReadsOutfitsAndSkipsWhatItCannotUse) {
    eng::LogCapture log;
    // Two of the four parts survive. The Cape stays because an empty sprite name is allowed, Hat
    // goes because it is no known body part, and CLArm goes because it has no position. The outfit
    // "broken" lacks its parts and is dropped whole. The extra z is ignored.
    const auto table = ClothesSavePos::Parse(R"({"AllClothesData": {
        "qunzi": {"clothesType": 1, "clothesPosDic": {
            "CBody": {"sprName": "qunzi_CBody", "clothesPos": {"x": 0.5, "y": -1, "z": 9}},
            "Cape": {"sprName": "", "clothesPos": {"x": 0, "y": 2}},
            "Hat": {"sprName": "qunzi_Hat", "clothesPos": {"x": 0, "y": 0}},
            "CLArm": {"sprName": "qunzi_CLArm"}}},
        "broken": {"clothesType": 0}}})",
                                             "test table");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->AllClothesData.size(), 1u);
    const ClothesData& qunzi = table->AllClothesData.at("qunzi");
    EXPECT_EQ(qunzi.clothesType, 1);
    ASSERT_EQ(qunzi.clothesPosDic.size(), 2u);
    EXPECT_EQ(qunzi.clothesPosDic.at(BodyEnum::CBody).sprName, "qunzi_CBody");
    EXPECT_EQ(qunzi.clothesPosDic.at(BodyEnum::CBody).clothesPos, eng::Vector2(0.5f, -1));
    EXPECT_EQ(qunzi.clothesPosDic.at(BodyEnum::Cape).sprName, "");
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, "\"Hat\""));
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, "\"CLArm\""));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "\"broken\""));
}

TEST(ClothesTable, MalformedTextIsLoggedAndGivesNoTable) {
    // Three kinds of damage: text that breaks off, a top level that is not an object, and an
    // object without the AllClothesData key.
    for (const char* text : {"{\"AllClothesData\": {", "[]", "{\"other\": {}}"}) {
        eng::LogCapture log;
        EXPECT_FALSE(ClothesSavePos::Parse(text, "bad table")) << text;
        EXPECT_TRUE(log.Contains(eng::LogType::Error, "bad table")) << text;
    }
}

TEST(ClothesTable, MissingTableStaysEmptyAndIsTriedAgain) {
    eng::testing::HarnessOptions options;
    // This folder holds no outfit table.
    options.assetsDir = PLAYHOUSE_FIXTURES_DIR;
    eng::testing::Harness h(options);
    EXPECT_TRUE(ClothesSavePos::Instance()->DataInfo().AllClothesData.empty());
    EXPECT_TRUE(ClothesSavePos::Instance()->DataInfo().AllClothesData.empty());
    // Two calls, two messages: a failed load is not remembered, so a later call can still succeed.
    // Callers get an empty table meanwhile, not a null.
    EXPECT_EQ(h.log().Count("Resources里没有ClothesData"), 2);
}

// The shipped table: enough outfits, each listing all six parts, every sprite it names (and each
// outfit's folded and hanger pictures) in the clothes atlas, named after the outfit.
TEST(ClothesTable, ShippedTableMatchesTheAtlas) {
    eng::testing::Harness h;
    const SerClothesData& table = ClothesSavePos::Instance()->DataInfo();
    EXPECT_GE(table.AllClothesData.size(), 12u);
    const auto atlas = eng::SpriteAtlas::LoadFile(h.world().assetsDir() / "Resources/yifu/clothes.json");
    ASSERT_TRUE(atlas);
    int dresses = 0;
    for (const auto& [outfit, data] : table.AllClothesData) {
        // Sprite names join outfit and part with an underscore, so one inside the outfit name
        // would blur where it ends.
        EXPECT_EQ(outfit.find('_'), std::string::npos) << outfit;
        EXPECT_EQ(data.clothesPosDic.size(), 6u) << outfit;
        for (const auto& [part, piece] : data.clothesPosDic) {
            // An empty name means the outfit shows nothing on that part, as a dress does on the
            // legs; only CBody must have a sprite.
            if (piece.sprName.empty()) continue;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "gongzhu_Cape" passes for gongzhu.
            EXPECT_EQ(piece.sprName.rfind(outfit + "_", 0), 0u) << piece.sprName;
            EXPECT_TRUE(atlas->GetSprite(piece.sprName)) << piece.sprName;
        }
        EXPECT_FALSE(data.clothesPosDic.at(BodyEnum::CBody).sprName.empty()) << outfit;
        for (const char* suffix : {"_hold", "_jia"}) EXPECT_TRUE(atlas->GetSprite(outfit + suffix)) << outfit << suffix;
        // The comparison adds 1 for each dress, so the check after the loop fails if the table no
        // longer has one.
        dresses += data.clothesType == 1;
    }
    EXPECT_GT(dresses, 0);
    EXPECT_FALSE(h.log().Contains(eng::LogType::Error, "ClothesData"));
    EXPECT_FALSE(h.log().Contains(eng::LogType::Warning, "ClothesData"));
}

// The shipped outfits written back through the field table read as the same table.
TEST(ClothesTable, EveryOutfitSurvivesAWriteAndARead) {
    eng::testing::Harness h;
    const SerClothesData& shipped = ClothesSavePos::Instance()->DataInfo();
    ASSERT_FALSE(shipped.AllClothesData.empty());
    eng::OrderedJson outfits = eng::OrderedJson::object();
    for (const auto& [name, outfit] : shipped.AllClothesData) outfits[name] = eng::WriteRecord(outfit);
    // Parse expects the outfits under this key, so the separately written records are wrapped
    // again before they are read.
    const auto back = ClothesSavePos::Parse(eng::OrderedJson{{"AllClothesData", outfits}}.dump(), "written");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->AllClothesData, shipped.AllClothesData);
    EXPECT_FALSE(h.log().Contains(eng::LogType::Warning, "written"));
}

// A hostile value costs its part or field, and the line names where it is.
TEST(ClothesTable, HostileValuesCostTheirPartOnly) {
    eng::LogCapture log;
    const auto table = ClothesSavePos::Parse(R"({"AllClothesData": {"qunzi": {"clothesType": 4294967297,
        "clothesPosDic": {
            "CBody": {"sprName": "qunzi_CBody", "clothesPos": {"x": 0.5, "y": 1e400}},
            "CLArm": {"sprName": "\ud800", "clothesPos": {"x": 0, "y": 0}},
            "CRArm": {"sprName": "qunzi_CRArm", "clothesPos": {"x": 1e39, "y": 0}},
            "Cape": {"sprName": "qunzi_Cape", "clothesPos": {"x": 0, "y": 2}}}}}})",
                                             "hostile");
    ASSERT_TRUE(table);
    const ClothesData& qunzi = table->AllClothesData.at("qunzi");
    // A bad clothesType falls back to 0 and the outfit stays, whereas a bad value inside a part
    // removes that whole part, leaving only the Cape.
    EXPECT_EQ(qunzi.clothesType, 0);
    ASSERT_EQ(qunzi.clothesPosDic.size(), 1u);
    EXPECT_EQ(qunzi.clothesPosDic.at(BodyEnum::Cape).clothesPos, eng::Vector2(0, 2));
    for (const char* line : {"hostile: /AllClothesData/qunzi/clothesType: out of range",
                             "hostile: /AllClothesData/qunzi/clothesPosDic/CBody/clothesPos/y: a number out of range",
                             "hostile: /AllClothesData/qunzi/clothesPosDic/CLArm/sprName: a string that is not valid",
                             "hostile: /AllClothesData/qunzi/clothesPosDic/CRArm/clothesPos: out of range for a float"})
        EXPECT_TRUE(log.Contains(eng::LogType::Warning, line)) << line;
}

}  // namespace
