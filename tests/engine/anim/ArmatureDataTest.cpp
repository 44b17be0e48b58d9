/*
 * Feeds ArmatureData::Parse a tiny rig written as JSON text in which one number at a time does not
 * suit its field, and checks how far the damage reaches. A bad bone or slot number refuses the
 * whole file with a null result, while a bad play count or key value costs just the animation.
 * Either way an error is logged that starts with the file name handed to Parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ArmatureData.h"
#include "engine/core/Debug.h"

namespace eng {
namespace {

// One bone, one slot, one animation; each case puts a number where the loader narrows it.
std::string Rig(const std::string& bone, const std::string& slot, const std::string& anim, const std::string& key) {
    // The arguments are spliced in as raw JSON: bone, slot and anim are empty or begin with their
    // own comma, and key is the bare value of the display key at time 0.
    return R"({"name": "R", "bones": [{"name": "root")" + bone + R"(}],
              "slots": [{"name": "s", "bone": "root", "displays": ["a", "b"])" + slot + R"(}],
              "animations": [{"name": "anim", "duration": 1)" + anim + R"(,
                              "slots": [{"slot": "s", "display": [{"time": 0, "value": )" + key + R"(}]}]}]})";
}

TEST(ArmatureDataTest, NumbersTheirFieldCannotHoldAreRefusedWithTheFileNamed) {
    enum class Outcome { Read, AnimationLeftOut, FileRefused };
    struct Case {
        const char* what;
        std::string json;
        Outcome outcome;
    };
    // The values are valid JSON that breaks on narrowing: 1e300 fits a double but not a float, and
    // 4294967301 is 2^32 + 5, which would pass as 5 if it were cut to 32 bits.
    const Case cases[] = {
        {"in range", Rig(R"(, "x": 2.5)", R"(, "displayIndex": -1)", R"(, "playTimes": 0)", "1"), Outcome::Read},
        {"bone x past float", Rig(R"(, "x": 1e300)", "", "", "0"), Outcome::FileRefused},
        {"display index past int", Rig("", R"(, "displayIndex": 1e10)", "", "0"), Outcome::FileRefused},
        {"display index not whole", Rig("", R"(, "displayIndex": 0.5)", "", "0"), Outcome::FileRefused},
        {"display index below -1", Rig("", R"(, "displayIndex": -2)", "", "0"), Outcome::FileRefused},
        {"play times past int", Rig("", "", R"(, "playTimes": 1e10)", "0"), Outcome::AnimationLeftOut},
        {"play times a big integer", Rig("", "", R"(, "playTimes": 4294967301)", "0"), Outcome::AnimationLeftOut},
        {"key value past int", Rig("", "", "", "1e10"), Outcome::AnimationLeftOut},
        {"key value not a number", Rig("", "", "", "\"one\""), Outcome::AnimationLeftOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const auto data = ArmatureData::Parse(nlohmann::json::parse(c.json), "rig.json");
        EXPECT_EQ(data == nullptr, c.outcome == Outcome::FileRefused);
        if (data) {
            // The rig has a single animation, so a size of 0 means it was left out while the rest
            // of the file was kept.
            EXPECT_EQ(data->animations.size(), c.outcome == Outcome::Read ? 1u : 0u);
        }
        EXPECT_EQ(log.Contains(LogType::Error, "Armature rig.json: "), c.outcome != Outcome::Read);
    }
}

}  // namespace
}  // namespace eng
